// The canvas small games played through the console as a person would: the whole game starts
// in-process on a new install, a stand-in for the chat levels puts the record where the shipped
// schedule plays the game and opens the small-game panel, and a script wins the game with taps,
// taps at points and drags (losing it first where it can be lost). The random source is seeded, so
// that the prices and answers a script types are the ones on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/program.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "framework/core/events/event_system.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/ui/ui_mgr.h"
#include "game/shell/start/app_loader.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/start/game_content.h"
#include "game/shell/record/game_data_mgr.h"
#include "game/shell/record/player_info_data.h"
#include "game/shell/ids/ui_id.h"
#include "support/console_output.h"
#include "support/recording_analytics.h"
#include "support/world_fixture.h"

namespace {

using Halvane::Game::UIID;
using testing_support::InOrder;

struct Placement {
    int curLevel = 1;
    // Games of the entry already passed (the panel plays the next one).
    int passed = 0;
};

Placement s_place;
std::shared_ptr<testing_support::RecordingAdapter> s_analytics;

// Once the first chat level is open: the record moves to the scheduled game, which opens.
class ScheduleStandIn : public engine::Component {
  protected:
    void LateUpdate() override {
        Velorn::UIMgr* ui = Velorn::UIMgr::Existing();
        if (done_ || !ui || !ui->FindPanel(UIID::MainGamePanel)) return;
        done_ = true;
        Velorn::DataAnalysisMgr::S()->AddAdapter(s_analytics);
        Halvane::Game::PlayerInfoData* record = Halvane::Game::GameDataMgr::S()->GetPlayerInfoData();
        record->curLevel = s_place.curLevel;
        if (s_place.passed > 0) record->UserIsPassSmallGameList[record->SmallGameKey()] = s_place.passed;
        Velorn::EventSystem::S()->Send(Halvane::Game::EventID::OnUpdateSmallGameData);
        ui->OpenTopPanel(UIID::SmallGamePanel);
        ui->ClosePanelAsUIID(UIID::MainGamePanel);
        engine::Random::InitState(5);
    }

