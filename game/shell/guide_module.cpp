/*
 * Reads the guide flag afresh at each call and, when it is off, does nothing.
 */
#include "game/shell/guide_module.h"

#include "framework/core/app_config.h"
#include "framework/guide/guide_mgr.h"

namespace Halvane::Game {

void GuideModule::StartGuide() {
    if (Velorn::AppConfig::S()->m_IsGuideActive) Velorn::GuideMgr::S()->StartGuideTrack();
}

}  // namespace Halvane::Game
