// The HUD of the wooden-block scene as a builder: its own canvas and camera over the board.
#pragma once

class WoodMainPanel;

namespace Halvane::Game {

WoodMainPanel* BuildWoodMainPanel();

}  // namespace Halvane::Game
