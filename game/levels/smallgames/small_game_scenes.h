// The registrations of the small games that have scenes of their own, each under its scene name.
#pragma once

namespace Halvane::Game {

// Every one of them (the start-up calls it before the stand-in fills in the rest).
void RegisterSmallGameScenes();

void RegisterGuessAppNameScene();
void RegisterUnlockGesturesScene();
void RegisterAppOrderScene();
void RegisterCloseClockScene();
void RegisterClassificationScene();
void RegisterDeleteMessageScene();
void RegisterSortingBallScene();
void RegisterClacPriceScene();

}  // namespace Halvane::Game
