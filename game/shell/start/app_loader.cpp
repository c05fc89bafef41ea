/*
 * Waking asks for the application root and logs its type name, or an empty name without one; Start
 * then destroys the loader's object.
 */
#include "game/shell/start/app_loader.h"

#include "engine/core/type_name.h"
#include "framework/core/log/log.h"
#include "game/shell/start/application_mgr.h"

namespace Halvane::Game {

void AppLoader::Awake() {
    ApplicationMgr* root = ApplicationMgr::TryS();
    Velorn::Log::i("Init[{0}]", root ? engine::ShortTypeName<ApplicationMgr>() : std::string());
}

void AppLoader::Start() {
    engine::Object::Destroy(gameObject());
}

}  // namespace Halvane::Game
