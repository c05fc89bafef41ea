#include "framework/core/events/key_code_tracker.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/io/application.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_system.h"

namespace Velorn {

KeyCodeTracker::PressKeyRecord KeyCodeTracker::PressKeyRecord::Now() {
    return PressKeyRecord{engine::Time::realtimeSinceStartupAsDouble()};
}

bool KeyCodeTracker::PressKeyRecord::canActionTime() const {
    return engine::Time::realtimeSinceStartupAsDouble() - m_PressTime <= kQuitWindowSeconds;
}

KeyCodeTracker::KeyCodeTracker() : m_BackKeyDownInfo(std::make_shared<KeyCodeEventInfo>()) {}

void KeyCodeTracker::LateUpdate() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) ProcessKeyDown();
}

void KeyCodeTracker::ProcessKeyDown() {
    m_BackKeyDownInfo->Reset();
    EventSystem::S()->Send(EngineEventID::BackKeyDown, engine::ObjectArray{m_BackKeyDownInfo});
    if (m_BackKeyDownInfo->IsProcess()) return;
    if (m_CurPressKeyRecord) {
        bool inTime = m_CurPressKeyRecord->canActionTime();
        m_CurPressKeyRecord.reset();
        if (inTime) engine::Application::Quit();
        return;
    }
    m_CurPressKeyRecord = PressKeyRecord::Now();
    if (m_DefaultProcessListener) m_DefaultProcessListener();
}

}  // namespace Velorn
