// GameObjectPool: idle copies of one template, waiting under a root object of the pool's own. The
// pool owns its root (and so the copies there); a copy handed out belongs to whoever put it
// somewhere else until it is given back. Copies are made from the template through the engine's
// Instantiate, so the template must be an object built from a template. The pool holds every
// scene object by handle: a root, template or copy destroyed elsewhere simply reads as gone. A
// copy given back twice is cached once. Main thread only.
#pragma once
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/game_object.h"
#include "framework/core/pools/game_object_pool_strategy.h"

namespace Velorn {

class GameObjectPool {
  public:
    GameObjectPool() = default;
    GameObjectPool(const GameObjectPool&) = delete;
    GameObjectPool& operator=(const GameObjectPool&) = delete;

    // Makes the root under `parent`, keeps the template and makes `initCount` copies up front.
    // maxCount: the most cached copies, 0 or less for no limit. A pool initialises once.
    void InitPool(const std::string& poolName, engine::Transform* parent, engine::GameObject* prefab,
                  int maxCount, int initCount, IGameObjectPoolStrategy* strategy);
    // A cached copy, else a new one; nullptr when the creation limit is reached or there is no
    // template. The copy is still under the pool's root.
    engine::GameObject* Allocate();
    // Caches the copy under the root, or destroys it when the cache is full or the root is gone.
    void Recycle(engine::GameObject* t);
    void RemoveAllObject(bool destroySelf, bool destroyPrefab);

    const std::string& poolName() const { return m_PoolName; }
    int currentCount() const;
    int maxCacheCount() const { return m_MaxCount; }
    // A positive limit below the cached count drops copies off the top of the cache; they stay
    // under the root, no longer cached.
    void maxCacheCount(int value);
    int maxCreateCount() const { return m_MaxCreateCount; }
    // 0 or less: no limit.
    void maxCreateCount(int value) { m_MaxCreateCount = value; }
    // One more copy of the template under the root (counted); nullptr at the creation limit.
    engine::GameObject* CreateNewGameObject();

  private:
    engine::GameObject* PopCached();
    void ForgetDeadCopies();
    static void ResetAndDestroy(engine::GameObject* t);

    std::string m_PoolName;
    engine::Ref<engine::Transform> m_Root;
    engine::Ref<engine::GameObject> m_Prefab;
    int m_MaxCount = 10;
    int m_MaxCreateCount = -1;
    IGameObjectPoolStrategy* m_Strategy = nullptr;
    std::vector<engine::Ref<engine::GameObject>> m_CacheStack;
    int m_CreateCount = 0;
    // Instance ids of the cached copies: a second give-back of a cached copy is refused.
    std::unordered_set<int> m_DebugMap;
};

}  // namespace Velorn
