// The frame clocks. Every clock of the program comes from here: the scaled game clock, the
// unscaled clock and the real time since start, each sampled once per frame, plus the frame
// counter. In virtual mode (tests, --fast) the frame loop advances them by a chosen step; in real
// mode by the measured time between frames.
#pragma once
#include <cstdint>

namespace engine {

class Time {
  public:
    static float time() { return static_cast<float>(s_time); }
    static float unscaledTime() { return static_cast<float>(s_unscaledTime); }
    static float realtimeSinceStartup() { return static_cast<float>(s_realtime); }
    static double realtimeSinceStartupAsDouble() { return s_realtime; }
    // Inside a physics step: the step's length.
    static float deltaTime() { return s_inFixedStep ? s_fixedDeltaTime : s_deltaTime; }
    static float unscaledDeltaTime() { return s_unscaledDeltaTime; }
    static int frameCount() { return s_frameCount; }
    static float timeScale() { return s_timeScale; }
    static void timeScale(float scale) { s_timeScale = scale < 0 ? 0 : scale; }
    // Physics steps: every fixedDeltaTime seconds of scaled time (0.02 by default; not below a
    // ten-thousandth); fixedTime is the scaled time of the last step.
    static float fixedDeltaTime() { return s_fixedDeltaTime; }
    static void fixedDeltaTime(float seconds) { s_fixedDeltaTime = seconds < 1e-4f ? 1e-4f : seconds; }
    static float fixedTime() { return static_cast<float>(s_fixedTime); }
    static bool inFixedTimeStep() { return s_inFixedStep; }

    // Frame loop: starts a frame whose unscaled length is `dt` seconds (the real-time clock moves
    // by `realDt`, which differs from dt only when the application was paused in between).
    static void BeginFrame(double dt, double realDt);
    // Moves only the real-time clock (time passing outside frames, as while paused).
    static void AdvanceRealtime(double seconds) { s_realtime += seconds; }
    // Frame loop: the physics steps due this frame, each run by `step` (at most a third of a
    // second of them; a longer frame drops the rest, so that a slow frame does not snowball).
    template <class F>
    static void RunFixedSteps(F&& step) {
        double length = s_fixedDeltaTime;
        if (s_time - s_fixedTime > kMaxFixedCatchUp) s_fixedTime = s_time - kMaxFixedCatchUp;
        while (s_fixedTime + length <= s_time + 1e-9) {
            s_fixedTime += length;
            s_inFixedStep = true;
            step();
            s_inFixedStep = false;
        }
    }
    static void Reset();

  private:
    static inline double s_time = 0, s_unscaledTime = 0, s_realtime = 0;
    static inline float s_deltaTime = 0, s_unscaledDeltaTime = 0, s_timeScale = 1;
    static inline int s_frameCount = 0;
    static constexpr double kMaxFixedCatchUp = 1.0 / 3.0;
    static inline double s_fixedTime = 0;
    static inline float s_fixedDeltaTime = 0.02f;
    static inline bool s_inFixedStep = false;
};

}  // namespace engine
