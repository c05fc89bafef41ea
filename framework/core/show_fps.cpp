/*
 * Averages the frame rate over spans just longer than f_UpdateInterval.
 */
#include "framework/core/show_fps.h"

#include "engine/core/time.h"

namespace Velorn {

void ShowFps::Start() {
    f_LastInterval = engine::Time::realtimeSinceStartup();
    i_Frames = 0;
    myStyle = GuiTextStyle{36, engine::Color::black()};
}

void ShowFps::Update() {
    ++i_Frames;
    float now = engine::Time::realtimeSinceStartup();
    if (now > f_LastInterval + f_UpdateInterval) {
        // Dividing by the time really elapsed absorbs any overshoot: 30 frames in 0.6 s give 50.
        f_Fps = static_cast<float>(i_Frames) / (now - f_LastInterval);
        i_Frames = 0;
        f_LastInterval = now;
    }
}

}  // namespace Velorn
