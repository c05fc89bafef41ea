// The kinds of reward an ad grants.
#pragma once
#include <string_view>

namespace Halvane::Game {

enum class AdType : int {
    PowerUp = 0,
    SummonGiant = 1,
    SummonReinforcements = 2,
    Supply = 3,
    SummonPowerUp = 4,
    AutoDoubleSummon = 5,
    DoubleIncome = 6,
    InstantCoin = 7,
};

std::string_view EnumName(AdType type);

}  // namespace Halvane::Game
