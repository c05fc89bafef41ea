/*
 * Turns the held state of each watched key into callbacks: registration appends monitors to a
 * shared list, and the frame call walks that list, letting each monitor compare its key with its
 * own flag.
 */
#include "framework/features/keyboard_inputter.h"

namespace Velorn {
namespace {

void CallIfSet(const Run<>& callback) {
    if (callback) callback();
}

}  // namespace

void KeyboardInputter::KeyCodeMonitor::LateUpdate() {
    if (engine::Input::GetKey(m_KeyCode)) {
        if (!m_IsPrecessing) {
            // The flag changes before the callback runs, so code called from it already sees the
            // new state through isPrecessing.
            m_IsPrecessing = true;
            CallIfSet(m_BeginDelegate);
        } else {
            CallIfSet(m_PrecessingDelegate);
        }
    } else if (m_IsPrecessing) {
        m_IsPrecessing = false;
        CallIfSet(m_EndDelegate);
    }
}

void KeyboardInputter::RegisterKeyCodeMonitor(engine::KeyCode code, const Run<>& begin, const Run<>& end,
                                              const Run<>& press) {
    AddKeyCodeMonitor(code, begin, end, press);
}

void KeyboardInputter::AddKeyCodeMonitor(engine::KeyCode code, const Run<>& begin, const Run<>& end,
                                         const Run<>& processing) {
    if (!m_MonitorList) m_MonitorList = std::make_shared<MonitorList>();
    m_MonitorList->push_back(std::make_shared<KeyCodeMonitor>(code, begin, end, processing));
}

void KeyboardInputter::Release() {
    m_MonitorList.reset();
}

void KeyboardInputter::LateUpdate() {
    if (!m_IsEnable || !m_MonitorList) return;
    // The list and each monitor are held for the walk, so a callback that releases the list or
    // adds a monitor never pulls them away mid-step.
    std::shared_ptr<MonitorList> list = m_MonitorList;
    // Counting down keeps additions out of this walk: with three monitors, one appended by a
    // callback lands at index 3, above the indices still to come.
    for (size_t i = list->size(); i-- > 0;) {
        // After a Release, even one followed by a new registration, the member no longer points to
        // this list and the remaining monitors are skipped.
        if (list != m_MonitorList) return;
        std::shared_ptr<KeyCodeMonitor> monitor = (*list)[i];
        monitor->LateUpdate();
    }
}

}  // namespace Velorn
