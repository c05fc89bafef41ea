// DoWuxMisionMgr: draws the mode's variable rewards (the chest's coins, the hourglass cuts in
// minutes) from the woodgame table. Stateless; a missing row pays nothing and says so in the log.
#pragma once
#include <string>

#include "framework/core/singleton.h"

namespace Halvane::Game {

class DoWuxMisionMgr : public Velorn::TSingleton<DoWuxMisionMgr> {
  public:
    // Coins of one chest.
    int GetCash();
    // Minutes of the free hourglass cut.
    int GetHg_Ad_f();
    // Minutes of the hourglass cut paid by an ad.
    int GetHg_Ad();
    int GetHg_f();

  private:
    static int Draw(const std::string& itemType);
};

}  // namespace Halvane::Game
