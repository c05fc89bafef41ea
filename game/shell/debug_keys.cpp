/*
 * Decides whether debug shortcuts answer, comparing the setting's text itself.
 */
#include "game/shell/debug_keys.h"

#include "framework/core/deploy_settings.h"
#include "framework/core/helper.h"
#include "framework/core/text_case.h"

namespace Halvane::Game {

bool DebugKeys::Allowed(bool debugBuild, const std::string& setting) {
    if (debugBuild) return true;
    // Trimming and lower-casing let " True " pass; other texts, the empty one included, give
    // false.
    std::string value = Velorn::TextCase::ToLower(Velorn::Helper::TrimWhiteSpace(setting));
    return value == "1" || value == "true";
}

std::string DebugKeys::SettingValue() {
    return Velorn::DeploySettings::Get(SETTING);
}

}  // namespace Halvane::Game
