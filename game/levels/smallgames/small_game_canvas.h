// The camera and canvas of a canvas small game's scene: drawn below every panel, shown by a camera
// of its own, given to the scene's manager as its Canvas and CanvasCamera.
#pragma once
#include "engine/core/game_object.h"
#include "game/levels/small_game_mgr_base.h"

namespace Halvane::Game {

// The canvas object, a root of the scene being built.
engine::GameObject* BuildSmallGameCanvas(SmallGameMgrBase* mgr);

}  // namespace Halvane::Game
