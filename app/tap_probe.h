// What a tap at a screen point would reach, asked the way each reader of taps decides it, without
// touching any pointer state: the UI event system (its press and release), a guide that holds the
// screen and lets taps through to one node by its own hit test, and the world's small games, which
// read the touch themselves (through 2D shapes at the point, 3D shapes along the main camera's
// ray, or anywhere). Answers for the moment of the call.
#pragma once
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace app {

struct TapReach {
    // The topmost object the raycast hits there (nullptr: the tap reaches no canvas).
    engine::GameObject* hit = nullptr;
    // The object that would receive the click (nullptr: the press and the click part ways, or no
    // object there handles a click).
    engine::GameObject* clicked = nullptr;
    // The node a guide holding the screen passes the tap to (nullptr: none).
    engine::GameObject* guided = nullptr;
    // The object of the world shape the tap meets: the first 2D shape holding the point, else the
    // first 3D shape along the main camera's ray (nullptr: none).
    engine::GameObject* world = nullptr;
    // A loaded game takes the touch wherever it lands.
    bool readAnywhere = false;

    bool reachesSomething() const { return hit || guided || world || readAnywhere; }
};

TapReach ProbeTap(engine::Vector2 screenPoint);
// The same for the canvases and the guide only (`world` and `readAnywhere` left unasked).
TapReach ProbeUiTap(engine::Vector2 screenPoint);

// Points spread over a screen rectangle: its middle first, then a grid that reaches close to its
// edges, so that a sliver left in sight or within reach is found.
std::vector<engine::Vector2> SamplePoints(const engine::Rect& area);

}  // namespace app
