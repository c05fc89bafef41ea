// The hand-off from the ad placement table to the ad manager: after the table was refilled from a
// downloaded copy, the ad manager rebuilds its placements from it (AdsMgr.ReInitAllAdData). The ad
// manager fills the hook when it is set up; until then a refill changes only the table.
#pragma once
#include <functional>

namespace Velorn {

class AdsHooks {
  public:
    static inline std::function<void()> reInitAllAdData;
    static void ReInitAllAdData() {
        if (reInitAllAdData) reInitAllAdData();
    }
};

}  // namespace Velorn
