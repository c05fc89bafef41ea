// The templates of the wooden-block mode's panels (lose, hourglass, chest, end and the map
// editor), each at the path of its registration.
#pragma once

namespace Halvane::Game {

void RegisterWoodPanelTemplates();

}  // namespace Halvane::Game
