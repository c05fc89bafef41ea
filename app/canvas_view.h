// What a person would see on the screen, as text: the visible canvas content grouped by panel (each
// root canvas or canvas with its own sorting), the top panel first, with its texts and its numbered
// buttons and toggles in hierarchy order. Only a widget that a tap would reach (as the UI event
// system hit-tests it) gets a number; one that is covered or takes no taps shows as "[-]" with the
// reason, and a panel that covers it shows even when it holds no text. What a person cannot see is
// left out, as the screen picture leaves it out: a text or widget wholly behind opaque images drawn
// above it, and objects on a layer the canvas's camera does not show. Taken fresh at each call.
#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace app {

struct ViewTarget {
    std::string label;
    // Where a tap on it lands (screen pixels, origin at the bottom left).
    engine::Vector2 screenPoint;
};

struct CanvasSnapshot {
    std::string text;
    std::vector<ViewTarget> targets;
};

CanvasSnapshot CaptureCanvas();

}  // namespace app
