// TouchGestures: the stand-in of the touch-gesture package: the record of one touch as the package
// describes it, and the package's touch-start notice. No front end raises gestures yet; code that
// listens for them subscribes here, and a test raises them.
#pragma once
#include "engine/core/delegate.h"
#include "engine/core/math.h"

namespace engine {

struct Gesture {
    int fingerIndex = 0;
    Vector2 position;
    Vector2 startPosition;
    Vector2 deltaPosition;
    // Seconds since the touch began.
    float actionTime = 0;
    // The touch began over a user-interface element.
    bool isOverGui = false;
};

class TouchGestures {
  public:
    using Notice = Event<void(const Gesture&)>;
    // Emptied by a test reset.
    static Notice& On_TouchStart();
};

}  // namespace engine
