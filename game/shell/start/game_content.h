// What the game registers with the engine before the first frame: its scenes and templates, and
// the framework's templates.
#pragma once
#include <string>

namespace Halvane::Game {

void RegisterGameContent();
// The scene the program starts in; it holds the loader object.
const std::string& FirstSceneName();

}  // namespace Halvane::Game
