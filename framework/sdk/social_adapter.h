// The platform social adapters behind SocialMgr: the Android one (store pages, shares through the
// makers' helper classes and the system share sheet) and the default one (no platform). Only the
// Android one is made in this game.
#pragma once
#include <string>

#include "engine/core/date_time.h"
#include "framework/sdk/abstract_sdk_adapter.h"
#include "platform/android/java_bridge.h"

namespace Velorn {

// The contract that SocialMgr both implements and forwards to, so a new method here has to be
// added to both adapters and to the facade. Apart from the URL and the share query the calls
// return nothing: a caller cannot learn whether a page opened or a share was completed, and
// SocialMgr counts a text share as soon as the call returns.
class ISocialAdapter {
  public:
    virtual ~ISocialAdapter() = default;
    virtual void ShowLeaderboardUI() = 0;
    virtual void ReportScore(const std::string& leaderboard, int64_t score) = 0;
    virtual void ShowAchievmentsUI() = 0;
    virtual void ReportAchievementsUI(const std::string& achievementID, double progress) = 0;
    virtual void ShareTextWithURL(const std::string& title, const std::string& msg,
                                  const std::string& url) = 0;
    virtual void ShareTextWithURLByPackage(const std::string& title, const std::string& msg,
                                           const std::string& url, const std::string& package) = 0;
    virtual void OpenMarketRatePage() = 0;
    virtual void OpenMarketDownloadPage(const std::string& identifyer) = 0;
    virtual void ShareImage(const std::string& title, const std::string& path) = 0;
    virtual void RecommandApp(const std::string& AppId) = 0;
    virtual std::string GetMarketDetailPageURL() = 0;
    virtual bool supportShare2Social() = 0;
    virtual void NotificationMessage(const std::string& title, const std::string& message,
                                     engine::DateTime newDate) = 0;
    virtual void CleanNotification() = 0;
};

// Takes InitWithConfig from AbstractSDKAdapter, which SocialMgr::Init calls on the concrete type,
// and the social calls from ISocialAdapter, the type SocialMgr keeps it as. The Java objects are
// members, so they are held as long as the adapter is.
class AndroidSocialAdapter : public AbstractSDKAdapter, public ISocialAdapter {
  public:
    // Leaderboard and achievement calls end here: SocialMgr forwards them, and they are dropped
    // without a log line or an error.
    void ShowLeaderboardUI() override {}
    void ReportScore(const std::string&, int64_t) override {}
    void ShowAchievmentsUI() override {}
    void ReportAchievementsUI(const std::string&, double) override {}
    void ShareTextWithURL(const std::string& title, const std::string& msg, const std::string& url) override;
    void ShareTextWithURLByPackage(const std::string& title, const std::string& msg, const std::string& url,
                                   const std::string& package) override;
    void OpenMarketRatePage() override;
    void OpenMarketDownloadPage(const std::string& identifyer) override;
    void ShareImage(const std::string& title, const std::string& path) override;
    void RecommandApp(const std::string& AppId) override;
    std::string GetMarketDetailPageURL() override;
    // A fixed answer: it does not tell whether a particular app, such as the target of
    // ShareTextWithURLByPackage, is installed.
    bool supportShare2Social() override { return true; }
    // Notifications are accepted and dropped, so a caller must not count on a reminder having been
    // scheduled.
    void NotificationMessage(const std::string&, const std::string&, engine::DateTime) override {}
    void CleanNotification() override {}

  private:
    // Looked up on first use and kept.
    platform::JavaObject Activity();
    platform::JavaObject m_Activity;
    platform::JavaObject m_ShareClass;
    platform::JavaObject m_MarketClass;
};

// Stands in where there is no platform: apart from the two market page calls, its methods do
// nothing or give a fixed answer, so callers need no null check or platform test of their own.
class DefauleSocialAdapter : public AbstractSDKAdapter, public ISocialAdapter {
  public:
    void ShowLeaderboardUI() override {}
    void ReportScore(const std::string&, int64_t) override {}
    void ShowAchievmentsUI() override {}
    void ReportAchievementsUI(const std::string&, double) override {}
    void ShareTextWithURL(const std::string&, const std::string&, const std::string&) override {}
    void ShareTextWithURLByPackage(const std::string&, const std::string&, const std::string&,
                                   const std::string&) override {}
    void OpenMarketRatePage() override;
    void OpenMarketDownloadPage(const std::string&) override;
    void ShareImage(const std::string&, const std::string&) override {}
    void RecommandApp(const std::string&) override {}
    // An empty string means that there is no page; check for it before putting the URL into a
    // share text.
    std::string GetMarketDetailPageURL() override { return ""; }
    // False is how a caller learns that shares have no effect here, since the empty share methods
    // cannot report it.
    bool supportShare2Social() override { return false; }
    void NotificationMessage(const std::string&, const std::string&, engine::DateTime) override {}
    void CleanNotification() override {}
};

}  // namespace Velorn
