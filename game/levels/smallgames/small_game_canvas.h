// The stage every small-game scene is built on: its own camera and a camera-space canvas drawn
// below every panel, with a plain backdrop (or none, where the game's world shows through). The
// game's manager gets the canvas and camera it converts screen points with.
#pragma once
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/ui_camera.h"
#include "game/levels/small_game_mgr_base.h"

namespace Halvane::Game {

struct SmallGameStage {
    engine::GameObject* canvas = nullptr;
    engine::UICamera* camera = nullptr;
};

// Makes the camera ("GameCamera") and canvas ("GameCanvas") of the loading scene.
SmallGameStage BuildSmallGameStage(std::optional<engine::Color> backdrop);
// The same, with both handed to `mgr`; answers the canvas's object.
engine::GameObject* BuildSmallGameCanvas(SmallGameMgrBase* mgr, std::optional<engine::Color> backdrop);

}  // namespace Halvane::Game
