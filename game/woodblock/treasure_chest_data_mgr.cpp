#include "game/woodblock/treasure_chest_data_mgr.h"

#include <memory>

#include "engine/core/date_time.h"
#include "engine/io/player_prefs.h"
#include "game/shell/game_data_mgr.h"
#include "game/shell/player_info_data.h"

namespace Halvane::Game {

int TreasureChestDataMgr::GetTimeNow() {
    const engine::DateTime now = engine::WallClock::Now();
    return now.Hour() * 3600 + now.Minute() * 60 + now.Second();
}

bool TreasureChestDataMgr::CheckIsInit() {
    return engine::PlayerPrefs::HasKey(kCheckIsInitKey);
}

void TreasureChestDataMgr::SaveTreasureChestData() {
    PlayerInfoData* record = GameDataMgr::S()->GetPlayerInfoData();
    if (!record) return;
    auto chest = std::make_shared<TreasureChestData>();
    chest->SetDirtyRecorder(record->dirtyRecorder());
    chest->SetData(m_LastTime, m_LeftCountDown, isOver, m_TreasureCount, m_ChestCount);
    record->treasureChestData = chest;
    engine::PlayerPrefs::SetInt(kCheckIsInitKey, 1);
}

void TreasureChestDataMgr::ReadTreasureChestData() {
    PlayerInfoData* record = GameDataMgr::S()->GetPlayerInfoData();
    const TreasureChestData* chest = record ? record->treasureChestData.get() : nullptr;
    if (!chest) return;
    m_LastTime = chest->m_lastTime;
    m_LeftCountDown = chest->m_LeftCountDown;
    isOver = chest->isOver;
    m_TreasureCount = chest->m_TreasureCount;
    m_ChestCount = chest->m_ChestCount;
}

void TreasureChestDataMgr::ResetTimer() {
    m_LastTime = GetTimeNow();
    isOver = false;
    m_LeftCountDown = kCountDown;
    SaveTreasureChestData();
    GameDataMgr::S()->Save();
}

bool TreasureChestDataMgr::CheckToRefreshTime() {
    return false;
}

void TreasureChestDataMgr::OnSingletonInit() {
    // A record saved before (another device, a cleared preference store) keeps its coins: only the
    // countdown starts afresh.
    ReadTreasureChestData();
    if (CheckIsInit()) return;
    ResetTimer();
}

}  // namespace Halvane::Game
