// InputMgr: hands the touch-gesture package's notices to the observers that asked for them, in
// order of addition, and keeps the time of the last touch-down. A plain singleton that nothing in
// the game creates. Main thread only.
#pragma once
#include <vector>

#include "engine/core/date_time.h"
#include "engine/input/touch_gestures.h"
#include "framework/core/singletons/singleton.h"

namespace Halvane::Game {

class IInputObserver {
  public:
    virtual ~IInputObserver() = default;
    virtual void On_TouchStart(const engine::Gesture& gesture) = 0;
    virtual void On_TouchDown(const engine::Gesture& gesture) = 0;
    virtual void On_TouchUp(const engine::Gesture& gesture) = 0;
    virtual void On_Swipe(const engine::Gesture& gesture) = 0;
    virtual void On_Drag(const engine::Gesture& gesture, bool isTouchStartFromUI) = 0;
    virtual void On_LongTap(const engine::Gesture& gesture) = 0;
};

class InputMgr : public Velorn::TSingleton<InputMgr> {
  public:
    // Listens for the package's touch start.
    void Init();
    // An observer is added once and removed once; the caller keeps it alive while it is added.
    void AddTouchObserver(IInputObserver* observer);
    void RemoveTouchObserver(IInputObserver* observer);

    void On_TouchStart(const engine::Gesture& gesture);
    void On_TouchDown(const engine::Gesture& gesture);
    void On_TouchUp(const engine::Gesture& gesture);
    void On_Swipe(const engine::Gesture& gesture);
    // Only while dragging is enabled.
    void On_Drag(const engine::Gesture& gesture);
    void On_LongTap(const engine::Gesture& gesture);
    void CheckLongTimeNoTouch(int count);

    bool IsDragEnabled() const { return m_IsDragEnabled; }
    void IsDragEnabled(bool value) { m_IsDragEnabled = value; }
    bool LongTimeNoTouch() const { return m_LongTimeNoTouch; }
    void LongTimeNoTouch(bool value) { m_LongTimeNoTouch = value; }
    const engine::DateTime& lastTouchDownTime() const { return m_Time; }

  private:
    // Every observer added when the notice began, skipping those removed meanwhile.
    template <class F>
    void ForEachObserver(F&& call);

    std::vector<IInputObserver*> m_TouchObservers;
    bool m_IsTouchStartFromUI = false;
    bool m_IsDragEnabled = true;
    bool m_LongTimeNoTouch = false;
    int m_TimerId = -1;
    engine::DateTime m_Time;
    engine::TouchGestures::Notice::Handler m_TouchStartHandler;
};

}  // namespace Halvane::Game
