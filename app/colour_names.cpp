#include "app/colour_names.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// Below this saturation a colour reads as white, grey or black.
constexpr float kGreyish = 0.2f;

struct HueBand {
    float below;  // degrees
    const char* name;
};

// From red round the wheel; a band ends where the next begins.
constexpr HueBand kHues[] = {{15, "red"},    {40, "orange"}, {70, "yellow"}, {165, "green"},
                             {195, "cyan"},  {255, "blue"},  {290, "purple"}, {345, "pink"},
                             {361, "red"}};

}  // namespace

std::string ColourName(engine::Color c) {
    const float high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
    const float spread = high - low;
    const float saturation = high > 0 ? spread / high : 0;
    if (saturation < kGreyish) {
        if (high > 0.85f) return "white";
        if (high < 0.2f) return "black";
        return "grey";
    }
    if (high < 0.15f) return "black";
    float hue;
    if (high == c.r) {
        hue = 60 * std::fmod((c.g - c.b) / spread + 6, 6.0f);
    } else if (high == c.g) {
        hue = 60 * ((c.b - c.r) / spread + 2);
    } else {
        hue = 60 * ((c.r - c.g) / spread + 4);
    }
    for (const HueBand& band : kHues) {
        if (hue < band.below) {
            if (band.name == std::string_view("orange") && high < 0.65f) return "brown";
            return band.name;
        }
    }
    return "red";
}

}  // namespace app
