// KnifeController: the sushi knife's stroke. A touch that goes down while the knife rests drops it
// to minY, cuts, and lifts it back to maxY, both at MoveSpeed units a second; touches during the
// stroke are ignored. Sideways gliding is the manager's. A component on the knife.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/levels/smallgames/cutting/split_controller.h"

namespace Halvane::Game {

class KnifeController : public engine::Component {
  public:
    float maxY = 3.5f;
    float minY = 1.56f;
    bool knifeIsCutting = false;
    bool isMoveDown = true;
    float MoveSpeed = 1;
    engine::Ref<SplitController> splitController;

  protected:
    void Update() override;

  private:
    // Tweens the knife's world height to `y` at MoveSpeed, then calls `then`.
    void MoveTo(float y, void (KnifeController::*then)());
    void OnDown();
    void OnUp();
};

}  // namespace Halvane::Game
