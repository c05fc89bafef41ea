// GameObjectPoolMgr: the scene-object pools' component singleton on "[Tools]/PoolMgr". It owns a
// default group whose pools wait under its own object with the default strategy, and makes
// further groups and stand-alone pools that only their callers keep.
#pragma once
#include <memory>
#include <string>

#include "framework/core/pools/game_object_pool.h"
#include "framework/core/pools/game_object_pool_group.h"
#include "framework/core/singletons/singleton.h"

namespace Velorn {

class GameObjectPoolMgr : public TMonoSingleton<GameObjectPoolMgr> {
  public:
    static constexpr const char* MonoSingletonPath = "[Tools]/PoolMgr";

    GameObjectPoolGroup* group() const { return m_Group.get(); }
    std::shared_ptr<GameObjectPoolGroup> CreatePoolGroup(IGameObjectPoolStrategy* strategy);
    // A pool initialised under the manager's object, without a creation limit.
    std::shared_ptr<GameObjectPool> CreatePool(const std::string& poolName, engine::GameObject* prefab,
                                               int maxCount, int initCount,
                                               IGameObjectPoolStrategy* strategy);
    void AddPool(const std::string& poolName, engine::GameObject* prefab, int maxCount, int initCount) {
        m_Group->AddPool(poolName, prefab, maxCount, initCount, -1);
    }
    void RemovePool(const std::string& poolName, bool deletePrefab) {
        m_Group->RemovePool(poolName, deletePrefab);
    }
    void RemoveAllPool(bool deletePrefab) { m_Group->RemoveAllPool(deletePrefab); }
    engine::GameObject* Allocate(const std::string& poolName) { return m_Group->Allocate(poolName); }
    void Recycle(const std::string& poolName, engine::GameObject* obj) { m_Group->Recycle(poolName, obj); }
    void Recycle(engine::GameObject* obj) { m_Group->Recycle(obj); }

    void OnSingletonInit() override;

  private:
    std::unique_ptr<GameObjectPoolGroup> m_Group;
};

}  // namespace Velorn
