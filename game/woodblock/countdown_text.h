// How the chest countdown reads wherever it is shown: minutes and seconds in two texts, a digit
// below ten led by a zero (the minutes from ten minutes down), "00" and "00" once it has run out.
#pragma once
#include <array>

#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace Halvane::Game {

using CountdownTexts = std::array<engine::Ref<engine::Text>, 2>;

// Nothing when either text is missing.
void ShowCountdown(const CountdownTexts& texts, int seconds);

}  // namespace Halvane::Game
