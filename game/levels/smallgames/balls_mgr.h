// BallsMgr: the bottles of the sorting-balls game and the ball lifted out of one. A plain
// singleton that outlives the scene; every set-up clears it.
#pragma once
#include <vector>

#include "engine/core/object.h"
#include "framework/core/singletons/singleton.h"
#include "game/levels/smallgames/bottle.h"
#include "game/levels/smallgames/little_balls.h"

namespace Halvane::Game {

class BallsMgr : public Velorn::TSingleton<BallsMgr> {
  public:
    std::vector<engine::Ref<Bottle>> bottles;
    engine::Ref<LittleBalls> SelectedBall;

    void Init();
    // Closes the bottles that are sorted; the game is won when every bottle is closed or empty.
    void CheckAllBottle();
};

}  // namespace Halvane::Game
