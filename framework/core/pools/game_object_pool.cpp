/*
 * Hands out copies of one prefab and takes them back for reuse. InitPool comes first: it creates
 * the root, picks the strategy and fills the cache through Recycle. Allocate takes the copy
 * recycled last, or makes a new one when none is waiting; Recycle parks a copy under the root, or
 * destroys it when the cache is full or the root is gone. m_CacheStack holds the waiting copies
 * and m_DebugMap their instance ids, so the two have to change together.
 */
#include "framework/core/pools/game_object_pool.h"

#include <algorithm>

#include "framework/core/pools/default_pool_strategy.h"
#include "framework/core/log/log.h"
#include "framework/core/pools/pool_object_component.h"

namespace Velorn {

void GameObjectPool::InitPool(const std::string& poolName, engine::Transform* parent,
                              engine::GameObject* prefab, int maxCount, int initCount,
                              IGameObjectPoolStrategy* strategy) {
    if (m_Prefab) {
        Log::e("Already Init GameObjectPool.");
        return;
    }
    // Returning before anything is stored leaves the pool uninitialised, so a later call with a
    // real prefab still works.
    if (!prefab) return;
    m_Strategy = strategy ? strategy : DefaultPoolStrategy::S();
    m_PoolName = poolName;
    engine::GameObject* root = engine::GameObject::Create(poolName);
    if (parent) root->transform()->SetParent(parent, true);
    m_Root = root->transform();
    // Runs before the first copy is made, so with the default strategy the root is already
    // inactive by then.
    m_Strategy->ProcessContainer(root);
    m_Prefab = prefab;
    // With maxCount 5 and initCount 8 only five copies are made, since Recycle would destroy the
    // other three at once. A maxCount below 1 sets no limit.
    if (maxCount >= 1) initCount = std::min(maxCount, initCount);
    m_MaxCount = maxCount;
    for (int i = 0; i < initCount; ++i)
        Recycle(CreateNewGameObject());
}

engine::GameObject* GameObjectPool::CreateNewGameObject() {
    if (m_MaxCreateCount >= 1 && m_CreateCount >= m_MaxCreateCount) return nullptr;
    engine::GameObject* prefab = m_Prefab.get();
    engine::Transform* root = m_Root.get();
    if (!prefab || !root) return nullptr;
    engine::GameObject* copy = nullptr;
    try {
        copy = engine::GameObject::Instantiate(prefab, root->gameObject());
    } catch (const std::exception& e) {
        Log::e("GameObjectPool {0}: the template cannot be copied: {1}", m_PoolName, e.what());
        return nullptr;
    }
    // Counted only after a successful copy, so a failed attempt uses up none of m_MaxCreateCount.
    ++m_CreateCount;
    copy->transform()->position(prefab->transform()->position());
    copy->transform()->rotation(prefab->transform()->rotation());
    copy->name(m_PoolName);
    return copy;
}

void GameObjectPool::ForgetDeadCopies() {
    std::erase_if(m_CacheStack, [](const engine::Ref<engine::GameObject>& copy) { return !copy; });
}

engine::GameObject* GameObjectPool::PopCached() {
    // Skips entries whose object was destroyed while waiting. A live copy's id leaves m_DebugMap
    // with it, or its next Recycle would be refused as a duplicate.
    while (!m_CacheStack.empty()) {
        engine::Ref<engine::GameObject> top = m_CacheStack.back();
        m_CacheStack.pop_back();
        if (engine::GameObject* copy = top.get()) {
            m_DebugMap.erase(copy->GetInstanceID());
            return copy;
        }
    }
    return nullptr;
}

engine::GameObject* GameObjectPool::Allocate() {
    engine::GameObject* result = PopCached();
    if (!result) {
        if (!m_Prefab) {
            Log::e("GameObjectPool Not Init With Prefab.");
            return nullptr;
        }
        result = CreateNewGameObject();
    }
    if (result) m_Strategy->OnAllocate(result);
    return result;
}

void GameObjectPool::ResetAndDestroy(engine::GameObject* t) {
    if (auto* component = t->GetComponent<PoolObjectComponent>()) component->OnReset2Cache();
    engine::Object::Destroy(t);
}

void GameObjectPool::Recycle(engine::GameObject* t) {
    // Also absorbs the null that InitPool passes on when no copy could be made.
    if (!t) return;
    if (m_DebugMap.contains(t->GetInstanceID())) {
        Log::e("ERROR: objectpool Dup Recycle:{0}", m_PoolName);
        return;
    }
    // Destroyed copies must not take up room in the limit checked below.
    ForgetDeadCopies();
    engine::Transform* root = m_Root.get();
    // Without a root (the pool was removed) a copy has nowhere to wait.
    if (!root || (m_MaxCount >= 1 && static_cast<int>(m_CacheStack.size()) >= m_MaxCount)) {
        ResetAndDestroy(t);
        return;
    }
    t->transform()->SetParent(root, true);
    m_Strategy->OnRecycle(t);
    m_CacheStack.emplace_back(t);
    m_DebugMap.insert(t->GetInstanceID());
    // Called once the copy is parked and recorded, so a further Recycle from inside this hook is
    // caught as a duplicate.
    if (auto* component = t->GetComponent<PoolObjectComponent>()) component->OnReset2Cache();
}

void GameObjectPool::RemoveAllObject(bool destroySelf, bool destroyPrefab) {
    if (destroyPrefab) {
        if (engine::GameObject* prefab = m_Prefab.get()) engine::Object::Destroy(prefab);
        m_Prefab = nullptr;
    }
    m_DebugMap.clear();
    if (destroySelf) {
        if (engine::Transform* root = m_Root.get()) engine::Object::Destroy(root->gameObject());
        // Without a root, CreateNewGameObject returns null and Recycle destroys the copies that
        // are still handed out when they come back.
        m_Root = nullptr;
        m_CacheStack.clear();
        return;
    }
    for (const engine::Ref<engine::GameObject>& copy : m_CacheStack) {
        if (engine::GameObject* live = copy.get()) engine::Object::Destroy(live);
    }
    m_CacheStack.clear();
}

// Destroyed copies can linger in the stack until the next cleanup, so its size may be too high:
// three entries with one destroyed count as 2.
int GameObjectPool::currentCount() const {
    return static_cast<int>(
        std::count_if(m_CacheStack.begin(), m_CacheStack.end(),
                      [](const engine::Ref<engine::GameObject>& copy) { return bool(copy); }));
}

void GameObjectPool::maxCacheCount(int value) {
    m_MaxCount = value;
    // Zero or less lifts the limit, so there is nothing to trim.
    if (value <= 0) return;
    ForgetDeadCopies();
    while (static_cast<int>(m_CacheStack.size()) > value) {
        if (engine::GameObject* copy = m_CacheStack.back().get()) m_DebugMap.erase(copy->GetInstanceID());
        m_CacheStack.pop_back();
    }
}

}  // namespace Velorn
