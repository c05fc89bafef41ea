/*
 * Each gesture method passes its notice through ForEachObserver, which walks a copy of the
 * observer list so that callbacks may add or remove observers. Init ties On_TouchStart to the
 * touch package's event. The observers are held as plain pointers, so RemoveTouchObserver must run
 * before one is destroyed.
 */
#include "game/shell/dormant/ui/input_mgr.h"

#include <algorithm>

#include "framework/core/log/log.h"

namespace Halvane::Game {

void InputMgr::Init() {
    // The stored handler also marks that Init has run; a second subscription would deliver each
    // touch start twice.
    if (m_TouchStartHandler) return;
    m_TouchStartHandler = engine::TouchGestures::On_TouchStart() +=
        engine::TouchGestures::Notice::Handler([this](const engine::Gesture& g) { On_TouchStart(g); });
}

void InputMgr::AddTouchObserver(IInputObserver* observer) {
    // An observer listed twice would get each notice twice.
    if (!observer || std::ranges::find(m_TouchObservers, observer) != m_TouchObservers.end()) return;
    m_TouchObservers.push_back(observer);
}

void InputMgr::RemoveTouchObserver(IInputObserver* observer) {
    std::erase(m_TouchObservers, observer);
}

template <class F>
void InputMgr::ForEachObserver(F&& call) {
    const std::vector<IInputObserver*> observers = m_TouchObservers;
    for (IInputObserver* observer : observers) {
        // If observer A removes and deletes B during the notice, the copy still holds B's pointer;
        // searching the live list first keeps it from being used.
        if (std::ranges::find(m_TouchObservers, observer) != m_TouchObservers.end()) call(*observer);
    }
}

void InputMgr::On_TouchStart(const engine::Gesture& gesture) {
    ForEachObserver([&](IInputObserver& o) { o.On_TouchStart(gesture); });
}

void InputMgr::On_TouchDown(const engine::Gesture& gesture) {
    // Stored before the observers run, so they already read this touch from lastTouchDownTime.
    m_Time = engine::DateTime::Now();
    ForEachObserver([&](IInputObserver& o) { o.On_TouchDown(gesture); });
}

void InputMgr::On_TouchUp(const engine::Gesture& gesture) {
    ForEachObserver([&](IInputObserver& o) { o.On_TouchUp(gesture); });
}

void InputMgr::On_Swipe(const engine::Gesture& gesture) {
    ForEachObserver([&](IInputObserver& o) { o.On_Swipe(gesture); });
}

void InputMgr::On_Drag(const engine::Gesture& gesture) {
    if (!m_IsDragEnabled) return;
    ForEachObserver([&](IInputObserver& o) { o.On_Drag(gesture, m_IsTouchStartFromUI); });
}

void InputMgr::On_LongTap(const engine::Gesture& gesture) {
    ForEachObserver([&](IInputObserver& o) { o.On_LongTap(gesture); });
}

void InputMgr::CheckLongTimeNoTouch(int count) {
    Velorn::Log::i("show hand click tip");
    m_LongTimeNoTouch = true;
}

}  // namespace Halvane::Game
