/*
 * Registers the panels' templates and stores a hook that runs ChatMgr's Init later, so
 * registration itself does not touch the manager.
 */
#include "game/levels/chat_levels.h"

#include "game/levels/chat_mgr.h"
#include "game/levels/faild_panel.h"
#include "game/levels/get_background_panel.h"
#include "game/levels/main_game_panel.h"
#include "game/shell/gameplay/chat_mode_hooks.h"

namespace Halvane::Game {

void RegisterChatLevels() {
    RegisterMainGamePanelTemplates();
    RegisterFaildPanelTemplate();
    RegisterGetBackgroundPanelTemplate();
    ChatModeHooks::initChatMgr = [] { ChatMgr::S()->Init(); };
}

}  // namespace Halvane::Game
