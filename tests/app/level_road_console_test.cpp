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
#include "game/shell/record/game_data_mgr.h"
#include "game/shell/record/player_info_data.h"
#include "support/chat_win_program.h"
#include "support/console_output.h"
#include "support/world_fixture.h"

namespace {

using testing_support::InOrder;

using LevelRoadConsoleTest = testing_support::WorldTest;

TEST_F(LevelRoadConsoleTest, FromTheMapThroughTheLevelsSmallGameAndTheSuccessPanelToTheNextLevel) {
    const char* script =
        "wait 1.5\n"              // the logo, then the chat level's win: the map
        "tap 2\n"                 // Continue: the small game of level 1
        "wait 1\n"                // it starts
        "drag 155 847 595 847\n"  // a left box onto a right one that is not its partner
        "wait 1.2\n"              // both cool down and let go
        "drag 155 847 595 487\n"  // each left box onto its partner
        "drag 155 667 595 847\n"
        "drag 155 487 595 667\n"
        "tap 1\n";  // Continue: the next chat level
    std::string path = dataDir() + "/script.txt";
    std::ofstream(path) << script;
    std::istringstream in;
    std::ostringstream out, err;
    int status =
        app::RunProgram({"--log-level", "error", "--data-dir", dataDir() + "/data", "--script", path},
                        testing_support::ChatWinContent(), in, out, err);
    ASSERT_EQ(status, 0) << err.str() << out.str();
    std::vector<std::pair<std::string, std::string>> steps = testing_support::ConsoleSteps(out.str());
    ASSERT_EQ(steps.size(), 10u) << out.str();

    const std::string& map = steps[1].second;
    EXPECT_TRUE(InOrder(
        map, {"== LevelPanelB ==\nYour road\n1\n\u25B6\n2\n3\n", "45\n", "[1] Settings\n", "[2] Continue\n"}))
        << map;
    EXPECT_EQ(map.find("Wood blocks"), std::string::npos) << "not before level 5";
    EXPECT_EQ(map.find("46"), std::string::npos) << "the second page is hidden";

    const std::string& game = steps[3].second;
    EXPECT_TRUE(InOrder(game, {"== SmallGamePanel ==\nLink the dots\n[1] Again\n[2] Skip\n"})) << game;
    for (size_t i = 4; i < 8; ++i)
        EXPECT_EQ(steps[i].second.find("SuccessPanel"), std::string::npos)
            << "not won yet at " << steps[i].first;
    EXPECT_TRUE(InOrder(steps[8].second, {"== SuccessPanel ==\nWell done!\n[1] Continue\n"}))
        << steps[8].second;
    // The next chat level opens; this player has not had the first guide yet, so it spotlights the
    // level's first answer over the chat and waits for a tap on it.
    EXPECT_TRUE(InOrder(steps[9].second,
                        {"(the guide waits for a tap on [1] Wear your jacket buttoned up. Nobody will see it.)\n",
                         "== AnswerItem ==\n[1] Wear your jacket", "== MainGamePanel =="}))
        << steps[9].second;
    EXPECT_EQ(steps[9].second.find("SuccessPanel"), std::string::npos);
    EXPECT_EQ(steps[9].second.find("GameCanvas"), std::string::npos) << "the game's scene is gone";

    Halvane::Game::PlayerInfoData* record = Halvane::Game::GameDataMgr::S()->GetPlayerInfoData();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->curLevel, 2);
    EXPECT_EQ(record->GetPassSmallGameCountByLevelNumber("1"), 1);
}

}  // namespace
