// Clock: the alarm clock of the close-the-clock game. Each tap reports itself (OnClickClock), leaves
// an effect where the clock stood and makes the clock jump to a random place in its area. Until
// the player taps a clock for the first time ever, a hand hint points at it.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"

namespace Halvane::Game {

class Clock : public engine::Component, public engine::IPointerClickHandler {
  public:
    // The preference that reads -1 until the first tap on a clock.
    static constexpr const char* kClickedKey = "m_IsClickClock";

    engine::Ref<engine::RectTransform> leftBottomImg;
    engine::Ref<engine::RectTransform> rightTopImg;
    engine::Ref<engine::GameObject> HandMoveSkeletonImg;
    // An inactive object made from a template; each tap shows a copy.
    engine::Ref<engine::GameObject> ClockFX;
    engine::Ref<engine::GameObject> ClockFXParent;
    engine::Ref<engine::RectTransform> selfRT;
    std::string m_IsClickClockKey = kClickedKey;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void RandomPos();
    void ShowHandMove();
    engine::Routine ShowHandMoveIE();

    // Whether a clock was ever tapped (on this device).
    static bool EverTapped();

  protected:
    void Awake() override;

  private:
    void PlayEffect();
};

}  // namespace Halvane::Game
