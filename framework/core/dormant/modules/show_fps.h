// ShowFps: a frame-rate meter a developer can drop into a scene. It measures over intervals of
// real time and draws nothing; fps() is the last measured rate.
#pragma once
#include "engine/core/math.h"
#include "framework/core/singletons/singleton.h"

namespace Velorn {

// The look of an on-screen text.
struct GuiTextStyle {
    int fontSize = 0;
    engine::Color textColor = engine::Color::black();
};

// One frame of a rate measured over intervals of real time: counts the frame in `frames` and, once
// `now` is more than `interval` past `lastInterval`, sets `fps` and starts the next interval.
void MeasureFrameRate(float now, float interval, float& lastInterval, int& frames, float& fps);

class ShowFps : public TMonoSingleton<ShowFps> {
  public:
    float f_UpdateInterval = 0.5f;
    GuiTextStyle myStyle;
    int m_HighQuaRate = 0;
    int m_LowQuaRate = 0;
    int m_QuaTag = 1;

    int fps() const { return static_cast<int>(f_Fps); }

  protected:
    void Start() override;
    void Update() override;

  private:
    float f_LastInterval = 0;
    int i_Frames = 0;
    float f_Fps = 0;
};

}  // namespace Velorn
