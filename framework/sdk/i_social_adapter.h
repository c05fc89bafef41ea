// ISocialAdapter: the platform social services as the social manager forwards to them: leaderboard
// and achievements, text and image shares, the store pages, app recommendation and notifications.
// The platform adapters are SDK adapters as well (AbstractSocialAdapter): they start in
// InitWithConfig with the whole SDK configuration and no section.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/date_time.h"
#include "framework/sdk/abstract_sdk_adapter.h"

namespace Velorn {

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
                                     const engine::DateTime& newDate) = 0;
    virtual void CleanNotification() = 0;
};

// What the platform adapters share: the SDK adapter base's start (DoAdapterInit) and no-ops for
// what a platform does not offer.
class AbstractSocialAdapter : public AbstractSDKAdapter, public ISocialAdapter {
  public:
    void ShowLeaderboardUI() override {}
    void ReportScore(const std::string& leaderboard, int64_t score) override {}
    void ShowAchievmentsUI() override {}
    void ReportAchievementsUI(const std::string& achievementID, double progress) override {}
    void ShareTextWithURL(const std::string& title, const std::string& msg, const std::string& url) override {
    }
    void ShareTextWithURLByPackage(const std::string& title, const std::string& msg, const std::string& url,
                                   const std::string& package) override {}
    void OpenMarketRatePage() override {}
    void OpenMarketDownloadPage(const std::string& identifyer) override {}
    void ShareImage(const std::string& title, const std::string& path) override {}
    void RecommandApp(const std::string& AppId) override {}
    std::string GetMarketDetailPageURL() override { return {}; }
    void NotificationMessage(const std::string& title, const std::string& message,
                             const engine::DateTime& newDate) override {}
    void CleanNotification() override {}
};

}  // namespace Velorn
