/*
 * Turns the cell's name pairs into integer event keys when the parameters arrive, and subscribes
 * to those keys only when the step starts. Whichever key fires first ends the step through
 * OnEvent.
 */
#include "game/guide/dormant/event_command.h"

#include <exception>

#include "framework/core/events/event_connection.h"
#include "framework/core/log/log.h"
#include "framework/guide/guide_enum_registry.h"
#include "framework/guide/guide_param.h"

namespace Halvane::Game {

using Velorn::Log;

void EventCommand::SetParam(const engine::ObjectArray& pv) {
    // An odd count would leave a type without its member, so the whole cell is refused.
    if (pv.empty() || pv.size() % 2 != 0) {
        Log::w("=========event command params erro=========");
        return;
    }
    for (size_t i = 0; i < pv.size(); i += 2) {
        m_TypeName = Velorn::GuideParam::Text(pv, i);
        m_EnumName = Velorn::GuideParam::Text(pv, i + 1);
        Log::w("============={0}====={1}", m_TypeName, m_EnumName);
        // The try sits inside the loop, so one unknown name costs only its own pair.
        try {
            m_EventList.push_back(Velorn::GuideEnumRegistry::ValueOf(m_TypeName, m_EnumName));
        } catch (const std::exception& e) {
            Log::e(e);
        }
    }
}

void EventCommand::OnStart() {
    // A repeated start while listening must not subscribe twice.
    if (!m_Listening.empty()) return;
    for (int key : m_EventList)
        m_Listening.Add(Velorn::Listen(key, Velorn::OnEvent(this, &EventCommand::OnEvent)));
}

void EventCommand::OnEvent(int key, const engine::ObjectArray& param) {
    Log::w("======EventCommandFinish====={0}", key);
    FinishStep();
}

}  // namespace Halvane::Game
