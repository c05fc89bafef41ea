// FrameModules: plugs the engine's user-interface services into the frame loop's phases: input
// (fed events, then the pointer events they cause), tweens, and presentation (root canvases sized
// to the screen, layouts rebuilt). Install once at start-up; Reset returns their state to a fresh
// start (tests).
#pragma once

namespace engine {

class FrameModules {
  public:
    static void Install();
    static void Reset();
};

}  // namespace engine
