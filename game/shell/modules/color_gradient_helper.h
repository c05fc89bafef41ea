// ColorGradientHelper: a colour picked along a list of colours spaced evenly from 0 to 1.
#pragma once
#include <span>

#include "engine/core/math.h"

namespace Halvane::Game {

class ColorGradientHelper {
  public:
    // The mix of the two neighbours of `percent`; the last colour at 1 or above. An empty list
    // answers transparent black; a single colour answers itself.
    static engine::Color CalcualteColor(std::span<const engine::Color> colors, float percent);
};

}  // namespace Halvane::Game
