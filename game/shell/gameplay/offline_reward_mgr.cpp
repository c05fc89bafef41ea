#include "game/shell/gameplay/offline_reward_mgr.h"

#include <algorithm>

#include "game/shell/ids/define.h"
#include "game/shell/record/game_data_mgr.h"
#include "game/shell/record/player_info_data.h"
#include "game/shell/time/time_update_mgr.h"

namespace Halvane::Game {

double OfflineRewardDefaultStrategy::GetReward(double offlineSeconds) {
    return std::min(m_MaxOfflineTime, offlineSeconds) * 0;
}

OfflineRewardMgr::OfflineRewardMgr()
    : m_OfflineRewardStargegy(std::make_shared<OfflineRewardDefaultStrategy>()) {}

void OfflineRewardMgr::Init() {
    // The singleton outlives its time on the clock: the clock gets a handle that owns nothing.
    TimeUpdateMgr::S()->AddObserver(std::shared_ptr<ITimeObserver>(std::shared_ptr<void>(), this));
}

void OfflineRewardMgr::CheckLoginOfflineReward() {
    PlayerInfoData* record = GameDataMgr::S()->GetPlayerInfoData();
    std::string lastPlayTime = record && record->lastPlayTime ? *record->lastPlayTime : "0";
    ClaimOfflineReward(
        std::min(GetOfflineSeconds(lastPlayTime), static_cast<double>(Define::OFFLINE_MAX_TIME)),
        Define::OFFLINE_MIN_TIME);
}

void OfflineRewardMgr::ClaimOfflineReward(double offlineSeconds, int minOfflineSeconds) {
    if (offlineSeconds < minOfflineSeconds) return;
    if (m_OfflineRewardStargegy) m_OfflineRewardStargegy->GetReward(offlineSeconds);
}

double OfflineRewardMgr::GetOfflineSeconds(const std::string& lastPlayTime) {
    return (engine::WallClock::Now() - GetLastPlayDate(lastPlayTime)).TotalSeconds();
}

engine::DateTime OfflineRewardMgr::GetLastPlayDate(const std::string& lastPlayTime) {
    if (lastPlayTime == "0") return engine::WallClock::Now();
    // A time beyond the calendar counts as no number: a date that cannot be made would stop the
    // game world's start.
    int64_t seconds = PlayerInfoData::PlayTimeSeconds(lastPlayTime).value_or(0);
    return engine::DateTime(engine::DateTime::UnixEpochTicks).AddSeconds(static_cast<double>(seconds));
}

}  // namespace Halvane::Game
