// UIPoolStrategy: keeps pooled user-interface objects on the hidden layer while they wait in the
// pool and on the UI layer while they are in use; it never deactivates anything, so taking an
// object out costs no activation of its hierarchy.
#pragma once
#include "framework/core/pools/game_object_pool_strategy.h"
#include "framework/core/singletons/singleton.h"

namespace Velorn {

class UIPoolStrategy : public TSingleton<UIPoolStrategy>, public IGameObjectPoolStrategy {
  public:
    void ProcessContainer(engine::GameObject* container) override;
    void OnAllocate(engine::GameObject* result) override;
    void OnRecycle(engine::GameObject* result) override;
};

}  // namespace Velorn
