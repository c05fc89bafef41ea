// ShowFPS: the on-screen frame-rate label a template may carry: the rate measured over intervals
// of real time, drawn in the bottom-right corner of the GUI pass. Acts only while debug tools are
// active (DebugTools). A scene component.
#pragma once
#include "engine/core/component.h"
#include "engine/ui/gui.h"

namespace Halvane::Game {

class ShowFPS : public engine::Component {
  public:
    float f_UpdateInterval = 0.5f;
    float f_LastInterval = 0;
    int i_Frames = 0;
    float f_Fps = 0;
    engine::GUIStyle myStyle;

    // One GUI pass: "FPS:" and the last rate with two decimals.
    void OnGUI();

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace Halvane::Game
