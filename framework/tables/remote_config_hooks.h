// The calls of the remote configuration into services set up later (analytics, social network),
// filled by those services when they start; until then a call does nothing.
//  - checkRemoteConfig: the analytics hub asks its adapters to check their remote configuration
//    again (DataAnalysisMgr.CheckRemoteConfig).
//  - openMarketDownloadPage: the social manager opens the store page of the application with that
//    package identifier (SocialMgr.OpenMarketDownloadPage).
#pragma once
#include <functional>
#include <string>

namespace Velorn {

class RemoteConfigHooks {
  public:
    static inline std::function<void()> checkRemoteConfig;
    static inline std::function<void(const std::string& identifyer)> openMarketDownloadPage;

    static void CheckRemoteConfig() {
        if (checkRemoteConfig) checkRemoteConfig();
    }
    static void OpenMarketDownloadPage(const std::string& identifyer) {
        if (openMarketDownloadPage) openMarketDownloadPage(identifyer);
    }
};

}  // namespace Velorn
