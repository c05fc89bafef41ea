// Bottle: a bottle of the sorting-balls game, holding up to four balls (the top one last). A tap
// lifts its top ball or drops the lifted one in; four balls of one colour close it for good.
// Refused taps shake it.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/tween/tween_slot.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/levels/smallgames/bottle_data.h"
#include "game/levels/smallgames/little_balls.h"

namespace Halvane::Game {

class Bottle : public engine::Component {
  public:
    std::vector<engine::Ref<LittleBalls>> ballsStack;
    bool isFull = false;
    int m_MaxBallNum = 4;
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::Button> button;

    void Init(const BottleData& bottleData, const engine::TemplateBuilder& ballPre);
    void TakeOutBall();
    void TakeInBall();
    void CheckBottle();
    void OnTap();
    bool IsEmpty() const { return ballsStack.empty(); }

  private:
    void Shake();

    engine::tween::TweenSlot m_Shake;
};

}  // namespace Halvane::Game
