// Tags: the scene-object tags the small games compare against.
#pragma once

namespace Halvane::Game {

struct Tags {
    static constexpr const char* Obstacle = "Obstacle";
    static constexpr const char* Grid = "Grid";
    static constexpr const char* TheKeys = "TheKeys";
    static constexpr const char* PullThePinBottle = "PullThePinBottle";
};

}  // namespace Halvane::Game
