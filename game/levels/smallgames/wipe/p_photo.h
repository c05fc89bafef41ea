// PPhoto: the photo scene's wipe, the wipe of the phone unchanged.
#pragma once
#include "game/levels/smallgames/wipe/wipe_phone.h"

namespace Halvane::Game {

class PPhoto : public WipePhone {};

}  // namespace Halvane::Game
