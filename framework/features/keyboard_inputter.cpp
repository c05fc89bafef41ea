#include "framework/features/keyboard_inputter.h"

namespace Velorn {

KeyboardInputter::KeyCodeMonitor::KeyCodeMonitor(engine::KeyCode code, const Run<>& begin, const Run<>& end,
                                                 const Run<>& processing)
    : m_BeginDelegate(begin), m_EndDelegate(end), m_PrecessingDelegate(processing), m_KeyCode(code) {}

void KeyboardInputter::KeyCodeMonitor::LateUpdate() {
    // The held state, not the press edge: a tap that begins and ends within one frame is never seen.
    if (engine::Input::GetKey(m_KeyCode)) {
        if (!m_IsPrecessing) {
            m_IsPrecessing = true;
            if (m_BeginDelegate) m_BeginDelegate();
        } else if (m_PrecessingDelegate) {
            m_PrecessingDelegate();
        }
    } else if (m_IsPrecessing) {
        m_IsPrecessing = false;
        if (m_EndDelegate) m_EndDelegate();
    }
}

void KeyboardInputter::AddKeyCodeMonitor(engine::KeyCode code, const Run<>& begin, const Run<>& end,
                                         const Run<>& processing) {
    if (!m_MonitorList) m_MonitorList = std::make_shared<std::deque<KeyCodeMonitor>>();
    m_MonitorList->emplace_back(code, begin, end, processing);
}

void KeyboardInputter::LateUpdate() {
    if (!m_IsEnable || !m_MonitorList) return;
    // Monitors added by a callback wait for the next frame; a callback that releases the list ends
    // the walk.
    std::shared_ptr<std::deque<KeyCodeMonitor>> walking = m_MonitorList;
    for (size_t i = walking->size(); i-- > 0;) {
        if (m_MonitorList != walking) return;
        (*walking)[i].LateUpdate();
    }
}

}  // namespace Velorn
