// GameWorldMgr: the game world the gameplay manager drives once the first panel opens: it starts the
// offline reward, the one-second clock and the ad effects, and then hands every frame to the pop-ad
// scheduler. A plain singleton.
#pragma once
#include "engine/core/object_array.h"
#include "framework/core/singletons/singleton.h"

namespace Halvane::Game {

class GameWorldMgr : public Velorn::TSingleton<GameWorldMgr> {
  public:
    void Init();
    void Update();
    void OnReset();
    void RegisterEvents() {}
    void UnregisterEvents() {}
    void HandleEvent(int key, const engine::ObjectArray& param) {}

    bool isInited() const { return m_IsInited; }

  private:
    bool m_IsInited = false;
};

}  // namespace Halvane::Game
