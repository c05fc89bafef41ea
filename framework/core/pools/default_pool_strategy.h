// DefaultPoolStrategy: the strategy of a pool given none. The pool's root object is inactive, so
// every copy waiting under it is hidden; taking a copy out and moving it elsewhere shows it again.
#pragma once
#include "framework/core/pools/game_object_pool_strategy.h"
#include "framework/core/singletons/singleton.h"

namespace Velorn {

class DefaultPoolStrategy : public TSingleton<DefaultPoolStrategy>, public IGameObjectPoolStrategy {
  public:
    void ProcessContainer(engine::GameObject* container) override;
    void OnAllocate(engine::GameObject* result) override {}
    void OnRecycle(engine::GameObject* result) override {}
};

}  // namespace Velorn
