// TimeLabel: a text label that counts a number of seconds down (or up) once a second of scaled
// game time and shows it as "mm:ss", "hh:mm" or "d:hh", or through a formatter of its owner.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/ui/text.h"
#include "framework/core/events/run.h"

namespace Velorn {

enum class TimeMode { Normal = 0, CoundDown = 1 };
using TimeFormater = std::function<std::string(int64_t)>;

class TimeLabel : public engine::Component {
  public:
    // Called once when a step leaves a count-down below zero.
    Run<> OnTimeReach;
    TimeFormater CustomFormater;

    bool zeroPretect() const { return m_ZeroPretect; }
    void zeroPretect(bool value) { m_ZeroPretect = value; }
    TimeMode timeMode() const { return m_TimeMode; }
    void timeMode(TimeMode value) { m_TimeMode = value; }
    bool isRunning() const { return m_IsRunning; }
    void isRunning(bool value) { m_IsRunning = value; }
    engine::Text* textLabel() const { return m_TimeLabel.get(); }
    void textLabel(engine::Text* label) { m_TimeLabel = label; }
    int time() const { return m_Time; }

    // Sets the count and shows it at once (a count-down set to 10 shows 9); a new value re-arms
    // OnTimeReach.
    void SetTime(int time);
    // One step: count, show, and report reaching zero.
    void ShowTime();

  protected:
    void Awake() override;

  private:
    engine::Ref<engine::Text> m_TimeLabel;
    bool m_ZeroPretect = false;
    TimeMode m_TimeMode = TimeMode::CoundDown;
    int m_Time = -1;
    bool m_HasTimeReach = true;
    bool m_IsRunning = true;
};

}  // namespace Velorn