  private:
    bool done_ = false;
};

const char* kScene = "SmallGamesTest";

app::StartContent Content() {
    return {[] {
                Halvane::Game::RegisterGameContent();
                engine::SceneManager::RegisterScene(kScene, [](engine::Scene&) {
                    engine::GameObject::Create("AppLoader")->AddComponent<Halvane::Game::AppLoader>();
                    engine::GameObject::Create("ScheduleStandIn")->AddComponent<ScheduleStandIn>();
                });
            },
            kScene};
}

struct GameScript {
    const char* game;
    Placement place;
    const char* script;
    // Texts of the game's first screen, in order.
    std::vector<std::string> opening;
    // Texts seen after the losing commands, if the script loses first.
    std::vector<std::string> loss;
    // How many printed views come before the loss's.
    size_t lossStep;
};

const GameScript kGames[] = {
    {"guess the app name",
     {4, 1},
     "wait 2.5\n"  // the logo, then the game and its start
     "tap 2\n"     // a wrong name: it only flashes
     "tap 3\n"     // right
     "wait 1.2\n"
     "tap 3\n"  // right
     "wait 1.2\n"
     "tap 3\n"  // right: the third
     "wait 2.5\n",
     {"== SmallGamePanel ==\nGuess the app\n", "== GameCanvas ==\n", "[2] Thistle Bank\n[3] Fern Fitness\n"},
     {},
     0},
    {"unlock gestures",
     {7, 1},
     "wait 4.5\n"              // the logo, the start, the countdown and the pattern
     "drag 375 607 575 407\n"  // from the middle point to a corner: wrong
     "tap 3\n"                 // the failure tip: the game again
     "wait 3.5\n"              // the countdown and the pattern
     "drag 175 407 575 807\n"  // the diagonal through the middle point
     "wait 2.5\n",
     {"== GameCanvas ==\n", "Watch the pattern, then draw it\n"},
     {"[3] Wrong pattern! Tap to start over\n"},
     1},
    {"app order",
     {8, 0},
     "wait 6.5\n"               // the logo, the start, the countdown and the flight
     "drag 595 417 375 1250\n"  // Pebble Post dropped on no cell: back
     "drag 595 417 155 867\n"   // Pebble Post to the first top cell
     "drag 155 417 155 867\n"   // Moss Maps on the taken cell: back
     "drag 155 417 375 867\n"   // Moss Maps to the second
     "drag 375 417 595 867\n"   // Lantern Notes to the third: the order shown
     "wait 2.5\n",
     {"== GameCanvas ==\n", "Remember the order, then put the apps back\n"},
     {},
     0},
    {"close the clock",
     {6, 1},
     "wait 2.5\n"
     "tap-at 40 40\n"  // beside the clock: nothing
     "tap 2\n"         // wherever the clock has jumped, six times
     "tap 2\n"
     "tap 2\n"
     "tap 2\n"
     "tap 2\n"
     "tap 2\n"
     "wait 2.5\n",
     {"== GameCanvas ==\n", "Tap the alarm clock until it stops\n6\n[2] \u23F0 \u261D\n"},
     {},
     0},
    {"classification",
     {11, 0},
     // Rows from the top, cells from the left: 1 - 2 1 / 0 1 2 - / 2 0 2 0 / 1 0 - -
     "wait 2.5\n"
     "drag 135 607 295 607\n"  // onto a taken cell: back
     "drag 135 447 295 927\n"
     "drag 295 447 615 767\n"
     "drag 455 927 135 447\n"
     "drag 295 767 455 927\n"  // the first row holds one app
     "drag 295 607 295 767\n"
     "drag 455 767 295 607\n"
     "drag 615 607 455 767\n"  // the second row too
     "drag 135 447 615 607\n"  // the third, and the last row is empty
     "wait 2.5\n",
     {"== GameCanvas ==\n", "Sort the apps: one app to a row\n"},
     {},
     0},
    {"delete messages",
     {11, 1},
     "wait 2.5\n"
     "drag 550 541 350 541\n"  // the fourth row is blue: lost
     "wait 2\n"                // the game again, now asking for blue: blue, green, blue, red, blue, blue, ...
     "drag 375 541 375 741\n"  // up along a row: the list scrolls
     "drag 375 741 375 541\n"  // and back
     "drag 550 937 350 937\n"
     "wait 0.8\n"
     "drag 550 805 350 805\n"
     "wait 0.8\n"
     "drag 550 673 350 673\n"
     "wait 0.8\n"
     "drag 550 673 350 673\n"
     "wait 2.5\n",
     {"== SmallGamePanel ==\nDelete the green messages\n", "== GameCanvas ==\n", "Swipe me left to delete\n"},
     {"[2] Not that colour!\n"},
     2},
    {"sorting balls",
     {11, 2},
     "wait 2.5\n"
     "tap 5\n"  // an empty bottle: nothing to lift
     "tap 3\n"
     "tap 5\n"
     "wait 0.6\n"
     "tap 3\n"
     "tap 5\n"
     "wait 0.6\n"
     "tap 4\n"
     "tap 6\n"
     "wait 0.6\n"
     "tap 4\n"
     "tap 6\n"
     "wait 0.6\n"
     "tap 4\n"
     "tap 5\n"
     "wait 0.6\n"
     "tap 4\n"
     "tap 5\n"  // four blue: closed
     "wait 0.6\n"
     "tap 3\n"
     "tap 6\n"
     "wait 0.6\n"
     "tap 3\n"
     "tap 6\n"  // four red: closed, and the others are empty
     "wait 2.5\n",
     {"== GameCanvas ==\n",
      "Tap a bottle to lift a ball, tap another to drop it\n[3] R R B B\n[4] B B R R\n"},
     {},
     0},
    {"price sums",
     {8, 1},
     "wait 2.5\n"
     "tap-at 185 607\n"  // 1: not the sum
     "tap 11\n"          // clear
     "tap 4\n"           // 3
     "tap 9\n"           // 8: 19 + 19
     "wait 1.2\n"
     "tap 6\n"  // 5
     "tap 7\n"  // 6: 33 + 23
     "wait 1.2\n"
     "tap 5\n"  // 4
     "tap 6\n"  // 5: 37 + 8, the third
     "wait 2.5\n",
     {"== GameCanvas ==\n", "Type the total of the two prices\n19\n+\n19\n=\n"},
     {},
     0},
};

class SmallGamesConsoleTest : public testing_support::WorldTest,
                              public testing::WithParamInterface<GameScript> {};

TEST_P(SmallGamesConsoleTest, TheGameIsWonFromTheConsoleAndReachesTheSuccessPanelOnce) {
    {
        const GameScript& g = GetParam();
        s_place = g.place;
        s_analytics = std::make_shared<testing_support::RecordingAdapter>("thinkingdata");
        std::string path = dataDir() + "/script.txt";
        std::ofstream(path) << g.script;
        std::istringstream in;
        std::ostringstream out, err;
        int status =
            app::RunProgram({"--log-level", "error", "--data-dir", dataDir() + "/data", "--script", path},
                            Content(), in, out, err);
        ASSERT_EQ(status, 0) << err.str() << out.str();
        std::vector<std::pair<std::string, std::string>> steps = testing_support::ConsoleSteps(out.str());
        ASSERT_GE(steps.size(), 3u) << out.str();
        EXPECT_TRUE(InOrder(steps[1].second, g.opening)) << steps[1].second;
        if (!g.loss.empty()) {
            EXPECT_TRUE(InOrder(steps[1 + g.lossStep].second, g.loss)) << steps[1 + g.lossStep].second;
        }
        EXPECT_TRUE(InOrder(out.str(), {"== SuccessPanel ==\nWell done!\n"})) << out.str();
        EXPECT_EQ(s_analytics->Count("game_end"), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Games, SmallGamesConsoleTest, testing::ValuesIn(kGames),
                         [](const testing::TestParamInfo<GameScript>& info) {
                             std::string name;
                             for (const char* c = info.param.game; *c; ++c)
                                 if (std::isalpha(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

}  // namespace
