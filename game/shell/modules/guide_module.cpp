/*
 * Turns the tutorial on in two steps, names first and track second, and does neither when the
 * configuration flag is off.
 */
#include "game/shell/modules/guide_module.h"

#include "framework/resources/config/app_config.h"
#include "framework/guide/guide_enum_registry.h"
#include "framework/guide/guide_mgr.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/ids/ui_id.h"

namespace Halvane::Game {

void GuideModule::StartGuide() {
    if (!Velorn::AppConfig::S()->m_IsGuideActive) return;
    // Comes before the track starts, so guide cells naming an event or panel find it registered.
    RegisterGuideNames();
    Velorn::GuideMgr::S()->StartGuideTrack();
}

void GuideModule::RegisterGuideNames() {
    Velorn::GuideEnumRegistry::Register<EventID>("Halvane.Game.EventID");
    Velorn::GuideEnumRegistry::Register<UIID>("Halvane.Game.UIID");
}

}  // namespace Halvane::Game
