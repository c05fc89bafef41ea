/*
 * Sends milestone events when level, rewarded-video, ad-value and withdrawal reports reach their
 * marks. Init stores the first start, builds two threshold tables and only then subscribes to the
 * events. Counts and times live in the player preferences and so survive a restart. Reports may
 * repeat a milestone already reached; holding back repeats is left to the analytics manager's
 * single-send calls.
 */
#include "framework/sdk/gg_mgr.h"

#include "engine/io/player_prefs.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_connection.h"
#include "framework/core/events/event_system.h"
#include "framework/core/events/sdk_event_id.h"
#include "framework/core/extensions/custom_extensions.h"
#include "framework/core/format/string_format.h"
#include "framework/core/time/timer.h"
#include "framework/core/time/timer_connection.h"
#include "framework/sdk/data_analysis_define.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/sdk/milestone_days.h"

namespace Velorn {
namespace {

using Prefs = engine::PlayerPrefs;
using D = DataAnalysisDefine;

std::string LevelEvent(int index) {
    static const char* const names[] = {D::FirstDay_LevelEvents_FortyPercent,
                                        D::FirstDay_LevelEvents_ThirtyFivePercent,
                                        D::FirstDay_LevelEvents_ThirtyPercent};
    // An index outside 0 to 2 gives an empty name.
    return index >= 0 && index < 3 ? names[index] : "";
}

std::string RewardVideoEvent(int index) {
    static const char* const names[] = {D::FirstDay_RewardVideo_FortyPercent,
                                        D::FirstDay_RewardVideo_ThirtyFivePercent,
                                        D::FirstDay_RewardVideo_ThirtyPercent};
    return index >= 0 && index < 3 ? names[index] : "";
}

void SendOnce(const std::string& name) {
    DataAnalysisMgr::S()->CustomEventLifeCircleSingle(name, "");
}

}  // namespace

void GgMgr::Init(const engine::ObjectArray& args) {
    // Keeps a second call from subscribing twice. The flag is set last, so after a parse that
    // throws, Init can run again; the tables are cleared for that case.
    if (m_Init) return;
    // Written only when absent, so later launches keep the original start. A first start at 15:00
    // ends its 24 hours at 15:00 the next day.
    if (Prefs::GetString(FIRST_START_DAY_KEY).empty()) {
        engine::DateTime now = engine::DateTime::Now();
        Prefs::SetString(FIRST_START_DAY_KEY, MilestoneDays::TimeText(now));
        Prefs::SetString(FIRST_START_DAY_HOURS_KEY,
                         MilestoneDays::TimeText(now + engine::TimeSpan::FromHours(24)));
    }
    ResetDailyData();
    m_LstAllConfigStringLevel.clear();
    m_LstAllConfigStringIPU.clear();
    m_DicConfigByCountryLevel.clear();
    m_DicConfigByCountryIPU.clear();
    // Six texts give a half of 3: indices 0 to 2 are level texts, 3 to 5 rewarded-video texts.
    size_t half = args.size() / 2;
    for (size_t i = 0; i < args.size(); ++i)
        (i < half ? m_LstAllConfigStringLevel : m_LstAllConfigStringIPU)
            .push_back(FormatObjects("{0}", {args[i]}));
    ThresholdTable::Parse(m_LstAllConfigStringLevel, m_DicConfigByCountryLevel, m_NatvieCountry);
    ThresholdTable::Parse(m_LstAllConfigStringIPU, m_DicConfigByCountryIPU, m_NatvieCountry);
    Keep(Listen(EngineEventID::OnRewardAdsSuccess, OnEvent(this, &GgMgr::OnRewardAdsSuccess)));
    Keep(Listen(SDKEventID::OnWithDrawTaskSuccess, OnEvent(this, &GgMgr::OnWithDrawTaskSuccess)));
    Keep(Listen(SDKEventID::OnAdECPM, OnEvent(this, &GgMgr::OnAdECPM)));
    StartTimeRecord();
    m_Init = true;
}

void GgMgr::StartTimeRecord() {
    ResetDailyData();
    // The old timer is dropped first, so a repeated call does not leave two running.
    m_GameplayTimer.Reset();
    m_GameplayTimer =
        TimerConnection(Timer::S()->Post2Really(Run<int>(this, &GgMgr::OnGameTimeRecord), 60.0f, -1));
    // Reports the stored ad value soon after the start, even if no ad is shown that day.
    CustomExtensions::CallWithDelay(Timer::TryS(), Run<>(this, &GgMgr::UpdateDailyEcpm), 5.0f);
}

void GgMgr::OnGameTimeRecord(int) {
    ResetDailyData();
}

void GgMgr::ResetDailyData() {
    int day = GetPassDay();
    // The stored day only rises: a missing one reads as -1 and becomes 0, and a clock set back
    // does not lower it.
    if (Prefs::GetInt(PASS_DAY_KEY, -1) < day) Prefs::SetInt(PASS_DAY_KEY, day);
}

int GgMgr::GetPassDay() {
    try {
        return MilestoneDays::PassDays(Prefs::GetString(FIRST_START_DAY_KEY));
    } catch (const std::exception&) {
        // Lies outside every day window used here, so an unreadable start sends neither the weekly
        // events nor the first-day withdrawal.
        return 9999;
    }
}

int GgMgr::GetPass24Hours() {
    try {
        engine::DateTime now = engine::DateTime::Now();
        std::string end = Prefs::GetString(FIRST_START_DAY_HOURS_KEY);
        // A missing end counts as a full 24 hours left, 86400 seconds, and so as still within the
        // first day.
        engine::DateTime until =
            end.empty() ? now + engine::TimeSpan::FromHours(24) : CustomExtensions::Parse2DateTime(end);
        // The cast drops fractions: 0.6 seconds left becomes 0, which callers testing for more
        // than 0 take as over.
        return static_cast<int>((until - now).TotalSeconds());
    } catch (const std::exception&) {
        return -1;
    }
}

void GgMgr::UpdateLevelCount(int level) {
    if (GetPass24Hours() > 0) {
        if (m_DicConfigByCountryLevel.empty()) return;
        Prefs::SetInt(LEVEL_FIRSTDAY_KEY, level);
        // Each threshold reached is reported, not just the highest: with 14, 16 and 18, level 16
        // sends indices 0 and 1.
        if (const std::vector<int>* thresholds =
                ThresholdTable::ForLanguage(m_DicConfigByCountryLevel, m_NatvieCountry))
            for (size_t i = 0; i < thresholds->size(); ++i)
                if (level >= (*thresholds)[i]) CustomEventFirstDayLevel(static_cast<int>(i));
    }
    // The reported level replaces the stored one; nothing is added up.
    Prefs::SetInt(ALL_LEVEL_COUNT_KEY, level);
    CustomEventAllLevel(Prefs::GetInt(ALL_LEVEL_COUNT_KEY));
}

void GgMgr::OnRewardAdsSuccess(int, const engine::ObjectArray&) {
    // Videos count only within the first 24 hours, so the counter stops growing afterwards.
    if (GetPass24Hours() <= 0 || m_DicConfigByCountryIPU.empty()) return;
    int count = Prefs::GetInt(IPU_FIRSTDAY_KEY, 0) + 1;
    Prefs::SetInt(IPU_FIRSTDAY_KEY, count);
    if (const std::vector<int>* thresholds =
            ThresholdTable::ForLanguage(m_DicConfigByCountryIPU, m_NatvieCountry))
        for (size_t i = 0; i < thresholds->size(); ++i)
            if (count >= (*thresholds)[i]) CustomEventIPU(static_cast<int>(i));
}

void GgMgr::OnAdECPM(int, const engine::ObjectArray& args) {
    if (args.empty()) return;
    Prefs::SetFloat(ECPM_ALL_KEY,
                    Prefs::GetFloat(ECPM_ALL_KEY, 0.0f) + MilestoneDays::FirstValueAsFloat(args));
    UpdateDailyEcpm();
}

void GgMgr::UpdateDailyEcpm() {
    // eCPM is revenue per thousand impressions, so the running sum is divided by 1000: 12500 gives
    // "12.5".
    std::string value = ToText(Prefs::GetFloat(ECPM_ALL_KEY, 0.0f) / 1000.0f, "G7");
    int day = GetPassDay();
    // Day 0, the first 24 hours, sends neither event. Days 1 to 6 send both, and day 7 only the
    // purchase event.
    if (day >= 1 && day <= 7)
        DataAnalysisMgr::S()->CustomEventDailySingleDic(D::af_purchase, {{"purchase", value}});
    day = GetPassDay();
    if (day >= 1 && day <= 6)
        DataAnalysisMgr::S()->CustomEventDailySingleDic(D::af_app_opened, {{"session", value}});
}

void GgMgr::CustomEventIPU(int index) {
    SendOnce(RewardVideoEvent(index));
}

void GgMgr::CustomEventFirstDayLevel(int index) {
    SendOnce(LevelEvent(index));
}

void GgMgr::CustomEventAllLevel(int level) {
    // Tests for 10 or more rather than exactly 10, so a jump from 8 to 12 still counts.
    if (level > 9) SendOnce(D::Pass_Level_10);
}

void GgMgr::OnWithDrawTaskSuccess(int, const engine::ObjectArray&) {
    FirstDayWithdraw();
    WithdrawSuccess();
}

void GgMgr::FirstDayWithdraw() {
    // Days are 24-hour periods since the first start, so a withdrawal after midnight can still
    // fall on the first day.
    if (GetPassDay() <= 0) SendOnce(D::FirstDay_withdraw_success);
}

void GgMgr::WithdrawSuccess() {
    SendOnce(D::Daily_withdraw_success);
}

}  // namespace Velorn
