// The scenes of the two wipe games, registered under their small-game scene names.
#pragma once

namespace Halvane::Game {

void RegisterWipePhoneScene();
void RegisterPhotoScene();

}  // namespace Halvane::Game
