// The wooden-block mode's scene "WoodGameScene", loaded on top of the game: the board controller
// with its collider on the layer "WoodenGround", the board camera, the HUD, the nine piece anchors,
// the bomb effects, and the templates of the ground tile, the piece, the block view and the bomb.
#pragma once
#include <string>

namespace Halvane::Game {

const std::string& WoodGameSceneName();
// Names the mode's layers and registers the scene.
void RegisterWoodGameScene();

}  // namespace Halvane::Game
