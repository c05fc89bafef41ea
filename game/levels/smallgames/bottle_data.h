// The ball colours of the sorting-balls game and a bottle's starting contents.
#pragma once
#include <vector>

namespace Halvane::Game {

enum class BallType : int { Empty = 0, Red = 1, Green = 2, Yellow = 3, Blue = 4 };

struct BottleData {
    // From the bottom up; Empty entries make no ball.
    std::vector<BallType> Balls;
};

}  // namespace Halvane::Game
