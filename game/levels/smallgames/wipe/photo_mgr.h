// PhotoMgr: the manager of the photo scene; it shows the variant the schedule picks, and its start
// is the base's. The wipe takes the finger from the scene's first frame.
#pragma once
#include "game/levels/small_game_mgr_base.h"

namespace Halvane::Game {

class PhotoMgr : public SmallGameMgrBase {};

}  // namespace Halvane::Game
