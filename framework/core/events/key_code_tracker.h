// KeyCodeTracker: turns presses of the device's back key (the engine's Escape key) into the event
// BackKeyDown and, when no listener takes a press, applies "press again to quit": the first untaken
// press arms and calls the default listener, a second untaken press within 2 seconds of real time
// quits the application, a later one only disarms. Its owner calls LateUpdate late in every frame.
// Main thread only.
#pragma once
#include <memory>
#include <optional>

#include "framework/core/events/key_code_event_info.h"
#include "framework/core/events/run.h"

namespace Velorn {

class KeyCodeTracker {
  public:
    struct PressKeyRecord {
        // The real time since start of the press. (Real time, not the wall clock: a window that
        // must not depend on where the seconds of the clock fall, nor on the clock being set.)
        double m_PressTime = 0;
        static PressKeyRecord Now();
        bool canActionTime() const;
    };

    static constexpr double kQuitWindowSeconds = 2.0;

    KeyCodeTracker();

    void SetDefaultProcessListener(const Run<>& listener) { m_DefaultProcessListener = listener; }
    // When the back key went down in this frame, handles the press.
    void LateUpdate();
    void ProcessKeyDown();

    bool isArmed() const { return m_CurPressKeyRecord.has_value(); }

  private:
    std::optional<PressKeyRecord> m_CurPressKeyRecord;
    std::shared_ptr<KeyCodeEventInfo> m_BackKeyDownInfo;
    Run<> m_DefaultProcessListener;
};

}  // namespace Velorn
