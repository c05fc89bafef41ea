#include "game/levels/content/level_road_content.h"

#include "game/levels/level_panel.h"
#include "game/levels/small_game_manager.h"
#include "game/levels/small_game_panel.h"
#include "game/levels/smallgames/cutting/cutting_scenes.h"
#include "game/levels/smallgames/find_the_star_mgr.h"
#include "game/levels/smallgames/link_line_manager.h"
#include "game/levels/smallgames/love_ball_mgr.h"
#include "game/levels/smallgames/photo_charging.h"
#include "game/levels/smallgames/pull_the_pin_scene_mgr.h"
#include "game/levels/smallgames/small_game_scenes.h"
#include "game/levels/smallgames/water_sort_mgr.h"
#include "game/levels/smallgames/wipe/wipe_scenes.h"
#include "game/levels/success_panel.h"
#include "game/shell/gameplay/chat_mode_hooks.h"

namespace Halvane::Game {

void RegisterLevelRoadContent() {
    RegisterLevelPanelTemplates();
    RegisterSmallGamePanelTemplate();
    RegisterSuccessPanelTemplate();
    RegisterSmallGameScenes();
    RegisterPullThePinScene();
    RegisterWaterSortScene();
    RegisterLinkLineScene();
    RegisterLoveBallScene();
    RegisterCuttingSushiScene();
    RegisterFlyCuttersScene();
    RegisterWipePhoneScene();
    RegisterPhotoScene();
    RegisterPhotoChargingScene();
    // Last: it fills in only the scenes no small game has registered.
    RegisterStandInSmallGameScenes();
    // The hooks capture nothing and fetch the manager when they are called, so assigning them here
    // does not touch SmallGameManager yet.
    ChatModeHooks::initSmallGameManager = [] { SmallGameManager::S()->Init(); };
    ChatModeHooks::isFinishedCurrentLevelAllSmalllGame = [] {
        return SmallGameManager::S()->IsFinishedCurrentLevelAllSmalllGame();
    };
    ChatModeHooks::isFinishedSmallGameByLevelNumber = [](const std::string& levelNumber) {
        return SmallGameManager::S()->IsFinishedSmallGameByLevelNumber(levelNumber);
    };
    // FaildPanel puts this question to ChatModeHooks after a skip, to choose between the
    // small-game panel and the next chat level.
    ChatModeHooks::isCurrentLevelHaveSmallGame = [] {
        return SmallGameManager::S()->IsCurrentLevelHaveSmallGame();
    };
}

}  // namespace Halvane::Game
