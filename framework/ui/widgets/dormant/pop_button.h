// PopButton: shrinks its node while the pointer is down on it and restores it when the pointer
// goes up (wherever that is: the pointer-up goes to the pressed element). No animation and no
// click of its own. A component of a user-interface object.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/event_handlers.h"

namespace Velorn {

class PopButton : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler {
  public:
    engine::Vector3 m_ClickDownScale{0.95f, 0.95f, 0.95f};
    engine::Vector3 m_NormalScale{1, 1, 1};

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

}  // namespace Velorn
