// The hand-offs from the tables to the parts of the framework that act on a refilled table, filled
// by those parts when they are set up; until then a refill changes only the table.
//  - reInitAllAdData: the ad manager rebuilds its placements from the ad placement table
//    (AdsMgr.ReInitAllAdData), after the table was refilled from a downloaded copy.
//  - reTranslationAll: the on-screen text components translate themselves again
//    (AutoTranslation.ReTranslationAll), after the language table was replaced.
#pragma once
#include <functional>

namespace Velorn {

class TableHooks {
  public:
    static inline std::function<void()> reInitAllAdData;
    static inline std::function<void()> reTranslationAll;

    static void ReInitAllAdData() { Call(reInitAllAdData); }
    static void ReTranslationAll() { Call(reTranslationAll); }

  private:
    static void Call(const std::function<void()>& hook) {
        if (hook) hook();
    }
};

}  // namespace Velorn
