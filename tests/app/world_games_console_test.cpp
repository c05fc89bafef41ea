// The world-space small games played through the console, as a person would: the whole game runs
// in-process from a new install, a stand-in wins the chat level just before the game's scheduled
// level, the script continues from the map into the small game and plays it with tap-at and drag on
// the design screen (x right, y up from the bottom left corner), loses it where it can be lost and
// wins it. Each win must reach the success panel once.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/program.h"
#include "engine/core/frame_loop.h"
#include "game/shell/game_data_mgr.h"
#include "game/shell/player_info_data.h"
#include "support/chat_win_program.h"
#include "support/console_output.h"
#include "support/world_fixture.h"

namespace {

struct GameScript {
    const char* game;
    int chatLevel;       // the chat level whose small games are played
    int continueButton;  // the map's Continue (from chat level 4 on, the wood blocks come before it)
    const char* title;
    const char* script;  // after the map's continue and the game's start
    // The line the game's loss writes to the engine's log (nullptr: the game cannot be lost), which
    // the script must cause exactly once; and the step (0-based, counted from the first line of
    // `script`) that wins.
    const char* lossLog;
    int wonAfter;
};

const GameScript kScripts[] = {
    {"pull the pin", 4, 3, "Pull the pin",
     "tap-at 325 567\n"  // the lower pin first: grey balls reach the bottle
     "wait 2.5\n"        // lost, and the scene comes back
     "tap-at 425 817\n"  // the top pin: the colours fall onto the grey heap
     "wait 3\n"
     "tap-at 325 567\n"  // then the lower pin: everything into the bottle
     "wait 5\n",
     "\u6e38\u620f\u5931\u8d25", 5},
    {"water sort", 2, 2, "Sort the water",
     "tap-at 195 567\n"  // lift the left bottle
     "tap-at 555 567\n"  // its two blues into the empty one
     "wait 2.2\n"
     "tap-at 375 567\n"  // the middle bottle's two reds
     "tap-at 195 567\n"  // onto the reds on the left: full of red
     "wait 2.2\n"
     "tap-at 375 567\n"  // its two blues
     "tap-at 555 567\n"  // onto the blues on the right: sorted
     "wait 2.2\n",
     nullptr, 8},
    {"link line", 1, 2, "Link the dots",
     "drag 155 847 595 847\n"   // the top left box onto the top right one: not its partner
     "wait 1.2\n"               // both cool down, and let go
     "drag 155 847 595 487\n"   // onto the bottom right one: linked
     "drag 155 667 595 847\n"   // the middle left box onto the top right one
     "drag 155 487 595 667\n",  // the bottom left box onto the middle right one: all linked
     nullptr, 4},
    {"love ball", 5, 3, "Bring them together",
     "drag 45 367 85 317\n"   // a stroke beside the blue ball, which falls out of the world
     "wait 4\n"               // the balls hang again, the ink is full
     "drag 75 897 430 722\n"  // a ramp from under the blue ball to the cup's rim
     "wait 4\n",              // it rolls in onto its partner
     nullptr, 3},
    {"wipe phone", 6, 3, "Wipe the screen",
     "drag 195 947 465 527\n"  // down the diagonal over three smudges, and the finger lifts
     "drag 495 467 535 427\n"  // the fourth alone: the lift brought the other three back
     "wait 2.5\n"
     "drag 195 947 555 387\n"  // the whole diagonal in one stroke
     "wait 2.5\n",             // the victory, then the pass
     nullptr, 4},
    {"photo", 9, 3, "Fix the photo",
     "drag 200 900 290 890\n"  // rub off the print on the sky
     "drag 460 780 530 750\n"  // the one beside the sun
     "drag 260 540 370 510\n"  // the one under the house
     "wait 2.5\n"              // one print left
     "drag 480 520 530 450\n"  // the last, on the hill
     "wait 2.5\n",
     nullptr, 5},
    {"photo in one bent stroke", 9, 3, "Fix the photo",
     // Over the print on the sky, across to the one beside the sun, back down to the one under the
     // house and over to the one on the hill, without lifting the finger.
     "drag 200 900 290 890 460 780 530 750 370 510 260 540 480 520 530 450\n"
     "wait 2.5\n",
     nullptr, 1},
    {"charging cable", 3, 2, "Charge the phone",
     "drag 375 267 155 667\n"   // from the plug into the pot on the left: stopped, and thrown away
     "drag 375 267 375 997\n",  // from the plug straight up into the phone
     nullptr, 1},
};

class WorldGamesConsoleTest : public testing_support::WorldTest,
                              public testing::WithParamInterface<GameScript> {};

TEST_P(WorldGamesConsoleTest, IsLostAndWonThroughTheConsole) {
    const GameScript& game = GetParam();
    {
        const std::string script =
            "wait 1.5\n"  // the logo, then the map
            "tap " +
            std::to_string(game.continueButton) +
            "\n"          // the level's small game
            "wait 1\n" +  // it starts
            std::string(game.script);
        const std::string dir = dataDir() + "/data";
        std::string path = dir + "-script.txt";
        std::ofstream(path) << script;
        std::istringstream in;
        std::ostringstream out, err;
        int status = app::RunProgram({"--log-level", "error", "--data-dir", dir, "--script", path},
                                     testing_support::ChatWinContent(game.chatLevel), in, out, err);
        ASSERT_EQ(status, 0) << err.str() << out.str();
        std::vector<std::pair<std::string, std::string>> steps = testing_support::ConsoleSteps(out.str());
        const size_t first = 4;  // the start, and the three lines before the game's own
        ASSERT_GT(steps.size(), first + static_cast<size_t>(game.wonAfter)) << out.str();
        EXPECT_TRUE(testing_support::InOrder(steps[3].second, {"== SmallGamePanel ==\n", game.title}))
            << steps[3].second;
        for (size_t i = first; i < first + static_cast<size_t>(game.wonAfter); ++i) {
            EXPECT_EQ(steps[i].second.find("SuccessPanel"), std::string::npos)
                << "not won yet at " << steps[i].first;
        }
        if (game.lossLog) {
            EXPECT_EQ(log().Count(game.lossLog), 1u) << "lost once, and the scene reloaded once";
        }
        const std::string& won = steps[first + static_cast<size_t>(game.wonAfter)].second;
        size_t at = won.find("== SuccessPanel ==");
        EXPECT_NE(at, std::string::npos) << won;
        EXPECT_EQ(won.find("== SuccessPanel ==", at + 1), std::string::npos) << "one success panel";
        for (size_t i = first + static_cast<size_t>(game.wonAfter) + 1; i < steps.size(); ++i) {
            EXPECT_EQ(steps[i].second.find("== SmallGamePanel =="), std::string::npos) << "the game closed";
        }

        Halvane::Game::PlayerInfoData* record = Halvane::Game::GameDataMgr::S()->GetPlayerInfoData();
        ASSERT_TRUE(record);
        EXPECT_EQ(record->GetPassSmallGameCountByLevelNumber(std::to_string(game.chatLevel)), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Games, WorldGamesConsoleTest, testing::ValuesIn(kScripts),
                         [](const testing::TestParamInfo<GameScript>& info) {
                             std::string name = info.param.game;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

}  // namespace
