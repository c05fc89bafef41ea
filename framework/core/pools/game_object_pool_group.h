// GameObjectPoolGroup: named pools that share one parent for their roots and one strategy; it
// owns its pools. Main thread only.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "framework/core/pools/game_object_pool.h"

namespace Velorn {

class GameObjectPoolGroup {
  public:
    GameObjectPoolGroup(engine::Transform* parent, IGameObjectPoolStrategy* strategy)
        : m_Parent(parent), m_Strategy(strategy) {}

    bool HasPool(const std::string& name) const { return m_PoolMap.contains(name); }
    // A new pool under the name (a name already held keeps its pool, with a warning). The
    // creation limit is set after the copies made up front, which count toward it.
    void AddPool(const std::string& poolName, engine::GameObject* prefab, int maxCount, int initCount,
                 int limitCount);
    // ArgumentException when the pool's name is already held; the first pool stays.
    void AddPool(std::shared_ptr<GameObjectPool> pool);
    void RemovePool(const std::string& poolName, bool destroyPrefab);
    void RemoveAllPool(bool destroyPrefab);
    engine::GameObject* Allocate(const std::string& poolName);
    void Recycle(const std::string& poolName, engine::GameObject* obj);
    // Into the pool named like the object, which every copy a pool made is.
    void Recycle(engine::GameObject* obj);

  private:
    engine::Ref<engine::Transform> m_Parent;
    IGameObjectPoolStrategy* m_Strategy;
    std::map<std::string, std::shared_ptr<GameObjectPool>> m_PoolMap;
};

}  // namespace Velorn
