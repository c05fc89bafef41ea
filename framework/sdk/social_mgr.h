// SocialMgr: the store pages, shares and rate timing of the platform's social adapter, a plain
// singleton. The SDK start-up sets the adapter once the network is there; pages asked for before
// that are not opened (the caller is not failed). Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/object_array.h"
#include "framework/core/singleton.h"
#include "framework/sdk/social_adapter.h"

namespace Velorn {

class SocialMgr : public TSingleton<SocialMgr>, public ISocialAdapter, public ISDKAdapter {
  public:
    static constexpr const char* RATE_RECORD_KEY = "record_rate_1202";
    static constexpr const char* APP_RUNTIME_RECORD_KEY = "record_runtime_12143";
    static constexpr const char* SHARE_TIME_RECORD_KEY = "share_key100";
    static constexpr const char* ANDROID_FACEBOOK_PACKAGE = "com.facebook.katana";
    static constexpr const char* ANDROID_INSTAGRAM_PACKAGE = "com.instagram.android";
    static constexpr const char* ANDROID_TWITTER_PACKAGE = "com.twitter.android";

    void Init();
    // Opens this app's store page for rating, then records that the rating was shown.
    void OpenMarketRatePage() override;
    void OpenMarketDownloadPage(const std::string& identifyer) override;
    void ShareTextWithURL(const std::string& title, const std::string& msg, const std::string& url) override;
    void ShareTextWithURLByPackage(const std::string& title, const std::string& msg, const std::string& url,
                                   const std::string& package) override;
    void ShareImage(const std::string& title, const std::string& path) override;
    int GetShareTime();
    float GetGameTotalPlayingTime();
    bool NeedShowRatePanel();
    void RecordOpenRatePanel();
    // Stores -1 under "record_rate_1202", saves the preferences and sends "OpenMarketRatePage".
    void RecordShowRatePanel();
    std::optional<std::string> GetRandomLanguageConfig(const std::string& prefix);
    void OnApplicationFocusChange(int key, const engine::ObjectArray& args);

    std::string GetMarketDetailPageURL() override;
    bool supportShare2Social() override;
    void RecommandApp(const std::string& AppId) override;
    void ShowLeaderboardUI() override;
    void ReportScore(const std::string& leaderboard, int64_t score) override;
    void ShowAchievmentsUI() override;
    void ReportAchievementsUI(const std::string& achievementID, double progress) override;
    void NotificationMessage(const std::string& title, const std::string& message,
                             engine::DateTime newDate) override;
    void CleanNotification() override;
    int GetPriorityScore() override;
    bool InitWithConfig(SDKConfig* config, SDKAdapterConfig* adapterConfig) override;

  private:
    // The adapter, or a log line when none is set yet.
    ISocialAdapter* Adapter(const char* operation);

    static inline std::shared_ptr<AndroidSocialAdapter> m_Adapter;
    int64_t m_StartRunningSecond = 0;
};

}  // namespace Velorn
