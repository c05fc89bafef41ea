/*
 * Hands the singleton's own transform to the pools and groups it makes, so their roots gather
 * under one object. A pool from CreatePool joins no group until a caller adds it to one.
 */
#include "framework/core/pools/game_object_pool_mgr.h"

namespace Velorn {

// The singleton base runs this before S() returns, so the forwarding methods find m_Group set.
void GameObjectPoolMgr::OnSingletonInit() {
    m_Group = std::make_unique<GameObjectPoolGroup>(transform(), nullptr);
}

std::shared_ptr<GameObjectPoolGroup> GameObjectPoolMgr::CreatePoolGroup(IGameObjectPoolStrategy* strategy) {
    return std::make_shared<GameObjectPoolGroup>(transform(), strategy);
}

std::shared_ptr<GameObjectPool> GameObjectPoolMgr::CreatePool(const std::string& poolName,
                                                              engine::GameObject* prefab, int maxCount,
                                                              int initCount,
                                                              IGameObjectPoolStrategy* strategy) {
    auto pool = std::make_shared<GameObjectPool>();
    pool->InitPool(poolName, transform(), prefab, maxCount, initCount, strategy);
    return pool;
}

}  // namespace Velorn
