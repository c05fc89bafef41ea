// KeyboardInputter: watches keyboard keys for its owner, which polls it once a frame. Each monitor
// calls its begin callback on the first frame its key is held, its processing callback on every
// later held frame and its end callback on the first frame the key is no longer held; the monitor
// registered last runs first. Disabling freezes every monitor where it is. Main thread only.
#pragma once
#include <memory>
#include <vector>

#include "framework/features/i_inputter.h"

namespace Velorn {

class KeyboardInputter : public IInputter {
  public:
    class KeyCodeMonitor {
      public:
        KeyCodeMonitor(engine::KeyCode code, const Run<>& begin, const Run<>& end, const Run<>& processing)
            : m_BeginDelegate(begin), m_EndDelegate(end), m_PrecessingDelegate(processing), m_KeyCode(code) {}

        void LateUpdate();
        bool isPrecessing() const { return m_IsPrecessing; }
        engine::KeyCode keyCode() const { return m_KeyCode; }

      private:
        Run<> m_BeginDelegate;
        Run<> m_EndDelegate;
        Run<> m_PrecessingDelegate;
        bool m_IsPrecessing = false;
        engine::KeyCode m_KeyCode;
    };
    using MonitorList = std::vector<std::shared_ptr<KeyCodeMonitor>>;

    bool isEnabled() const override { return m_IsEnable; }
    void isEnabled(bool value) override { m_IsEnable = value; }
    // The same as AddKeyCodeMonitor. Null callbacks are skipped.
    void RegisterKeyCodeMonitor(engine::KeyCode code, const Run<>& begin, const Run<>& end,
                                const Run<>& press) override;
    // Appends a monitor; the same key registered twice gives two independent monitors.
    void AddKeyCodeMonitor(engine::KeyCode code, const Run<>& begin, const Run<>& end,
                           const Run<>& processing);
    // Drops every monitor; the next registration starts a new list.
    void Release() override;
    // Steps every monitor, the last registered first; nothing while disabled. A callback may
    // register or release: a released list is not stepped further, a monitor added is stepped
    // from the next frame on.
    void LateUpdate() override;

    const MonitorList* monitors() const { return m_MonitorList.get(); }

  private:
    std::shared_ptr<MonitorList> m_MonitorList;
    bool m_IsEnable = true;
};

}  // namespace Velorn
