/*
 * Counts the chest down by the wall clock and copies its state between the working fields and the
 * player record. A refresh measures the time since the last one, moves both time stamps on, and
 * stores the result. Storing also sets the preference key that lets the next start go on with the
 * old countdown. At start the record is read first, the countdown is restarted if the key is
 * missing, and then the events are listened to.
 */
#include "game/woodblock/treasure_chest_data_mgr.h"

#include <algorithm>
#include <memory>

#include "engine/core/date_time.h"
#include "engine/io/player_prefs.h"
#include "framework/core/events/event_connection.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/record/game_data_mgr.h"
#include "game/shell/record/player_info_data.h"

namespace Halvane::Game {

namespace {

constexpr int kSecondsPerDay = 86400;

}  // namespace

int TreasureChestDataMgr::GetTimeNow() {
    const engine::DateTime now = engine::WallClock::Now();
    return now.Hour() * 3600 + now.Minute() * 60 + now.Second();
}

int64_t TreasureChestDataMgr::GetUtcTimeNow() {
    const int64_t ticks = engine::WallClock::UtcNow().Ticks() - engine::DateTime::UnixEpochTicks;
    return ticks / engine::TimeSpan::TicksPerSecond;
}

bool TreasureChestDataMgr::CheckIsInit() {
    return engine::PlayerPrefs::HasKey(kCheckIsInitKey);
}

// The remainder in C++ keeps the sign, hence the added day: from 86000 to 400 the difference is
// -85600, and adding 86400 gives 800 seconds.
int64_t TreasureChestDataMgr::ElapsedSince(int timeOfDay, int64_t utc) const {
    // A record from before the instant was kept knows only the time of day: the pause is taken as
    // less than a day, forward across midnight.
    if (m_LastUtcTime <= 0)
        return ((timeOfDay - m_LastTime) % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay;
    return std::max<int64_t>(0, utc - m_LastUtcTime);
}

bool TreasureChestDataMgr::CheckToRefreshTime() {
    // While the chest is marked over, neither the countdown nor the time stamps move.
    if (isOver) return false;
    const int now = GetTimeNow();
    const int64_t utc = GetUtcTimeNow();
    const int64_t elapsed = ElapsedSince(now, utc);
    if (elapsed <= 0) {
        // Several frames fall within one second, and those leave here without storing anything.
        if (utc >= m_LastUtcTime) return false;
        // The clock went back: the countdown goes on from the new reading.
        m_LastTime = now;
        m_LastUtcTime = utc;
        SaveTreasureChestData();
        return false;
    }
    m_LastTime = now;
    m_LastUtcTime = utc;
    // The subtraction is done in 64 bits, so a very long absence cannot overflow: 100 seconds left
    // and 5000 passed gives 0.
    m_LeftCountDown = static_cast<int>(std::max<int64_t>(0, m_LeftCountDown - elapsed));
    SaveTreasureChestData();
    return true;
}

void TreasureChestDataMgr::SaveTreasureChestData() {
    PlayerInfoData* record = GameDataMgr::S()->GetPlayerInfoData();
    if (!record) return;
    auto chest = std::make_shared<TreasureChestData>();
    // The recorder is attached before SetData, because SetData ends by marking the chest as
    // changed.
    chest->SetDirtyRecorder(record->dirtyRecorder());
    chest->SetData(m_LastTime, m_LeftCountDown, isOver, m_TreasureCount, m_ChestCount);
    chest->m_lastUtcTime = m_LastUtcTime;
    record->treasureChestData = chest;
    engine::PlayerPrefs::SetInt(kCheckIsInitKey, 1);
}

void TreasureChestDataMgr::ReadTreasureChestData() {
    PlayerInfoData* record = GameDataMgr::S()->GetPlayerInfoData();
    const TreasureChestData* chest = record ? record->treasureChestData.get() : nullptr;
    // Without a stored chest the working fields keep the values they have.
    if (!chest) return;
    m_LastTime = chest->m_lastTime;
    m_LeftCountDown = chest->m_LeftCountDown;
    isOver = chest->isOver;
    m_TreasureCount = chest->m_TreasureCount;
    m_ChestCount = chest->m_ChestCount;
    m_LastUtcTime = chest->m_lastUtcTime;
}

// Coins and chest count are left as they are. Both stamps are taken anew, so the next refresh
// counts from this moment.
void TreasureChestDataMgr::ResetTimer() {
    m_LastTime = GetTimeNow();
    m_LastUtcTime = GetUtcTimeNow();
    isOver = false;
    m_LeftCountDown = kCountDown;
    SaveTreasureChestData();
    GameDataMgr::S()->Save();
}

void TreasureChestDataMgr::OnSingletonInit() {
    // A record saved before (another device, a cleared preference store) keeps its coins: only the
    // countdown starts afresh.
    ReadTreasureChestData();
    // ResetTimer stores the chest and with it sets the key, so this branch is not taken at the
    // next start while the preferences last.
    if (!CheckIsInit()) ResetTimer();
    m_Connections.Add(Velorn::Listen(EventID::OnChangeTreasure,
                                     Velorn::OnEvent(this, &TreasureChestDataMgr::OnChangeTreasure)));
    m_Connections.Add(Velorn::Listen(EventID::OnEliminateBlocks,
                                     Velorn::OnEvent(this, &TreasureChestDataMgr::OnEliminateBlocks)));
}

void TreasureChestDataMgr::OnChangeTreasure(int, const engine::ObjectArray& param) {
    // Without a whole number as first argument the count stays, but the chest is still stored.
    if (const int* coins = engine::ArgAs<int>(param, 0)) m_TreasureCount = *coins;
    SaveTreasureChestData();
}

void TreasureChestDataMgr::OnEliminateBlocks(int, const engine::ObjectArray&) {
    SaveTreasureChestData();
}

}  // namespace Halvane::Game
