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
    static float deltaTime() { return s_deltaTime; }
    static float unscaledDeltaTime() { return s_unscaledDeltaTime; }
    static int frameCount() { return s_frameCount; }
    static float timeScale() { return s_timeScale; }
    static void timeScale(float scale) { s_timeScale = scale < 0 ? 0 : scale; }

    // Frame loop: starts a frame whose unscaled length is `dt` seconds (the real-time clock moves
    // by `realDt`, which differs from dt only when the application was paused in between).
    static void BeginFrame(double dt, double realDt);
    // Moves only the real-time clock (time passing outside frames, as while paused).
    static void AdvanceRealtime(double seconds) { s_realtime += seconds; }
    static void Reset();

  private:
    static inline double s_time = 0, s_unscaledTime = 0, s_realtime = 0;
    static inline float s_deltaTime = 0, s_unscaledDeltaTime = 0, s_timeScale = 1;
    static inline int s_frameCount = 0;
};

}  // namespace engine
