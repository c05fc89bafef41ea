// What the console knows of the world's small games: which of their shapes a game reads touches
// on, and what each of those shows, in the front end's own words (a bottle's layers of colour, a
// pin that is stuck, a box already linked). One small describer per game where its state needs
// words; the walk over the shapes and their places on the screen are the world view's.
#pragma once
#include <optional>
#include <string>

namespace engine {
class GameObject;
}

namespace app {

struct WorldTarget {
    std::string what;
    // What a person calls it, when not its shape's object's name (a pin, whose shape is on a part).
    std::string name;
    // A thing to steer round rather than to tap: listed by where it lies, not by a point to tap.
    bool obstacle = false;
};

// What the object is, when a loaded game reads touches on its shape; nothing otherwise.
std::optional<WorldTarget> DescribeWorldTarget(engine::GameObject* shapeObject);

// Whether a loaded game takes every touch wherever it lands (a stroke, a cut, a throw, a wipe).
bool GameReadsEveryTouch();

}  // namespace app
