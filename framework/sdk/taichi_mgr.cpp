/*
 * Adds up ad values in the preferences and turns them into events for Firebase and AppsFlyer.
 * Init25 must run first for the daily part: it parses the thresholds, subscribes to OnAdECPM and
 * starts the minute timer that rolls the day over. The stored index is that of the last milestone
 * sent today, -1 for none. CustomEvent30 keeps its own running total, which the daily reset leaves
 * alone.
 */
#include "framework/sdk/taichi_mgr.h"

#include "engine/io/player_prefs.h"
#include "framework/core/events/event_connection.h"
#include "framework/core/events/event_system.h"
#include "framework/core/events/sdk_event_id.h"
#include "framework/core/extensions/helper.h"
#include "framework/core/format/string_format.h"
#include "framework/core/log/log.h"
#include "framework/core/time/timer.h"
#include "framework/core/time/timer_connection.h"
#include "framework/sdk/data_analysis_define.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/sdk/firebase_mgr.h"
#include "framework/sdk/milestone_days.h"

namespace Velorn {
namespace {

using Prefs = engine::PlayerPrefs;

// The index is the position of the threshold text given to Init25, so this order and the order of
// those texts must stay the same.
const char* MilestoneEvent(int index) {
    using D = DataAnalysisDefine;
    static const char* const names[] = {D::AdLTV_OneDay_Top50Percent, D::AdLTV_OneDay_Top40Percent,
                                        D::AdLTV_OneDay_Top30Percent, D::AdLTV_OneDay_Top20Percent,
                                        D::AdLTV_OneDay_Top10Percent};
    return index >= 0 && index < 5 ? names[index] : "";
}

}  // namespace

// m_Init is set last: if Parse throws, a later call starts over, which is why the lists are
// cleared before they are filled.
void TaichiMgr::Init25(const engine::ObjectArray& args) {
    if (m_Init) return;
    if (Prefs::GetString(FIRST_START_DAY_KEY).empty())
        Prefs::SetString(FIRST_START_DAY_KEY, MilestoneDays::TimeText(engine::DateTime::Now()));
    ResetDailyData();
    m_LstAllConfigString.clear();
    m_DicConfigByCountry.clear();
    for (const std::any& arg : args) {
        m_LstAllConfigString.push_back(FormatObjects("{0}", {arg}));
        Log::i("[tamrel]  taichi config " + m_LstAllConfigString.back());
    }
    ThresholdTable::Parse(m_LstAllConfigString, m_DicConfigByCountry, m_NatvieCountry);
    Keep(Listen(SDKEventID::OnAdECPM, OnEvent(this, &TaichiMgr::OnAdECPM)));
    StartTimeRecord();
    m_Init = true;
}

int TaichiMgr::GetPassDay() {
    return MilestoneDays::PassDays(Prefs::GetString(FIRST_START_DAY_KEY));
}

void TaichiMgr::ResetDailyData() {
    int day = GetPassDay();
    // A first run reads -1, which is below day 0, and so sets up the state. If the clock is turned
    // back, the day is lower than the stored one and today's sum stays.
    if (Prefs::GetInt(PASS_DAY_KEY, -1) >= day) return;
    Prefs::SetInt(PASS_DAY_KEY, day);
    Prefs::SetFloat(ECPM_TODAY_KEY, 0.0f);
    Prefs::SetInt(ECPM_INDEX_KEY, -1);
}

void TaichiMgr::StartTimeRecord() {
    ResetDailyData();
    // End the old timer before posting the new one, so that a repeated call does not leave two
    // running.
    m_GameplayTimer.Reset();
    m_GameplayTimer =
        TimerConnection(Timer::S()->Post2Really(Run<int>(this, &TaichiMgr::OnGameTimeRecord), 60.0f, -1));
}

// OnAdECPM does not look at the day itself; this check is what rolls over a session that runs past
// the day's end.
void TaichiMgr::OnGameTimeRecord(int) {
    ResetDailyData();
}

void TaichiMgr::OnAdECPM(int, const engine::ObjectArray& args) {
    if (m_DicConfigByCountry.empty() || args.empty()) return;
    float sum = MilestoneDays::FirstValueAsFloat(args) + Prefs::GetFloat(ECPM_TODAY_KEY, 0.0f);
    Prefs::SetFloat(ECPM_TODAY_KEY, sum);
    const std::vector<int>* thresholds = ThresholdTable::ForLanguage(m_DicConfigByCountry, m_NatvieCountry);
    if (!thresholds) return;
    for (size_t i = 0; i < thresholds->size(); ++i) {
        int index = static_cast<int>(i);
        // At most one milestone goes out per ad value. With thresholds 10, 20, 30, 40, 50 and a
        // first sum of 35, index 0 is sent now; the next value sends index 1, and the one after it
        // index 2.
        if (sum >= static_cast<float>((*thresholds)[i]) && index > Prefs::GetInt(ECPM_INDEX_KEY, -1)) {
            Prefs::SetInt(ECPM_INDEX_KEY, index);
            CustomEvent(index, (*thresholds)[i]);
            return;
        }
    }
}

void TaichiMgr::CustomEvent(int index, int _ecpm) {
    std::string name = MilestoneEvent(index);
    FirebaseMgr::S()->CustomEventWithTaichi25(name, _ecpm);
    DataAnalysisMgr::CustomEventWithAppsflyer(name, {});
}

void TaichiMgr::CustomEvent30(double _revenue) {
    double total = Helper::String2Double(Prefs::GetString(REVENUE_TOTAL_KEY, "0")) + _revenue;
    // One cent as the single-precision constant it was written as.
    if (total >= static_cast<double>(0.01f)) {
        FirebaseMgr::S()->CustomEventWithTaichi30(total);
        DataAnalysisMgr::CustomEventWithAppsflyer(DataAnalysisDefine::Total_Ads_Revenue_001, {});
        Prefs::SetString(REVENUE_TOTAL_KEY, "0");
    } else {
        // Kept as text with 15 digits, because a float preference would round away small revenues
        // over many additions.
        Prefs::SetString(REVENUE_TOTAL_KEY, ToText(total, "G15"));
    }
}

}  // namespace Velorn
