// What the level road after a chat level registers before the first frame: the templates of the
// level map, the small-game panel and the success panel, the small-game scenes, and the small-game
// side of the chat mode's hooks.
#pragma once

namespace Halvane::Game {

void RegisterLevelRoadContent();

}  // namespace Halvane::Game
