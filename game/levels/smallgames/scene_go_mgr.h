// SceneGoMgr: the balls of the love-ball game. They hang still (kinematic) until a touch that went
// down since the last reset is released; then they fall. A ball that falls below the world resets
// the game once ("RestartLoveBall"); the reset hangs every ball back at its start, still. It hears
// the reset from its first frame until it is destroyed.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object_array.h"
#include "engine/physics/rigidbody_2d.h"

namespace Halvane::Game {

class SceneGoMgr : public engine::Component {
  public:
    // A ball below this height has fallen out of the world.
    static constexpr float kFallenBelowY = -30;

    std::vector<engine::Ref<engine::Rigidbody2D>> rigList;
    std::vector<engine::Vector3> ballStartPos;
    bool m_IsGetResult = false;
    bool isCanFall = false;

    void Restart(int key, const engine::ObjectArray& param);

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace Halvane::Game
