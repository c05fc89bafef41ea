// LittleBalls: a ball of the sorting-balls game. It sits in the slot above the balls already in
// its bottle, lifts above a bottle's mouth when taken out and drops into a bottle's next slot.
#pragma once
#include <memory>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "game/levels/smallgames/bottle_data.h"

namespace Halvane::Game {

class LittleBalls : public engine::Component {
  public:
    BallType ballType = BallType::Empty;
    // Entry 0 is the blue picture, entry 1 the red one.
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    float BottleBottomSpaceHeight = 10;
    engine::Ref<engine::RectTransform> rect;

    void Init(BallType type, engine::RectTransform* parent);
    void UpdateInitPos(engine::RectTransform* parentRT);
    void MoveUp2(engine::RectTransform* parentRT);
    void MoveDown2(engine::RectTransform* parentRT);
    engine::Vector2 GetCurrentBottleTopPos(engine::RectTransform* parentRT) const;
    engine::Vector2 GetCurrentBottleInPos(engine::RectTransform* parentRT) const;
};

}  // namespace Halvane::Game
