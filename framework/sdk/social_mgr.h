// SocialMgr: the store and social-network pages of the platform's social adapter. No adapter is
// set until the SDK start-up has network; pages asked for before that are not opened.
#pragma once
#include "framework/core/singleton.h"

namespace Velorn {

class SocialMgr : public TSingleton<SocialMgr> {
  public:
    // Opens this app's store page for rating, then records that the rating was shown.
    void OpenMarketRatePage();
    // Stores -1 under "record_rate_1202", saves the preferences and sends "OpenMarketRatePage".
    void RecordShowRatePanel();
};

}  // namespace Velorn
