#include "framework/sdk/social_mgr.h"

#include "engine/core/exceptions.h"
#include "engine/io/player_prefs.h"
#include "framework/core/engine_event_id.h"
#include "framework/core/event_system.h"
#include "framework/core/helper.h"
#include "framework/core/log.h"
#include "framework/core/random_helper.h"
#include "framework/core/sdk_event_id.h"
#include "framework/core/string_format.h"
#include "framework/core/timer.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/tables/i18_mgr.h"
#include "framework/tables/sdk_config.h"
#include "framework/tables/td_social_adapter_table.h"

namespace Velorn {
namespace {

using Prefs = engine::PlayerPrefs;

}  // namespace

void SocialMgr::Init() {
    m_Adapter = std::make_shared<AndroidSocialAdapter>();
    m_Adapter->InitWithConfig(SDKConfig::S(), nullptr);
    m_StartRunningSecond = Helper::GetCurrentTimeSecond();
    EventSystem::S()->Register(EngineEventID::OnApplicationFocusChange,
                               OnEvent([](int key, const engine::ObjectArray& args) {
                                   SocialMgr::S()->OnApplicationFocusChange(key, args);
                               }));
    Log::i("Init[SocialMgr]");
}

ISocialAdapter* SocialMgr::Adapter(const char* operation) {
    if (!m_Adapter) Log::w("{0}: no social adapter yet", std::string(operation));
    return m_Adapter.get();
}

void SocialMgr::OpenMarketRatePage() {
    if (ISocialAdapter* adapter = Adapter("OpenMarketRatePage")) adapter->OpenMarketRatePage();
    RecordShowRatePanel();
}

void SocialMgr::OpenMarketDownloadPage(const std::string& identifyer) {
    if (ISocialAdapter* adapter = Adapter("OpenMarketDownloadPage"))
        adapter->OpenMarketDownloadPage(identifyer);
    DataAnalysisMgr::CustomEventWithAppsflyer("CrossExt", identifyer);
}

void SocialMgr::ShareTextWithURL(const std::string& title, const std::string& msg, const std::string& url) {
    if (ISocialAdapter* adapter = Adapter("ShareTextWithURL")) adapter->ShareTextWithURL(title, msg, url);
    Prefs::SetInt(SHARE_TIME_RECORD_KEY, GetShareTime() + 1);
    EventSystem::S()->Send(EngineEventID::OnShare2Social);
    DataAnalysisMgr::CustomEventWithAppsflyer("Share2Social", {});
}

void SocialMgr::ShareTextWithURLByPackage(const std::string& title, const std::string& msg,
                                          const std::string& url, const std::string& package) {
    if (ISocialAdapter* adapter = Adapter("ShareTextWithURLByPackage"))
        adapter->ShareTextWithURLByPackage(title, msg, url, package);
    Prefs::SetInt(SHARE_TIME_RECORD_KEY, GetShareTime() + 1);
    EventSystem::S()->Send(EngineEventID::OnShare2Social);
    DataAnalysisMgr::CustomEventWithAppsflyer("Share2Social", {});
}

void SocialMgr::ShareImage(const std::string& title, const std::string& path) {
    if (ISocialAdapter* adapter = Adapter("ShareImage")) adapter->ShareImage(title, path);
    Timer::S()->Post2Really(Run<int>([](int) { EventSystem::S()->Send(SDKEventID::OnShareImageFinish); }),
                            5.0f);
    DataAnalysisMgr::CustomEventWithAppsflyer("Share2Social", {});
}

int SocialMgr::GetShareTime() {
    return Prefs::GetInt(SHARE_TIME_RECORD_KEY, 0);
}

float SocialMgr::GetGameTotalPlayingTime() {
    return Prefs::GetFloat(APP_RUNTIME_RECORD_KEY, 0.0f) +
           static_cast<float>(Helper::GetCurrentTimeSecond() - m_StartRunningSecond);
}

bool SocialMgr::NeedShowRatePanel() {
    float record = Prefs::GetFloat(RATE_RECORD_KEY, 1.0f);
    if (record < 0) return false;
    return GetGameTotalPlayingTime() - record > 1200.0f;
}

void SocialMgr::RecordOpenRatePanel() {
    Prefs::SetFloat(RATE_RECORD_KEY, GetGameTotalPlayingTime());
    Prefs::Save();
}

void SocialMgr::RecordShowRatePanel() {
    Prefs::SetFloat(RATE_RECORD_KEY, -1.0f);
    Prefs::Save();
    DataAnalysisMgr::CustomEvent("OpenMarketRatePage", {});
}

void SocialMgr::OnApplicationFocusChange(int, const engine::ObjectArray& args) {
    if (args.empty() || args[0].type() != typeid(bool)) return;
    if (!std::any_cast<bool>(args[0])) {
        Prefs::SetFloat(APP_RUNTIME_RECORD_KEY, GetGameTotalPlayingTime());
        m_StartRunningSecond = Helper::GetCurrentTimeSecond();
        Prefs::Save();
    } else {
        m_StartRunningSecond = Helper::GetCurrentTimeSecond();
    }
}

std::optional<std::string> SocialMgr::GetRandomLanguageConfig(const std::string& prefix) {
    std::string base = Format("{0}{1}", prefix, I18Mgr::S()->langugePrefix());
    auto count = TDSocialAdapterTable::GetData(base + "_Count");
    if (!count) {
        base = prefix;
        count = TDSocialAdapterTable::GetData(prefix + "_Count");
        if (!count) {
            Log::e("{0}", "Not Find RandomLanguageConfig:" + prefix);
            return std::nullopt;
        }
    }
    int n = Helper::String2Int(count->param1());
    int r = RandomHelper::Range(0, n);
    auto row = TDSocialAdapterTable::GetData(Format("{0}_{1}", base, r));
    if (!row) {
        Log::e("{0}", "Invalid Count Config For RandomLanguageConfig:" + prefix);
        return std::nullopt;
    }
    return std::string(row->param1());
}

std::string SocialMgr::GetMarketDetailPageURL() {
    ISocialAdapter* adapter = Adapter("GetMarketDetailPageURL");
    return adapter ? adapter->GetMarketDetailPageURL() : "";
}

bool SocialMgr::supportShare2Social() {
    ISocialAdapter* adapter = Adapter("supportShare2Social");
    return adapter && adapter->supportShare2Social();
}

void SocialMgr::RecommandApp(const std::string& AppId) {
    if (ISocialAdapter* adapter = Adapter("RecommandApp")) adapter->RecommandApp(AppId);
}

void SocialMgr::ShowLeaderboardUI() {
    if (ISocialAdapter* adapter = Adapter("ShowLeaderboardUI")) adapter->ShowLeaderboardUI();
}

void SocialMgr::ReportScore(const std::string& leaderboard, int64_t score) {
    if (ISocialAdapter* adapter = Adapter("ReportScore")) adapter->ReportScore(leaderboard, score);
}

void SocialMgr::ShowAchievmentsUI() {
    if (ISocialAdapter* adapter = Adapter("ShowAchievmentsUI")) adapter->ShowAchievmentsUI();
}

void SocialMgr::ReportAchievementsUI(const std::string& achievementID, double progress) {
    if (ISocialAdapter* adapter = Adapter("ReportAchievementsUI"))
        adapter->ReportAchievementsUI(achievementID, progress);
}

void SocialMgr::NotificationMessage(const std::string& title, const std::string& message,
                                    engine::DateTime newDate) {
    if (ISocialAdapter* adapter = Adapter("NotificationMessage"))
        adapter->NotificationMessage(title, message, newDate);
}

void SocialMgr::CleanNotification() {
    if (ISocialAdapter* adapter = Adapter("CleanNotification")) adapter->CleanNotification();
}

int SocialMgr::GetPriorityScore() {
    throw engine::NotImplementedException();
}

bool SocialMgr::InitWithConfig(SDKConfig*, SDKAdapterConfig*) {
    throw engine::NotImplementedException();
}

}  // namespace Velorn
