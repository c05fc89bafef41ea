/*
 * Gathers the registration calls of the small games into one function, so the start-up needs a
 * single call.
 */
#include "game/levels/smallgames/small_game_scenes.h"

namespace Halvane::Game {

void RegisterSmallGameScenes() {
    RegisterGuessAppNameScene();
    RegisterUnlockGesturesScene();
    RegisterAppOrderScene();
    RegisterCloseClockScene();
    RegisterClassificationScene();
    RegisterDeleteMessageScene();
    RegisterSortingBallScene();
    RegisterClacPriceScene();
}

}  // namespace Halvane::Game
