/*
 * Decides whether debug shortcuts answer, from the build kind and a deployment setting.
 */
#include "game/shell/debug/debug_keys.h"

#include "framework/resources/config/deploy_settings.h"

namespace Halvane::Game {

bool DebugKeys::Allowed(bool debugBuild, const std::string& setting) {
    // A debug build short-circuits, so the setting's text is not examined.
    return debugBuild || Velorn::DeploySettings::IsOnText(setting);
}

std::string DebugKeys::SettingValue() {
    return Velorn::DeploySettings::Get(SETTING);
}

}  // namespace Halvane::Game
