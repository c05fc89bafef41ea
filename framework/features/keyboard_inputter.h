// KeyboardInputter: watches keyboard keys for its owner and turns each key's held state into three
// callbacks: when a press begins, on every later frame the key stays held, and when it is released.
// A plain object; its owner polls it once per frame (LateUpdate). Main thread only.
#pragma once
#include <deque>
#include <memory>

#include "engine/input/input.h"
#include "framework/core/run.h"

namespace Velorn {

class IInputter {
  public:
    virtual ~IInputter() = default;
    virtual bool isEnabled() const = 0;
    virtual void isEnabled(bool value) = 0;
    virtual void RegisterKeyCodeMonitor(engine::KeyCode code, const Run<>& begin, const Run<>& end,
                                        const Run<>& press) = 0;
    virtual void Release() = 0;
    virtual void LateUpdate() = 0;
};

class KeyboardInputter : public IInputter {
  public:
    // One watched key. A callback left empty is skipped; the state changes all the same.
    class KeyCodeMonitor {
      public:
        KeyCodeMonitor(engine::KeyCode code, const Run<>& begin, const Run<>& end, const Run<>& processing);
        void LateUpdate();

      private:
        Run<> m_BeginDelegate;
        Run<> m_EndDelegate;
        Run<> m_PrecessingDelegate;
        bool m_IsPrecessing = false;
        engine::KeyCode m_KeyCode;
    };

    bool isEnabled() const override { return m_IsEnable; }
    // Disabled, every monitor keeps its state: a key released meanwhile ends at the next polled frame.
    void isEnabled(bool value) override { m_IsEnable = value; }
    void RegisterKeyCodeMonitor(engine::KeyCode code, const Run<>& begin, const Run<>& end,
                                const Run<>& press) override {
        AddKeyCodeMonitor(code, begin, end, press);
    }
    // The same key registered twice gives two independent monitors.
    void AddKeyCodeMonitor(engine::KeyCode code, const Run<>& begin, const Run<>& end,
                           const Run<>& processing);
    // Drops every monitor; the next registration starts a new list.
    void Release() override { m_MonitorList.reset(); }
    // Every monitor's step, the last registered first.
    void LateUpdate() override;

  private:
    // Shared with a running walk; a deque keeps the running monitor in place when one is added.
    std::shared_ptr<std::deque<KeyCodeMonitor>> m_MonitorList;
    bool m_IsEnable = true;
};

}  // namespace Velorn
