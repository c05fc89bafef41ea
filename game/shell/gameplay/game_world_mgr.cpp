/*
 * Starts the services the running game needs and gates the per-frame ad work behind m_IsInited, so
 * Update may be called before Init without effect. OnReset touches the player record alone.
 */
#include "game/shell/gameplay/game_world_mgr.h"

#include "framework/core/log/log.h"
#include "game/shell/ads/ad_effect_handle_mgr.h"
#include "game/shell/record/game_data_mgr.h"
#include "game/shell/gameplay/offline_reward_mgr.h"
#include "game/shell/ads/pop_ad_mgr.h"
#include "game/shell/time/time_update_mgr.h"

namespace Halvane::Game {

void GameWorldMgr::Init() {
    Velorn::Log::i("--------------World init--------------");
    m_IsInited = true;
    // Adds the offline reward to the clock's observers, so it is already on the list when the
    // clock starts in the next step.
    OfflineRewardMgr::S()->Init();
    TimeUpdateMgr::S()->Start();
    AdEffectHandleMgr::S()->Init();
}

void GameWorldMgr::Update() {
    if (m_IsInited) PopAdMgr::S()->Update();
}

void GameWorldMgr::OnReset() {
    GameDataMgr::S()->OnReset();
}

}  // namespace Halvane::Game
