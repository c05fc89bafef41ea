/*
 * Forwards application state changes to the global event system and runs the per-frame subscribers
 * of AppLoopMgr.
 */
#include "framework/application/application_mgr.h"

#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_system.h"
#include "framework/core/log/log.h"
#include "framework/tables/i18_mgr.h"

namespace Velorn {

void ApplicationEvents::SendFocus(bool focusStatus) {
    // Both events carry the same status, and the order is part of the contract: the After event
    // must stay second for listeners that rely on the first.
    EventSystem::S()->Send(EngineEventID::OnApplicationFocusChange, engine::ObjectArray{focusStatus});
    EventSystem::S()->Send(EngineEventID::OnAfterApplicationFocusChange, engine::ObjectArray{focusStatus});
}

void ApplicationEvents::SendPause(bool pauseStatus) {
    EventSystem::S()->Send(EngineEventID::OnApplicationPauseChange, engine::ObjectArray{pauseStatus});
    EventSystem::S()->Send(EngineEventID::OnAfterApplicationPauseChange, engine::ObjectArray{pauseStatus});
}

void ApplicationEvents::SendQuit() {
    MonoSingleton::isApplicationQuit(true);
    EventSystem::S()->Send(EngineEventID::OnApplicationQuit);
}

void ApplicationEvents::InitLocalisation() {
    I18Mgr::S()->Init();
}

void AppLoopMgr::Update() {
    if (onUpdate.empty()) return;
    // Only exceptions derived from std::exception stop here; one of another type leaves Update.
    try {
        onUpdate.Invoke();
    } catch (const std::exception& e) {
        Log::e(e);
    }
}

}  // namespace Velorn
