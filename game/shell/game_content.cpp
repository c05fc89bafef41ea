/*
 * Registers the table classes, the UI templates and the first scene; the scene's callback creates
 * an object carrying AppLoader.
 */
#include "game/shell/game_content.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "framework/ui/templates/framework_ui_templates.h"
#include "game/shell/app_loader.h"
#include "game/tables/game_table_classes.h"

namespace Halvane::Game {

const std::string& FirstSceneName() {
    // A function-local static, so the returned reference stays valid after the call.
    static const std::string name = "Launch";
    return name;
}

void RegisterGameContent() {
    RegisterGameTableClasses();
    Velorn::RegisterFrameworkUITemplates();
    engine::SceneManager::RegisterScene(FirstSceneName(), [](engine::Scene&) {
        engine::GameObject::Create("AppLoader")->AddComponent<AppLoader>();
    });
}

}  // namespace Halvane::Game
