// The level road played through the console: the whole game, started in-process on a new install,
// with a stand-in for the chat level's win that raises the level and opens the map as the chat
// level does. The script continues from the map into the level's small game, wins it with a tap,
// sees the success panel and reaches the next chat level.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/program.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "framework/ui/ui_mgr.h"
#include "game/shell/game_data_mgr.h"
#include "game/shell/player_info_data.h"
#include "game/shell/ui_id.h"
#include "support/console_output.h"
#include "support/game_start_content.h"
#include "support/world_fixture.h"

namespace {

using Halvane::Game::UIID;
using testing_support::InOrder;

const char* kScene = "LevelRoadTest";

using LevelRoadConsoleTest = testing_support::WorldTest;

TEST_F(LevelRoadConsoleTest, FromTheMapThroughTheLevelsSmallGameAndTheSuccessPanelToTheNextLevel) {
    const char* script =
        "wait 1.5\n"  // the logo, then the chat level's win: the map
        "tap 2\n"     // Continue: the small game of level 1
        "wait 1\n"    // it starts
        "tap 3\n"     // the moon: a miss
        "wait 1.5\n"  // reloaded and started again
        "tap 4\n"     // the star
        "tap 1\n";    // Continue: the next chat level
    std::string path = dataDir() + "/script.txt";
    std::ofstream(path) << script;
    std::istringstream in;
    std::ostringstream out, err;
    int status = app::RunProgram(
        {"--log-level", "error", "--data-dir", dataDir() + "/data", "--script", path},
        testing_support::GameStartContent<testing_support::ChatWinStandIn<1>>(kScene), in, out, err);
    ASSERT_EQ(status, 0) << err.str() << out.str();
    std::vector<std::pair<std::string, std::string>> steps = testing_support::ConsoleSteps(out.str());
    ASSERT_EQ(steps.size(), 8u) << out.str();

    const std::string& map = steps[1].second;
    EXPECT_TRUE(InOrder(
        map, {"== LevelPanelB ==\nYour road\n1\n\u25B6\n2\n3\n", "45\n", "[1] Settings\n", "[2] Continue\n"}))
        << map;
    EXPECT_EQ(map.find("Wood blocks"), std::string::npos) << "not before level 5";
    EXPECT_EQ(map.find("46"), std::string::npos) << "the second page is hidden";

    const std::string& game = steps[3].second;
    EXPECT_TRUE(InOrder(game, {"== SmallGamePanel ==\nFind the star\n[1] Again\n[2] Skip\n",
                               "== GameCanvas ==\n", "Tap the star\n[3] \u263E\n[4] \u2605\n[5] \u2600\n"}))
        << game;
    EXPECT_TRUE(InOrder(steps[4].second, {"Not that one!"})) << steps[4].second;
    EXPECT_TRUE(InOrder(steps[5].second, {"[1] Again\n[2] Skip\n", "Tap the star\n"})) << steps[5].second;
    EXPECT_TRUE(InOrder(steps[6].second, {"== SuccessPanel ==\nWell done!\n[1] Continue\n"}))
        << steps[6].second;
    EXPECT_TRUE(InOrder(steps[7].second, {"== MainGamePanel =="})) << steps[7].second;
    EXPECT_EQ(steps[7].second.find("SuccessPanel"), std::string::npos);
    EXPECT_EQ(steps[7].second.find("GameCanvas"), std::string::npos) << "the game's scene is gone";

    Halvane::Game::PlayerInfoData* record = Halvane::Game::GameDataMgr::S()->GetPlayerInfoData();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->curLevel, 2);
    EXPECT_EQ(record->GetPassSmallGameCountByLevelNumber("1"), 1);
}

}  // namespace
