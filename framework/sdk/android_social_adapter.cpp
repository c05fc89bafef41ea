/*
 * Turns each social request into either a store URL opened by the engine or a Java call on the
 * current activity. The two text shares build their body with SharedText, and both store pages
 * take their address from MarketPage. Calls that need an Android context go through Activity(),
 * which fetches it once.
 */
#include "framework/sdk/android_social_adapter.h"

#include "engine/io/application.h"
#include "framework/core/format/string_format.h"

namespace Velorn {

using platform::JavaBridge;
using platform::JavaObject;

namespace {

std::string MarketPage(const std::string& identifier) {
    return Format("market://details?id={0}", identifier);
}

// The line feed is added unconditionally, so "hi" with an empty url becomes "hi" followed by an
// empty line.
std::string SharedText(const std::string& msg, const std::string& url) {
    return msg + "\n" + url;
}

}  // namespace

const JavaObject& AndroidSocialAdapter::Activity() {
    // An empty handle is not kept as an answer: the next call asks the bridge again.
    if (!m_Activity) m_Activity = JavaBridge::CurrentActivity();
    return m_Activity;
}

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
    JavaObject intent = JavaBridge::NewObject(IntentClass);
    JavaBridge::Call(intent, "setAction", {std::string(ACTION_SEND)});
    JavaBridge::Call(intent, "setType", {std::string("text/plain")});
    JavaBridge::Call(intent, "putExtra", {std::string(EXTRA_SUBJECT), title});
    JavaBridge::Call(intent, "putExtra", {std::string(EXTRA_TEXT), SharedText(msg, url)});
    // createChooser wraps the intent in a second one, so the action, type and extras have to be
    // set before this; the activity starts the wrapper, not the original intent.
    JavaObject chooser =
        JavaBridge::AsObject(JavaBridge::CallStatic(IntentClass, "createChooser", {intent, title}));
    JavaBridge::Call(Activity(), "startActivity", {chooser});
}

void AndroidSocialAdapter::ShareTextWithURLByPackage(const std::string& title, const std::string& msg,
                                                     const std::string& url, const std::string& package) {
    // The package is named here, so no chooser is built; the helper receives the same joined text
    // as the share sheet.
    JavaBridge::CallStatic(ShareHelperClass, "shareText", {Activity(), title, SharedText(msg, url), package});
}

void AndroidSocialAdapter::ShareImage(const std::string& title, const std::string& path) {
    JavaBridge::CallStatic(ShareHelperClass, "sharePicture", {Activity(), title, path});
}

void AndroidSocialAdapter::RecommandApp(const std::string& AppId) {
    JavaBridge::CallStatic(MarketHelperClass, "openMarket", {Activity(), AppId});
}

}  // namespace Velorn
