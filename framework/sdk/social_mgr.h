// SocialMgr: the facade of the platform social services: the game's store page for rating and
// other apps' store pages, text and image shares, the total playing time that paces the rate
// prompt, and the leaderboard, achievement and notification calls, all forwarded to the platform
// adapter. The adapter is made by Init (the SDK start-up calls it once the network is there);
// before that the store pages are not opened, shares send nothing and forwards answer nothing.
// A plain singleton; main thread only, Init included.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/connection.h"
#include "engine/core/object_array.h"
#include "framework/core/singletons/singleton.h"
#include "framework/sdk/i_sdk_adapter.h"
#include "framework/sdk/i_social_adapter.h"

namespace Velorn {

class SocialMgr : public TSingleton<SocialMgr>, public ISocialAdapter, public ISDKAdapter {
  public:
    static constexpr const char* RATE_RECORD_KEY = "record_rate_1202";
    static constexpr const char* APP_RUNTIME_RECORD_KEY = "record_runtime_12143";
    static constexpr const char* SHARE_TIME_RECORD_KEY = "share_key100";
    static constexpr const char* ANDROID_FACEBOOK_PACKAGE = "com.facebook.katana";
    static constexpr const char* ANDROID_INSTAGRAM_PACKAGE = "com.instagram.android";
    static constexpr const char* ANDROID_TWITTER_PACKAGE = "com.twitter.android";
    // Seconds of play between two rate prompts.
    static constexpr float kRatePromptInterval = 1200;

    // Makes the Android adapter, starts counting the playing time and follows the focus.
    void Init();
    const std::shared_ptr<ISocialAdapter>& adapter() const { return m_Adapter; }

    // Opens this app's store page, then records that the rating was shown (also before Init,
    // when no page can be opened: the player has chosen to rate).
    void OpenMarketRatePage() override;
    // Opens the store page of another app and sends "CrossExt" with its identifier (the tap is
    // counted also before Init).
    void OpenMarketDownloadPage(const std::string& identifyer) override;
    // Each share raises the share count and sends OnShare2Social and "Share2Social".
    void ShareTextWithURL(const std::string& title, const std::string& msg, const std::string& url) override;
    void ShareTextWithURLByPackage(const std::string& title, const std::string& msg, const std::string& url,
                                   const std::string& package) override;
    // Sends "Share2Social" at once and OnShareImageFinish 5 s of unscaled time later.
    void ShareImage(const std::string& title, const std::string& path) override;
    int GetShareTime() const;

    // The stored playing time plus the current stretch, in seconds.
    float GetGameTotalPlayingTime() const;
    // More than 1200 s of play since the last prompt, unless the store page was opened.
    bool NeedShowRatePanel() const;
    // The next prompt comes 1200 s of play from now.
    void RecordOpenRatePanel();
    // Never ask again; sends "OpenMarketRatePage".
    void RecordShowRatePanel();

    void ShowLeaderboardUI() override;
    void ReportScore(const std::string& leaderboard, int64_t score) override;
    void ShowAchievmentsUI() override;
    void ReportAchievementsUI(const std::string& achievementID, double progress) override;
    void RecommandApp(const std::string& AppId) override;
    std::string GetMarketDetailPageURL() override;
    bool supportShare2Social() override;
    void NotificationMessage(const std::string& title, const std::string& message,
                             const engine::DateTime& newDate) override;
    void CleanNotification() override;

    // A random entry of the social adapter table in the current language: rows <prefix><language>_0
    // ... _<n-1> with n in <prefix><language>_Count (or the same without the language); nothing,
    // with an error line, when the rows are missing.
    std::optional<std::string> GetRandomLanguageConfig(const std::string& prefix) const;

    // Members of the SDK adapter contract that the facade does not take: NotImplementedException.
    int GetPriorityScore() override;
    bool InitWithConfig(SDKConfig* config, SDKAdapterConfig* adapterConfig) override;

  private:
    // The adapter, or null with a warning that `operation` reaches none yet.
    ISocialAdapter* AdapterFor(const char* operation) const;
    void OnApplicationFocusChange(int key, const engine::ObjectArray& args);
    void CountShare();

    std::shared_ptr<ISocialAdapter> m_Adapter;
    // UTC whole seconds at which the current stretch of play began; unset before Init.
    std::optional<int64_t> m_StartRunningSecond;
    // Ends with this object, so that no focus change reaches it once it is gone.
    engine::Connection m_FocusListener;
};

}  // namespace Velorn
