/*
 * Builds page addresses from a site setting and a fixed path, and hands them to the system to
 * open. Each page's site goes through SecureSite, and an empty result is passed on unchanged up to
 * Open, which logs it and stops.
 */
#include "game/shell/ui/policy_pages.h"

#include <cctype>

#include "engine/io/application.h"
#include "framework/resources/config/deploy_settings.h"
#include "framework/core/log/log.h"

namespace Halvane::Game {

namespace {
constexpr std::string_view kHttps = "https://";
constexpr std::string_view kHttp = "http://";
constexpr const char* kGamePages = "/om.Wendrix.game";

// The prefix must be given in lower case, because only the text is lowered.
bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        // The cast is needed because tolower is undefined for negative char values.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

std::string PageOf(const char* setting, const std::string& path) {
    std::string site = PolicyPages::SecureSite(Velorn::DeploySettings::Get(setting));
    // An empty site must not get the path, or Open would no longer recognise it as unset.
    return site.empty() ? site : site + path;
}
}  // namespace

std::string PolicyPages::SecureSite(const std::string& site) {
    std::string host;
    if (StartsWithNoCase(site, kHttps)) {
        host = site.substr(kHttps.size());
    } else if (StartsWithNoCase(site, kHttp)) {
        host = site.substr(kHttp.size());
    } else if (site.find("://") != std::string::npos) {
        Velorn::Log::e("Policy site refused: only https addresses are opened");
        return {};
    } else {
        host = site;
    }
    // The paths begin with "/", so "host//" loses both slashes to avoid doubling them. A site of
    // only a scheme or slashes ends up empty and gives "".
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    return host.empty() ? host : std::string(kHttps) + host;
}

std::string PolicyPages::GamePrivacyPolicyUrl() {
    return PageOf(GameWebSite, "/policy.html");
}

std::string PolicyPages::UserAgreementUrl() {
    return PageOf(PolicyWebSite, std::string(kGamePages) + "/user_agreement.html");
}

std::string PolicyPages::PrivacyPolicyUrl() {
    return PageOf(PolicyWebSite, std::string(kGamePages) + "/privacy_policy.html");
}

std::string PolicyPages::SupportEmail() {
    return Velorn::DeploySettings::Get(SupportEmailSetting);
}

void PolicyPages::Open(const std::string& url) {
    if (url.empty()) {
        Velorn::Log::w("Policy page not opened: its site is not set");
        return;
    }
    engine::Application::OpenURL(url);
}

}  // namespace Halvane::Game
