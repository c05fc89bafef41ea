/*
 * Both capture events reach one handler, which tells them apart by key and switches the targets,
 * or its own object when the list is empty. No earlier state is remembered, so the end event
 * activates every target that still exists.
 */
#include "framework/ui/widgets/dormant/share_hide_componment.h"

#include "engine/core/delegate.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_connection.h"
#include "framework/core/events/event_system.h"

namespace Velorn {

void ShareHideComponment::Awake() {
    Keep(Listen(EngineEventID::OnShareCaptureBegin, engine::Bind(this, &ShareHideComponment::OnShareEvent)));
    Keep(Listen(EngineEventID::OnShareCaptureEnd, engine::Bind(this, &ShareHideComponment::OnShareEvent)));
}

void ShareHideComponment::OnShareEvent(int key, const engine::ObjectArray& param) {
    bool show = key == static_cast<int>(EngineEventID::OnShareCaptureEnd);
    if (m_Target.empty()) {
        // The subscriptions must outlast this deactivation, or an object that hid itself would
        // miss the end event that shows it again.
        gameObject()->SetActive(show);
        return;
    }
    for (const engine::Ref<engine::GameObject>& ref : m_Target) {
        if (engine::GameObject* go = ref.get()) go->SetActive(show);
    }
}

}  // namespace Velorn
