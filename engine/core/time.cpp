/*
 * Moves the shared static clocks forward once per frame and puts them back to their starting
 * values.
 */
#include "engine/core/time.h"

namespace engine {

void Time::BeginFrame(double dt, double realDt) {
    if (dt < 0) dt = 0;
    s_unscaledDeltaTime = static_cast<float>(dt);
    // With dt 0.02 and a scale of 0.5 the game clock gains 0.01, the unscaled one 0.02.
    s_deltaTime = static_cast<float>(dt * s_timeScale);
    s_unscaledTime += dt;
    s_time += dt * s_timeScale;
    s_realtime += realDt < 0 ? 0 : realDt;
    ++s_frameCount;
}

void Time::Reset() {
    s_time = s_unscaledTime = s_realtime = 0;
    s_deltaTime = s_unscaledDeltaTime = 0;
    s_timeScale = 1;
    s_frameCount = 0;
    s_fixedTime = 0;
    s_fixedDeltaTime = 0.02f;
    s_inFixedStep = false;
}

}  // namespace engine
