// AndroidSocialAdapter: the social services on Android: the store pages ("market://details?id=")
// through the engine's open-URL; over the Java bridge, text shares through the system share sheet
// or the maker's share helper for one app package, image shares and app recommendations through
// the maker's helpers. No leaderboard, achievements or notifications. A Java exception reaches the
// caller. Made by the social manager's start; main thread only.
#pragma once
#include "framework/sdk/i_social_adapter.h"
#include "platform/android/java_bridge.h"

namespace Velorn {

class AndroidSocialAdapter : public AbstractSocialAdapter {
  public:
    static constexpr const char* IntentClass = "android.content.Intent";
    static constexpr const char* ShareHelperClass = "com.quenby.share.AndroidShare";
    static constexpr const char* MarketHelperClass = "com.quenby.share.MarketHelper";
    // The values of Intent.ACTION_SEND, Intent.EXTRA_SUBJECT and Intent.EXTRA_TEXT.
    static constexpr const char* ACTION_SEND = "android.intent.action.SEND";
    static constexpr const char* EXTRA_SUBJECT = "android.intent.extra.SUBJECT";
    static constexpr const char* EXTRA_TEXT = "android.intent.extra.TEXT";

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

  private:
    // Looked up on first use and kept.
    const platform::JavaObject& Activity();

    platform::JavaObject m_Activity;
};

}  // namespace Velorn
