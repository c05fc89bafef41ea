// What a person would see on the screen, as text: the visible canvas content grouped by panel (each
// root canvas or canvas with its own sorting), the top panel first, with its texts and its numbered
// buttons and toggles in hierarchy order. Only a widget that a tap would reach (as the UI event
// system hit-tests it) gets a number; one that is covered or takes no taps shows as "[-]" with the
// reason, and a panel that covers it shows even when it holds no text. A guide that holds the screen
// and lets taps through to one node makes that node reachable, and says so as a line of its own.
// What a person cannot see is left out, as the screen picture leaves it out: a text or widget wholly
// behind opaque images drawn above it, and objects on a layer the canvas's camera does not show.
// Taken fresh at each call.
#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Scene;
}

namespace app {

struct ViewTarget {
    std::string label;
    // Where a tap on it lands (screen pixels, origin at the bottom left).
    engine::Vector2 screenPoint;
};

struct ScreenCover {
    engine::Rect area;
    const engine::Scene* scene = nullptr;
};

struct CanvasSnapshot {
    std::string text;
    // What `tap N` taps, N from 1.
    std::vector<ViewTarget> targets;
    // What a guide holding the screen waits for, one line each, naming the number that taps it; the
    // console shows them above everything, as the guide is on top.
    std::vector<std::string> guide;
    // The screen areas opaque images cover, each with the scene of its canvas: what lies under them
    // in the world of another scene is out of sight (a scene's own canvas draws parts of its world).
    std::vector<ScreenCover> opaque;
};

CanvasSnapshot CaptureCanvas();

}  // namespace app
