/*
 * Carries out sharing and store requests, on Android through the Java bridge. Text can go through
 * the system's chooser or, by a Java helper class, to a named package; pictures use the same
 * helper. Store pages are opened either by address or by a second helper. The default adapter
 * opens nothing and only tells SocialMgr that the rate panel was asked for.
 */
#include "framework/sdk/social_adapter.h"

#include "engine/io/application.h"
#include "framework/core/string_format.h"
#include "framework/sdk/social_mgr.h"
#include "platform/android/app_java_classes.h"

namespace Velorn {
namespace {

using platform::JavaBridge;
namespace C = platform::AppJavaClasses;

std::string MarketPage(const std::string& id) {
    return Format("market://details?id={0}", id);
}

}  // namespace

// Fetched at the first need and then kept, so later calls return the same object without asking
// the bridge.
platform::JavaObject AndroidSocialAdapter::Activity() {
    if (!m_Activity) m_Activity = JavaBridge::CurrentActivity();
    return m_Activity;
}

// Builds a plain-text send intent. The title serves twice, as the subject and as the heading of
// the chooser, and the address follows the message on a line of its own.
void AndroidSocialAdapter::ShareTextWithURL(const std::string& title, const std::string& msg,
                                            const std::string& url) {
    platform::JavaObject intent = JavaBridge::NewObject(C::Intent);
    JavaBridge::Call(intent, "setAction", {std::string("android.intent.action.SEND")});
    JavaBridge::Call(intent, "setType", {std::string("text/plain")});
    JavaBridge::Call(intent, "putExtra", {std::string("android.intent.extra.SUBJECT"), title});
    JavaBridge::Call(intent, "putExtra", {std::string("android.intent.extra.TEXT"), msg + "\n" + url});
    // The chooser is an intent wrapped around the first one, and it is this one that must be
    // started for the player to pick an app.
    platform::JavaValue chooser = JavaBridge::CallStatic(C::Intent, "createChooser", {intent, title});
    JavaBridge::Call(Activity(), "startActivity", {chooser});
}

void AndroidSocialAdapter::ShareTextWithURLByPackage(const std::string& title, const std::string& msg,
                                                     const std::string& url, const std::string& package) {
    // The class is looked up once and shared with ShareImage, whichever of the two runs first.
    if (!m_ShareClass) m_ShareClass = JavaBridge::FindClass(C::AndroidShare);
    JavaBridge::CallStatic(C::AndroidShare, "shareText", {Activity(), title, msg + "\n" + url, package});
}

void AndroidSocialAdapter::ShareImage(const std::string& title, const std::string& path) {
    if (!m_ShareClass) m_ShareClass = JavaBridge::FindClass(C::AndroidShare);
    JavaBridge::CallStatic(C::AndroidShare, "sharePicture", {Activity(), title, path});
}

void AndroidSocialAdapter::RecommandApp(const std::string& AppId) {
    if (!m_MarketClass) m_MarketClass = JavaBridge::FindClass(C::MarketHelper);
    JavaBridge::CallStatic(C::MarketHelper, "openMarket", {Activity(), AppId});
}

void AndroidSocialAdapter::OpenMarketRatePage() {
    engine::Application::OpenURL(GetMarketDetailPageURL());
}

void AndroidSocialAdapter::OpenMarketDownloadPage(const std::string& identifyer) {
    engine::Application::OpenURL(MarketPage(identifyer));
}

// The page of the running app itself, found by its own identifier.
std::string AndroidSocialAdapter::GetMarketDetailPageURL() {
    return MarketPage(engine::Application::identifier());
}

void DefauleSocialAdapter::OpenMarketRatePage() {
    SocialMgr::S()->RecordShowRatePanel();
}

// The identifier is ignored: both store requests end in the same record.
void DefauleSocialAdapter::OpenMarketDownloadPage(const std::string&) {
    SocialMgr::S()->RecordShowRatePanel();
}

}  // namespace Velorn
