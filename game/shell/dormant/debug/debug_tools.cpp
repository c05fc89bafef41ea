/*
 * Gives the developer aids one shared answer; the deployment setting is consulted only outside
 * debug builds.
 */
#include "game/shell/dormant/debug/debug_tools.h"

#include "engine/io/application.h"
#include "framework/resources/config/deploy_settings.h"

namespace Halvane::Game {

bool DebugTools::Active() {
    return engine::Application::isDebugBuild() ||
           Velorn::DeploySettings::IsOn(Velorn::DeploySettings::DebugTools);
}

}  // namespace Halvane::Game
