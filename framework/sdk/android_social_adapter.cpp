#include "framework/sdk/android_social_adapter.h"

#include "engine/io/application.h"
#include "framework/core/string_format.h"
#include "platform/android/android_share.h"

namespace Velorn {
namespace {

std::string MarketPage(const std::string& identifier) {
    return Format("market://details?id={0}", identifier);
}

std::string SharedText(const std::string& msg, const std::string& url) {
    return msg + "\n" + url;
}

}  // namespace

void AndroidSocialAdapter::OpenMarketRatePage() {
    engine::Application::OpenURL(GetMarketDetailPageURL());
}

std::string AndroidSocialAdapter::GetMarketDetailPageURL() {
    return MarketPage(engine::Application::identifier());
}

void AndroidSocialAdapter::OpenMarketDownloadPage(const std::string& identifyer) {
    engine::Application::OpenURL(MarketPage(identifyer));
}

void AndroidSocialAdapter::ShareTextWithURL(const std::string& title, const std::string& msg,
                                            const std::string& url) {
    platform::AndroidIntent intent;
    intent.action = platform::AndroidIntent::ACTION_SEND;
    intent.type = "text/plain";
    intent.extras = {{platform::AndroidIntent::EXTRA_SUBJECT, title},
                     {platform::AndroidIntent::EXTRA_TEXT, SharedText(msg, url)}};
    platform::AndroidShare::StartChooser(intent, title);
}

void AndroidSocialAdapter::ShareTextWithURLByPackage(const std::string& title, const std::string& msg,
                                                     const std::string& url, const std::string& package) {
    platform::AndroidShare::shareText(title, SharedText(msg, url), package);
}

void AndroidSocialAdapter::ShareImage(const std::string& title, const std::string& path) {
    platform::AndroidShare::sharePicture(title, path);
}

void AndroidSocialAdapter::RecommandApp(const std::string& AppId) {
    platform::AndroidShare::openMarket(AppId);
}

}  // namespace Velorn
