// DoWuxMisionMgr: draws the wooden-block mode's variable rewards (chest coins, hourglass minutes)
// from the woodgame table. A plain singleton without state; a missing row pays nothing.
#pragma once
#include <string>

#include "framework/core/singletons/singleton.h"

namespace Halvane::Game {

class DoWuxMisionMgr : public Velorn::TSingleton<DoWuxMisionMgr> {
  public:
    static constexpr const char* kBox = "Box";
    static constexpr const char* kFreeTime = "FreeTime";
    static constexpr const char* kVideoTime = "VideoTime";

    // Coins of one chest.
    int GetCash();
    // Minutes of the free hourglass cut.
    int GetHg_Ad_f();
    // Minutes of the ad hourglass cut.
    int GetHg_Ad();
    int GetHg_f() { return GetHg_Ad_f(); }

    // Whether the table has the reward's row; a missing one is logged as an error, so that the
    // reward is left out rather than offered as nothing.
    static bool HasReward(const std::string& itemType);

  private:
    // The row's draw; a missing row pays nothing and says so in the log.
    static int Draw(const std::string& itemType);
};

}  // namespace Halvane::Game
