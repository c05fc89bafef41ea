/*
 * Start opens a measuring window, Update passes its state to the shared rate helper on every
 * frame, and OnGUI prints f_Fps.
 */
#include "game/shell/dormant/debug/game_show_fps.h"

#include "engine/core/time.h"
#include "engine/io/application.h"
#include "framework/core/dormant/modules/show_fps.h"
#include "framework/core/format/string_format.h"
#include "game/shell/dormant/debug/debug_tools.h"

namespace Halvane::Game {

void ShowFPS::Start() {
    if (!DebugTools::Active()) {
        enabled(false);
        return;
    }
    // This applies to the whole application, and only when debug tools are active.
    engine::Application::targetFrameRate(60);
    // Time and frame count restart together, so time before Start is not measured.
    f_LastInterval = engine::Time::realtimeSinceStartup();
    i_Frames = 0;
    myStyle = {36, engine::Color::white()};
}

void ShowFPS::Update() {
    Velorn::MeasureFrameRate(engine::Time::realtimeSinceStartup(), f_UpdateInterval, f_LastInterval, i_Frames,
                             f_Fps);
}

void ShowFPS::OnGUI() {
    if (!isActiveAndEnabled()) return;
    // On a 1920 by 1080 screen the label starts at (1720, 1044).
    engine::GUI::Label(engine::Rect(static_cast<float>(engine::Screen::width() - 200),
                                    static_cast<float>(engine::Screen::height() - 36), 200, 200),
                       "FPS:" + Velorn::ToText(f_Fps, "f2"), myStyle);
}

}  // namespace Halvane::Game
