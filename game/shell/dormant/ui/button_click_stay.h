// ButtonClickStay: press-and-hold repeat for the UI button on its object. The action runs when the
// button is pressed, then after 0.70 s, 0.45 s and 0.20 s, and every 0.10 s of game time from then
// on until the pointer is released or the button stops being interactable. One repeat runs at a
// time. A scene component; its owner sets the action.
#pragma once
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/selectable.h"
#include "framework/core/events/run.h"

namespace Halvane::Game {

class ButtonClickStay : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler {
  public:
    bool click = false;
    engine::Ref<engine::Button> btn;
    // The wait before the next repeat; every release sets 0.95 again.
    float interval = 0.95f;
    Velorn::Run<> clickAction;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

  protected:
    void Start() override;

  private:
    engine::Routine Repeat();
    engine::RoutineHandle m_Repeat;
};

}  // namespace Halvane::Game
