/*
 * Fills the engine's and the framework's registries with table classes, tasks, panel templates and
 * scenes, and points two notice hooks at one toast function. The start scene's builder only makes
 * an AppLoader object, and the rest of start-up follows from that object waking.
 */
#include "game/shell/start/game_content.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "framework/features/clip_board.h"
#include "framework/ui/float_message.h"
#include "framework/guide/framework_ui_types.h"
#include "framework/ui/templates/framework_ui_templates.h"
#include "game/levels/chat_levels.h"
#include "game/levels/content/level_road_content.h"
#include "game/shell/start/app_loader.h"
#include "game/shell/modules/input_module.h"
#include "game/shell/start/logo_panel.h"
#include "game/shell/panels/panel_templates.h"
#include "game/shell/modules/purchase_module.h"
#include "game/shell/tasks/task_classes.h"
#include "game/tables/game_table_classes.h"
#include "game/woodblock/wood_game_scene.h"
#include "game/woodblock/wood_panels.h"

namespace Halvane::Game {

const std::string& FirstSceneName() {
    // A function-local static exists however early the first call comes, and the returned
    // reference stays valid between calls.
    static const std::string name = "Launch";
    return name;
}

void RegisterGameContent() {
    RegisterGameTableClasses();
    PurchaseModule::RegisterType();
    RegisterTaskClasses();
    Velorn::RegisterFrameworkUITemplates();
    Velorn::RegisterFrameworkUITypes();
    RegisterLogoPanelTemplate();
    RegisterChatLevels();
    RegisterLevelRoadContent();
    RegisterShellPanelTemplates();
    RegisterWoodGameScene();
    RegisterWoodPanelTemplates();
    // Short notices from the input module and the clipboard are the game's toasts.
    auto toast = [](const std::string& text) { Velorn::FloatMessage::S()->ShowMsg(text); };
    // The toast looks up FloatMessage at each message, so setting the hooks here does not yet ask
    // for that singleton.
    InputModule::s_ShowFloatMessage = toast;
    Velorn::AndroidClipBoard::SetShowMsg(toast);
    engine::SceneManager::RegisterScene(FirstSceneName(), [](engine::Scene&) {
        engine::GameObject::Create("AppLoader")->AddComponent<AppLoader>();
    });
}

}  // namespace Halvane::Game
