/*
 * Forwards social calls to one adapter and keeps the records around them in PlayerPrefs: playing
 * time, share count and the mark of the last rate prompt. Calls fetch the adapter through
 * AdapterFor, which gives null until Init has run, so each forward tests it first. Playing time is
 * a stored total plus a running stretch; focus changes close and reopen that stretch, and the rate
 * prompt is measured against the sum. The rate mark is a playing time in seconds, or negative once
 * the player has gone to rate.
 */
#include "framework/sdk/social_mgr.h"

#include <cstdint>

#include "engine/core/exceptions.h"
#include "engine/io/player_prefs.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_connection.h"
#include "framework/core/events/event_system.h"
#include "framework/core/events/sdk_event_id.h"
#include "framework/core/extensions/helper.h"
#include "framework/core/format/string_format.h"
#include "framework/core/log/log.h"
#include "framework/core/numbers/random_helper.h"
#include "framework/core/time/timer.h"
#include "framework/sdk/android_social_adapter.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/tables/i18_mgr.h"
#include "framework/tables/sdk_config.h"
#include "framework/tables/td_social_adapter_table.h"

namespace Velorn {

using engine::PlayerPrefs;

void SocialMgr::Init() {
    auto adapter = std::make_shared<AndroidSocialAdapter>();
    // Done while the concrete type is still at hand: m_Adapter is an ISocialAdapter, which has no
    // InitWithConfig.
    adapter->InitWithConfig(SDKConfig::S(), nullptr);
    m_Adapter = std::move(adapter);
    m_StartRunningSecond = Helper::GetCurrentTimeSecond();
    // A repeated Init replaces the adapter but keeps the one listener; a second one would handle
    // each focus change twice.
    if (!m_FocusListener)
        m_FocusListener = Listen(EngineEventID::OnApplicationFocusChange,
                                 engine::Bind(this, &SocialMgr::OnApplicationFocusChange));
    Log::i("Init[SocialMgr]");
}

// The pointer is borrowed from m_Adapter and is meant for the call at hand; a later Init replaces
// the adapter behind it.
ISocialAdapter* SocialMgr::AdapterFor(const char* operation) const {
    if (!m_Adapter) Log::w("{0}: the social services are not started yet", operation);
    return m_Adapter.get();
}

void SocialMgr::OpenMarketRatePage() {
    if (ISocialAdapter* adapter = AdapterFor("OpenMarketRatePage")) adapter->OpenMarketRatePage();
    RecordShowRatePanel();
}

void SocialMgr::OpenMarketDownloadPage(const std::string& identifyer) {
    if (ISocialAdapter* adapter = AdapterFor("OpenMarketDownloadPage"))
        adapter->OpenMarketDownloadPage(identifyer);
    DataAnalysisMgr::CustomEventWithAppsflyer("CrossExt", identifyer);
}

void SocialMgr::ShareTextWithURL(const std::string& title, const std::string& msg, const std::string& url) {
    ISocialAdapter* adapter = AdapterFor("ShareTextWithURL");
    if (!adapter) return;
    adapter->ShareTextWithURL(title, msg, url);
    CountShare();
}

void SocialMgr::ShareTextWithURLByPackage(const std::string& title, const std::string& msg,
                                          const std::string& url, const std::string& package) {
    ISocialAdapter* adapter = AdapterFor("ShareTextWithURLByPackage");
    if (!adapter) return;
    adapter->ShareTextWithURLByPackage(title, msg, url, package);
    CountShare();
}

// Shared end of both text shares, reached only when an adapter took the call. The count is written
// before the event goes out, so a listener that asks GetShareTime already sees the new number.
void SocialMgr::CountShare() {
    PlayerPrefs::SetInt(SHARE_TIME_RECORD_KEY, GetShareTime() + 1);
    EventSystem::S()->Send(EngineEventID::OnShare2Social, {});
    DataAnalysisMgr::CustomEventWithAppsflyer("Share2Social", {});
}

void SocialMgr::ShareImage(const std::string& title, const std::string& path) {
    ISocialAdapter* adapter = AdapterFor("ShareImage");
    if (!adapter) return;
    adapter->ShareImage(title, path);
    // The adapter reports no end of the share, so the finish event is simply timed and says
    // nothing about the outcome. The lambda captures nothing and so does not depend on this
    // object. Unlike text shares, image shares leave the share count as it is.
    Timer::S()->Post2Really(Run<int>([](int) { EventSystem::S()->Send(SDKEventID::OnShareImageFinish, {}); }),
                            5);
    DataAnalysisMgr::CustomEventWithAppsflyer("Share2Social", {});
}

int SocialMgr::GetShareTime() const {
    return PlayerPrefs::GetInt(SHARE_TIME_RECORD_KEY, 0);
}

float SocialMgr::GetGameTotalPlayingTime() const {
    float stored = PlayerPrefs::GetFloat(APP_RUNTIME_RECORD_KEY, 0);
    // Before Init no stretch is running: the seconds since 1970 are no playing time.
    if (!m_StartRunningSecond) return stored;
    // Subtract as 64-bit integers and convert afterwards: near 1.7 billion seconds neighbouring
    // floats lie 128 apart, so converting the two times first would lose short stretches.
    return stored + static_cast<float>(Helper::GetCurrentTimeSecond() - *m_StartRunningSecond);
}

void SocialMgr::OnApplicationFocusChange(int key, const engine::ObjectArray& args) {
    const bool* focus = engine::ArgAs<bool>(args, 0);
    // An event whose first argument is missing or is no bool changes nothing.
    if (!focus) return;
    if (!*focus) {
        // Store the total first, then restart the stretch, or the same seconds would count twice.
        // With 100 s stored and a start 60 s ago, 160 is written and the new stretch begins at 0.
        // Save follows at once because a game in the background may be ended without notice.
        PlayerPrefs::SetFloat(APP_RUNTIME_RECORD_KEY, GetGameTotalPlayingTime());
        m_StartRunningSecond = Helper::GetCurrentTimeSecond();
        PlayerPrefs::Save();
    } else {
        // Time away from the game does not count.
        m_StartRunningSecond = Helper::GetCurrentTimeSecond();
    }
}

bool SocialMgr::NeedShowRatePanel() const {
    // With no mark stored the default of 1 applies, so the first prompt is due after more than
    // 1201 s of play. A mark of 1500 makes the next one due after 2700 s.
    float shownAt = PlayerPrefs::GetFloat(RATE_RECORD_KEY, 1);
    // RecordShowRatePanel writes -1, which ends the prompts for good as long as no new mark is
    // written.
    if (shownAt < 0) return false;
    return GetGameTotalPlayingTime() - shownAt > kRatePromptInterval;
}

// Overwrites whatever mark is there, the -1 included, so call it only when NeedShowRatePanel has
// allowed the prompt.
void SocialMgr::RecordOpenRatePanel() {
    PlayerPrefs::SetFloat(RATE_RECORD_KEY, GetGameTotalPlayingTime());
    PlayerPrefs::Save();
}

void SocialMgr::RecordShowRatePanel() {
    PlayerPrefs::SetFloat(RATE_RECORD_KEY, -1.0f);
    PlayerPrefs::Save();
    DataAnalysisMgr::CustomEvent("OpenMarketRatePage", {});
}

void SocialMgr::ShowLeaderboardUI() {
    if (ISocialAdapter* adapter = AdapterFor("ShowLeaderboardUI")) adapter->ShowLeaderboardUI();
}

void SocialMgr::ReportScore(const std::string& leaderboard, int64_t score) {
    if (ISocialAdapter* adapter = AdapterFor("ReportScore")) adapter->ReportScore(leaderboard, score);
}

void SocialMgr::ShowAchievmentsUI() {
    if (ISocialAdapter* adapter = AdapterFor("ShowAchievmentsUI")) adapter->ShowAchievmentsUI();
}

void SocialMgr::ReportAchievementsUI(const std::string& achievementID, double progress) {
    if (ISocialAdapter* adapter = AdapterFor("ReportAchievementsUI"))
        adapter->ReportAchievementsUI(achievementID, progress);
}

void SocialMgr::RecommandApp(const std::string& AppId) {
    if (ISocialAdapter* adapter = AdapterFor("RecommandApp")) adapter->RecommandApp(AppId);
}

std::string SocialMgr::GetMarketDetailPageURL() {
    ISocialAdapter* adapter = AdapterFor("GetMarketDetailPageURL");
    return adapter ? adapter->GetMarketDetailPageURL() : std::string();
}

bool SocialMgr::supportShare2Social() {
    ISocialAdapter* adapter = AdapterFor("supportShare2Social");
    return adapter && adapter->supportShare2Social();
}

void SocialMgr::NotificationMessage(const std::string& title, const std::string& message,
                                    const engine::DateTime& newDate) {
    if (ISocialAdapter* adapter = AdapterFor("NotificationMessage"))
        adapter->NotificationMessage(title, message, newDate);
}

void SocialMgr::CleanNotification() {
    if (ISocialAdapter* adapter = AdapterFor("CleanNotification")) adapter->CleanNotification();
}

// Tries the language's own rows first and the plain prefix second. With prefix "Tip" and a
// language prefix "EN" it looks for "TipEN_Count", then "Tip_Count".
std::optional<std::string> SocialMgr::GetRandomLanguageConfig(const std::string& prefix) const {
    std::string base = Format("{0}{1}", prefix, I18Mgr::S()->langugePrefix());
    TDSocialAdapterTable::RowPtr count = TDSocialAdapterTable::GetData(base + "_Count");
    if (!count) {
        // base changes together with the count, so that the entry is later read from the same set
        // of rows the count belongs to.
        base = prefix;
        count = TDSocialAdapterTable::GetData(base + "_Count");
    }
    if (!count) {
        Log::e("Not Find RandomLanguageConfig:{0}", prefix);
        return std::nullopt;
    }
    // Text that is no 32-bit whole number counts as 0.
    int64_t parsed = Helper::TryParseInt64(count->param1()).value_or(0);
    // Check the range before narrowing: a count of 5000000000 parses as 64-bit but does not fit an
    // int, and is taken as 0.
    int n = parsed >= INT32_MIN && parsed <= INT32_MAX ? static_cast<int>(parsed) : 0;
    int r = RandomHelper::Range(0, n);
    TDSocialAdapterTable::RowPtr entry = TDSocialAdapterTable::GetData(Format("{0}_{1}", base, r));
    // A gap in the numbered rows gives no result, even if other rows exist; there is no second
    // draw.
    if (!entry) {
        Log::e("Invalid Count Config For RandomLanguageConfig:{0}", prefix);
        return std::nullopt;
    }
    return std::string(entry->param1());
}

// This and InitWithConfig throw, so the facade must not be handed to code that ranks or starts SDK
// adapters through ISDKAdapter.
int SocialMgr::GetPriorityScore() {
    throw engine::NotImplementedException();
}

bool SocialMgr::InitWithConfig(SDKConfig* config, SDKAdapterConfig* adapterConfig) {
    throw engine::NotImplementedException();
}

}  // namespace Velorn
