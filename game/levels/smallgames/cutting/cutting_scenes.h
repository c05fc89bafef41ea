// The scenes of the two cutting games, registered under their small-game scene names.
#pragma once

namespace Halvane::Game {

void RegisterCuttingSushiScene();
void RegisterFlyCuttersScene();

}  // namespace Halvane::Game
