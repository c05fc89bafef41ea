/*
 * Starts the offline reward, clock and ad services, then passes each frame to the pop-ad
 * scheduler; frames before Init are dropped. OnReset goes to the player record and leaves
 * m_IsInited set.
 */
#include "game/shell/game_world_mgr.h"

#include "framework/core/log.h"
#include "game/shell/ad_effect_handle_mgr.h"
#include "game/shell/game_data_mgr.h"
#include "game/shell/offline_reward_mgr.h"
#include "game/shell/pop_ad_mgr.h"
#include "game/shell/time_update_mgr.h"

namespace Halvane::Game {

void GameWorldMgr::Init() {
    Velorn::Log::i("--------------World init--------------");
    m_IsInited = true;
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
