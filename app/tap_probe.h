// What a tap at a screen point would reach, asked of the UI event system the way its press and
// release decide it, without touching any pointer state. Answers for the moment of the call.
#pragma once
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace app {

struct TapReach {
    // The topmost object the raycast hits there (nullptr: the tap reaches nothing).
    engine::GameObject* hit = nullptr;
    // The object that would receive the click (nullptr: the press and the click part ways, or no
    // object there handles a click).
    engine::GameObject* clicked = nullptr;
};

TapReach ProbeTap(engine::Vector2 screenPoint);

}  // namespace app
