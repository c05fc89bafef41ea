// ISocialAdapter: the platform social services as the social manager forwards to them: leaderboard
// and achievements, text and image shares, the store pages, app recommendation and notifications.
// The first two members are those every SDK adapter has: the adapter starts in InitWithConfig with
// the whole SDK configuration and its own section (none here).
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/date_time.h"

namespace Velorn {

class SDKConfig;
class SDKAdapterConfig;

class ISocialAdapter {
  public:
    virtual ~ISocialAdapter() = default;

    virtual int GetPriorityScore() = 0;
    // True when the adapter is ready.
    virtual bool InitWithConfig(SDKConfig* config, SDKAdapterConfig* adapterConfig) = 0;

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

// What the platform adapters share: the section kept from the start (none for these), a start
// that answers DoAdapterInit, and no-ops for what a platform does not offer.
class AbstractSocialAdapter : public ISocialAdapter {
  public:
    int GetPriorityScore() override { return 0; }
    bool InitWithConfig(SDKConfig* config, SDKAdapterConfig* adapterConfig) override {
        m_AdapterConfig = adapterConfig;
        return DoAdapterInit(config, adapterConfig);
    }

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

  protected:
    virtual bool DoAdapterInit(SDKConfig* config, SDKAdapterConfig* adapterConfig) { return true; }

    SDKAdapterConfig* m_AdapterConfig = nullptr;
};

}  // namespace Velorn
