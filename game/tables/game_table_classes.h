// Registers the game's table classes by their full names, so that the A/B configuration can name
// a table class in its text. Called once by the start-up.
#pragma once

namespace Halvane::Game {

void RegisterGameTableClasses();

}  // namespace Halvane::Game
