#include "framework/sdk/dormant/defaule_social_adapter.h"

#include "framework/sdk/social_mgr.h"

namespace Velorn {

void DefauleSocialAdapter::OpenMarketRatePage() {
    SocialMgr::S()->RecordShowRatePanel();
}

void DefauleSocialAdapter::OpenMarketDownloadPage(const std::string& identifyer) {
    SocialMgr::S()->RecordShowRatePanel();
}

}  // namespace Velorn
