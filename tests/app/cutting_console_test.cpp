// The sushi game played through the console as a person would: from the map into chat level 9's
// first small game, a few taps to cut, and the glide to the end of the row that wins it.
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
#include "support/chat_win_program.h"
#include "support/console_output.h"
#include "support/world_fixture.h"

namespace {

using Halvane::Game::UIID;
using testing_support::InOrder;

using CuttingConsoleTest = testing_support::WorldTest;

TEST_F(CuttingConsoleTest, TheSushiRowIsCutAndItsEndReachesTheSuccessPanelOnce) {
    const char* script =
        "wait 1.5\n"        // the logo, then the map at level 9
        "tap 3\n"           // Continue: the sushi game
        "wait 1\n"          // the tip shows and the knife starts gliding
        "tap-at 375 667\n"  // a stroke
        "tap-at 375 667\n"  // during the stroke: ignored
        "wait 2\n"
        "drag 375 667 375 400\n"  // a drag starts with a touch: another stroke
        "wait 6\n";               // the end of the row
    std::string path = dataDir() + "/script.txt";
    std::ofstream(path) << script;
    std::istringstream in;
    std::ostringstream out, err;
    int status =
        app::RunProgram({"--log-level", "error", "--data-dir", dataDir() + "/data", "--script", path},
                        testing_support::ChatWinContent(8), in, out, err);
    ASSERT_EQ(status, 0) << err.str() << out.str();
    std::vector<std::pair<std::string, std::string>> steps = testing_support::ConsoleSteps(out.str());
    ASSERT_GE(steps.size(), 8u) << out.str();

    EXPECT_TRUE(InOrder(steps[2].second, {"== SmallGamePanel ==\nCut the sushi\n"})) << steps[2].second;
    int successShown = 0;
    for (size_t i = 2; i + 1 < steps.size(); ++i) {
        if (steps[i].second.find("== SuccessPanel ==") != std::string::npos) ++successShown;
    }
    EXPECT_EQ(successShown, 0) << "not before the end of the row";
    EXPECT_TRUE(InOrder(steps.back().second, {"== SuccessPanel ==\nWell done!\n"})) << steps.back().second;

    Halvane::Game::PlayerInfoData* record = Halvane::Game::GameDataMgr::S()->GetPlayerInfoData();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->GetPassSmallGameCountByLevelNumber("8"), 1) << "the win counted once";
}

}  // namespace
