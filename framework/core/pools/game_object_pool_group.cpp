/*
 * Keeps pools under unique names and forwards requests to the pool a name finds. Allocate and
 * Recycle log an error for an unknown name, while RemovePool ignores it. A duplicate name brings a
 * warning or, for a ready-made pool, an exception.
 */
#include "framework/core/pools/game_object_pool_group.h"

#include "engine/core/exceptions.h"
#include "framework/core/log/log.h"

namespace Velorn {

void GameObjectPoolGroup::AddPool(const std::string& poolName, engine::GameObject* prefab, int maxCount,
                                  int initCount, int limitCount) {
    if (HasPool(poolName)) {
        Log::w("Already Init GameObjectPool:{0}", poolName);
        return;
    }
    auto pool = std::make_shared<GameObjectPool>();
    pool->InitPool(poolName, m_Parent.get(), prefab, maxCount, initCount, m_Strategy);
    // With 4 copies made up front, a limitCount of 6 leaves room for 2 more.
    pool->maxCreateCount(limitCount);
    m_PoolMap.emplace(poolName, std::move(pool));
}

void GameObjectPoolGroup::AddPool(std::shared_ptr<GameObjectPool> pool) {
    if (!pool) throw engine::ArgumentNullException("pool");
    if (HasPool(pool->poolName())) {
        throw engine::ArgumentException("An item with the same key has already been added. Key: " +
                                        pool->poolName());
    }
    // std::move is only a cast, so poolName() still reads through a filled pointer whichever
    // argument is evaluated first.
    m_PoolMap.emplace(pool->poolName(), std::move(pool));
}

void GameObjectPoolGroup::RemovePool(const std::string& poolName, bool destroyPrefab) {
    auto it = m_PoolMap.find(poolName);
    if (it == m_PoolMap.end()) return;
    // A caller may share the pool, so erasing the entry alone need not end it; it is emptied
    // first.
    it->second->RemoveAllObject(true, destroyPrefab);
    m_PoolMap.erase(it);
}

void GameObjectPoolGroup::RemoveAllPool(bool destroyPrefab) {
    for (auto& [name, pool] : m_PoolMap)
        pool->RemoveAllObject(true, destroyPrefab);
    m_PoolMap.clear();
}

engine::GameObject* GameObjectPoolGroup::Allocate(const std::string& poolName) {
    auto it = m_PoolMap.find(poolName);
    if (it == m_PoolMap.end()) {
        Log::e("Allocate Not Find Pool:{0}", poolName);
        return nullptr;
    }
    return it->second->Allocate();
}

void GameObjectPoolGroup::Recycle(const std::string& poolName, engine::GameObject* obj) {
    auto it = m_PoolMap.find(poolName);
    if (it == m_PoolMap.end()) {
        Log::e("Recycle Not Find Pool:{0}", poolName);
        return;
    }
    it->second->Recycle(obj);
}

void GameObjectPoolGroup::Recycle(engine::GameObject* obj) {
    if (!obj) return;
    // The name is read at give-back, so a copy renamed since Allocate misses its pool.
    Recycle(obj->name(), obj);
}

}  // namespace Velorn
