// PullThePin_SceneMgr: the manager of the pull-the-pin scene; it shows the variant the schedule
// picks, and its start is the base's. The game's pieces act from the scene's first frame.
#pragma once
#include "game/levels/small_game_mgr_base.h"

namespace Halvane::Game {

class PullThePin_SceneMgr : public SmallGameMgrBase {};

// Registers the scene under its name, with its layers.
void RegisterPullThePinScene();
// The game's levels (the scene's variants), 0 and 1, built under `root`; nullptr for another index.
engine::GameObject* BuildPullThePinLevel(int index, engine::GameObject* root);
inline constexpr int kPullThePinLevels = 2;

}  // namespace Halvane::Game
