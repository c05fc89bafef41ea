// AndroidSocialAdapter: the social services on Android: the store pages ("market://details?id=")
// through the engine's open-URL, text shares through the system share sheet or the maker's share
// helper for one app package, image shares and app recommendations through the maker's helpers.
// No leaderboard, achievements or notifications. Made by the social manager's start; main thread.
#pragma once
#include "framework/sdk/i_social_adapter.h"

namespace Velorn {

class AndroidSocialAdapter : public AbstractSocialAdapter {
  public:
    bool supportShare2Social() override { return true; }
    void OpenMarketRatePage() override;
    // "market://details?id=" and the application identifier.
    std::string GetMarketDetailPageURL() override;
    void OpenMarketDownloadPage(const std::string& identifyer) override;
    // Title as the subject and the sheet's title; the text is msg, a line feed and url.
    void ShareTextWithURL(const std::string& title, const std::string& msg, const std::string& url) override;
    void ShareTextWithURLByPackage(const std::string& title, const std::string& msg, const std::string& url,
                                   const std::string& package) override;
    void ShareImage(const std::string& title, const std::string& path) override;
    void RecommandApp(const std::string& AppId) override;
};

}  // namespace Velorn
