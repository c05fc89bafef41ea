// The plain word a person would use for a colour on the screen, one word each ("red", "grey",
// "brown"), so that the console can say what a world object shows.
#pragma once
#include <string>

#include "engine/core/math.h"

namespace app {

// By hue for a colour that has one, by lightness for white, grey and black; a dark orange is brown.
std::string ColourName(engine::Color colour);

}  // namespace app
