// DefauleSocialAdapter: the social services of a platform without any: the store pages only record
// that the rate prompt is done with; nothing is shared. Not made by this game.
#pragma once
#include "framework/sdk/i_social_adapter.h"

namespace Velorn {

class DefauleSocialAdapter : public AbstractSocialAdapter {
  public:
    bool supportShare2Social() override { return false; }
    void OpenMarketRatePage() override;
    void OpenMarketDownloadPage(const std::string& identifyer) override;
};

}  // namespace Velorn
