/*
 * Start opens the first measuring interval and Update passes each frame to MeasureFrameRate.
 */
#include "framework/core/dormant/modules/show_fps.h"

#include "engine/core/time.h"

namespace Velorn {

void ShowFps::Start() {
    f_LastInterval = engine::Time::realtimeSinceStartup();
    i_Frames = 0;
    myStyle = GuiTextStyle{36, engine::Color::black()};
}

void MeasureFrameRate(float now, float interval, float& lastInterval, int& frames, float& fps) {
    ++frames;
    // The divisor is the time really elapsed, not `interval`: 30 frames over 0.6 s give 50,
    // although the interval is 0.5.
    if (now > lastInterval + interval) {
        fps = static_cast<float>(frames) / (now - lastInterval);
        frames = 0;
        lastInterval = now;
    }
}

void ShowFps::Update() {
    MeasureFrameRate(engine::Time::realtimeSinceStartup(), f_UpdateInterval, f_LastInterval, i_Frames, f_Fps);
}

}  // namespace Velorn
