// PolicyPages: the game's legal pages and support address, from the deployment settings
// (DeploySettings): "gameWebSite" (the game's own site, which holds the privacy page),
// "policyWebSite" (the publisher's policy site) and "supportEmail". The pages always open over
// HTTPS: a site given as plain HTTP or without a scheme is reached over HTTPS, one with another
// scheme is refused. A page whose site is not set is not opened.
#pragma once
#include <string>

namespace Halvane::Game {

class PolicyPages {
  public:
    static constexpr const char* GameWebSite = "gameWebSite";
    static constexpr const char* PolicyWebSite = "policyWebSite";
    static constexpr const char* SupportEmailSetting = "supportEmail";

    // The game site's "/policy.html"; "" when the site is not set or refused.
    static std::string GamePrivacyPolicyUrl();
    // The publisher site's pages for this game.
    static std::string UserAgreementUrl();
    static std::string PrivacyPolicyUrl();
    static std::string SupportEmail();

    // Hands the address to the device's browser; an empty one is not opened (and said so).
    static void Open(const std::string& url);

    // The site as an HTTPS address without a trailing "/"; "" for an empty or refused site.
    static std::string SecureSite(const std::string& site);
};

}  // namespace Halvane::Game
