// The hub's install-day clock, cold-start and retention events and launch counters.
#include <algorithm>
#include <charconv>

#include "engine/core/exceptions.h"
#include "engine/io/player_prefs.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_connection.h"
#include "framework/core/events/event_system.h"
#include "framework/core/extensions/custom_extensions.h"
#include "framework/core/time/timer.h"
#include "framework/core/time/timer_connection.h"
#include "framework/sdk/data_analysis_define.h"
#include "framework/sdk/data_analysis_mgr.h"

namespace Velorn {
namespace {

using engine::PlayerPrefs;

// The stored install moment: decimal ticks of a local date-time. FormatException or
// ArgumentOutOfRangeException for anything else.
engine::DateTime ParseInstallMoment(const std::string& text) {
    int64_t ticks = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    if (ec != std::errc() || end != text.data() + text.size()) throw engine::FormatException();
    return engine::DateTime::FromTicks(ticks, engine::DateTimeKind::Local);
}

std::string Numbered(const char* prefix, int number) {
    return Format("{0}{1}", prefix, number);
}

}  // namespace

int DataAnalysisMgr::GetPassDay(engine::DateTime installMoment) {
    // Today's midnight minus the install moment, in whole days truncated toward zero: the install
    // day and the day after are both 0, install day + n is n - 1. The back ends' day series are
    // numbered so. A clock set back before the install counts as the install day.
    int64_t days = (engine::WallClock::Now().Date() - installMoment).Ticks() / engine::TimeSpan::TicksPerDay;
    return static_cast<int>(std::max<int64_t>(0, days));
}

void DataAnalysisMgr::InitDataAnalysisEnv() {
    std::string stored = PlayerPrefs::GetString(KEY_APP_INSTALL_TIME, "");
    if (stored.empty()) {
        stored = std::to_string(engine::WallClock::Now().Ticks());
        PlayerPrefs::SetString(KEY_APP_INSTALL_TIME, stored);
        PlayerPrefs::SetString(DataAnalysisDefine::FIRST_INSTALL_TIME, stored);
        PlayerPrefs::Save();
    }
    Timer* timer = Timer::TryS();
    try {
        m_InstallDays = GetPassDay(ParseInstallMoment(stored));
        m_InstallDaysString = std::to_string(m_InstallDays);
        m_InstallDaysStringMax = m_InstallDays < 30 ? *m_InstallDaysString : std::string("30");
    } catch (const std::exception&) {
        m_InstallDays = 0;
        m_InstallDaysString.reset();
        m_InstallDaysStringMax.reset();
        if (timer)
            Keep(TimerConnection(timer->Post2Really(Run<int>(this, &DataAnalysisMgr::OnParseTimeError), 15)));
    }
    if (timer) Keep(TimerConnection(timer->Post2Really(Run<int>(this, &DataAnalysisMgr::OnColdStart), 15)));
    Keep(Listen(EngineEventID::OnApplicationFocusChange, OnEvent(this, &DataAnalysisMgr::OnFocusChanges)));
}

void DataAnalysisMgr::OnParseTimeError(int) {
    CustomEvent("s_parse_time_error", {});
}

void DataAnalysisMgr::OnColdStart(int) {
    CustomEventWithAppsflyer("AppStart", std::string("coldLa"));
    CustomEventDailySingle("Retain", "", false);
    CustomEventDailySingle("RetainDaily", "Retain_" + m_InstallDaysStringMax.value_or(""), true);
    CustomEventExtension();
}

void DataAnalysisMgr::CustomEventExtension() {
    RecordLogIn5Days(5);
    RecordLogOut7Days(7);
    RecordLog5In1Day(5);
    RecordLogOnLineTimeDaily(10);
}

void DataAnalysisMgr::RecordLogIn5Days(int days) {
    std::string key = Numbered(DataAnalysisDefine::LOGIN_COUNT_INDAY, days);
    int count = PlayerPrefs::GetInt(key, 0);
    if (m_InstallDays < days) {
        PlayerPrefs::SetInt(key, count + 1);
        PlayerPrefs::Save();
        return;
    }
    std::any label = std::to_string(count);
    SendOnce(OnceScope::Install, key + "_Sent", true,
             [=](IDataAnalysisAdapter& a) { a.CustomEvent(key, label); });
}

void DataAnalysisMgr::RecordLogOut7Days(int days) {
    if (m_InstallDays > days)
        CustomEventLifeCircleSingle(Numbered(DataAnalysisDefine::LOGIN_OUTDAY, days), "");
}

void DataAnalysisMgr::RecordLog5In1Day(int counts) {
    std::string dayKey = Numbered(DataAnalysisDefine::LOGIN_DAILY_COUNT, counts);
    std::string countKey = Format("Log__Daily_Times{0}", counts);
    int launches = PlayerPrefs::GetInt(countKey, -1) + 1;
    int day = PlayerPrefs::GetInt(dayKey, -1);
    if (day != -1 && day != m_InstallDays) {
        if (launches >= counts) CustomEventWithDate(dayKey, "", true);
        launches = 0;
    }
    PlayerPrefs::SetInt(countKey, launches);
    PlayerPrefs::SetInt(dayKey, m_InstallDays);
    PlayerPrefs::Save();
}

void DataAnalysisMgr::RecordLogOnLineTimeDaily(int minutes) {
    std::string dayKey = Numbered(DataAnalysisDefine::LOGIN_DAILY_TIMES, minutes);
    int online = PlayerPrefs::GetInt(DataAnalysisDefine::LOGIN_DAILY_TIMES, 0);
    int day = PlayerPrefs::GetInt(dayKey, -1);
    if (day != -1 && day != m_InstallDays) {
        if (online > minutes) CustomEventWithDate(dayKey, "", true);
        PlayerPrefs::SetInt(DataAnalysisDefine::LOGIN_DAILY_TIMES, 0);
    }
    PlayerPrefs::SetInt(dayKey, m_InstallDays);
    PlayerPrefs::Save();
}

void DataAnalysisMgr::CheckRetention(bool) {
    if (PlayerPrefs::GetInt(DataAnalysisDefine::HAS_RETENTION, 0) != 0) return;
    std::string stamp = PlayerPrefs::GetString(DataAnalysisDefine::FIRST_INSTALL_TIMESTAMP, "");
    if (stamp.empty()) {
        PlayerPrefs::SetString(DataAnalysisDefine::FIRST_INSTALL_TIMESTAMP,
                               CustomExtensions::GetTimeStampUni());
        return;
    }
    engine::DateTime first = CustomExtensions::GetTimeFromTimestamp(stamp);
    int64_t days =
        (engine::WallClock::UtcNow().Date() - first.Date()).Ticks() / engine::TimeSpan::TicksPerDay;
    if (days != 1) return;
    bool taken = CustomEventSingleton(DataAnalysisDefine::W_RETENTION, "7");
    CustomEventSingleton("Day1 Retention", "7");
    CustomEventSingleton(DataAnalysisDefine::DAY1_RETENTION, "7");
    // Only once a back end heard it: a retention no back end took may be sent later that day.
    if (taken) PlayerPrefs::SetInt(DataAnalysisDefine::HAS_RETENTION, 1);
}

}  // namespace Velorn
