// The frame loop: the only loop of the program. One frame runs, in this order:
//   1. the clocks advance (Time),
//   2. scene loads and unloads asked for since the last frame,
//   3. actions posted to the main-thread queue,
//   4. input: touches, keys and the user-interface events they cause,
//   5. Start of every component not yet started, then the physics steps due (once per step of
//      Time::fixedDeltaTime: FixedUpdate of every component, then the 2D physics world's step and
//      its contact and trigger messages), then Update of every component,
//   6. delayed and repeating invocations that are due, then routines whose wait is over,
//   7. tweens,
//   8. LateUpdate of every component,
//   9. presentation (canvas layout, the front end's view),
//  10. routines waiting for the end of the frame,
//  11. destruction of what was destroyed during the frame.
// Steps 4, 7 and 9 belong to other parts of the engine, which plug in a handler.
#pragma once
#include <functional>

namespace engine {

enum class FramePhase { Input, Tween, Present };

class Engine {
  public:
    // One frame of `dt` seconds on the virtual clock (tests, --fast).
    static void Step(float dt = 1.0f / 60.0f);
    static void StepFrames(int frames, float dt = 1.0f / 60.0f);
    // Frames of `dt` until at least `seconds` of unscaled time have passed.
    static void StepSeconds(float seconds, float dt = 1.0f / 60.0f);
    // One frame on the real clock: its length is the time since the previous frame; sleeps first
    // when the target frame rate asks for it.
    static void StepRealtime();

    static void SetPhaseHandler(FramePhase phase, std::function<void()> handler);

    // Application notifications, delivered at once to every active and enabled component.
    static void NotifyFocus(bool hasFocus);
    static void NotifyPause(bool paused);
    // Quit: every component hears OnApplicationQuit, then every object is destroyed.
    static void Shutdown();

    // Test support: a fresh, empty world on the virtual clock at time 0.
    static void ResetWorld();

  private:
    static void RunFrame(double dt, double realDt);
};

}  // namespace engine
