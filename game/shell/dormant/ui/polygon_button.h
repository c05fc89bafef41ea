// PolygonButton: a button whose click area is the opaque part of its image (alpha 0.1 and more),
// darkened while pressed. A scene component on the image's object; the owner sets onClick.
#pragma once
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"
#include "framework/core/events/run.h"

namespace Halvane::Game {

class PolygonButton : public engine::Component,
                      public engine::IPointerClickHandler,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler {
  public:
    Velorn::Run<> onClick;
    engine::Ref<engine::Image> m_Image;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

  protected:
    void Start() override;
};

}  // namespace Halvane::Game
