// The cutting games played through the console as a person would: from the map into chat level 9's
// small games, a few taps to cut the sushi and the glide to the end of the row that wins it, then
// the knives thrown into the spinning ball. The random source is seeded, so that the stuck knives
// stand where the script's timing expects them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/shell/record/game_data_mgr.h"
#include "game/shell/record/player_info_data.h"
#include "support/chat_win_program.h"
#include "support/console_output.h"
#include "support/script_run.h"
#include "support/world_fixture.h"

namespace {

using testing_support::InOrder;
using Steps = std::vector<std::pair<std::string, std::string>>;

constexpr int kSeed = 3;
const char* kFailedLog = "\u6e38\u620f\u5931\u8d25";
const char* kWonLog = "\u6e38\u620f\u6210\u529f";

// From the start to the sushi's success panel: the last of these lines shows it.
const char* kSushiWin =
    "wait 1.5\n"        // the logo, then the map at level 9
    "tap 3\n"           // Continue: the sushi game
    "wait 1\n"          // the tip shows and the knife starts gliding
    "tap-at 375 667\n"  // a stroke
    "tap-at 375 667\n"  // during the stroke: ignored
    "wait 2\n"
    "drag 375 667 375 400\n"  // a drag starts with a touch: another stroke
    "wait 6\n";               // the end of the row
constexpr size_t kSushiWonStep = 8;

class CuttingConsoleTest : public testing_support::WorldTest {
  protected:
    Steps Play(const std::string& script) {
        testing_support::ProgramRun run =
            testing_support::RunProgramScript(testing_support::ChatWinContent(8, kSeed), dataDir(), script);
        EXPECT_EQ(run.status, 0) << run.err << run.out;
        EXPECT_EQ(run.out.find("reaches nothing"), std::string::npos) << "each tap cuts or throws\n" << run.out;
        return testing_support::ConsoleSteps(run.out);
    }

    static int SuccessPanels(const Steps& steps, size_t from, size_t to) {
        int shown = 0;
        for (size_t i = from; i < to && i < steps.size(); ++i) {
            for (size_t at = steps[i].second.find("== SuccessPanel =="); at != std::string::npos;
                 at = steps[i].second.find("== SuccessPanel ==", at + 1))
                ++shown;
        }
        return shown;
    }

    static int PassedAtLevel8() {
        Halvane::Game::PlayerInfoData* record = Halvane::Game::GameDataMgr::S()->GetPlayerInfoData();
        return record ? record->GetPassSmallGameCountByLevelNumber("8") : -1;
    }
};

TEST_F(CuttingConsoleTest, TheSushiRowIsCutAndItsEndReachesTheSuccessPanelOnce) {
    Steps steps = Play(kSushiWin);
    ASSERT_EQ(steps.size(), kSushiWonStep + 1) << steps.back().second;

    EXPECT_TRUE(InOrder(steps[2].second, {"== SmallGamePanel ==\nCut the sushi\n"})) << steps[2].second;
    EXPECT_EQ(SuccessPanels(steps, 2, kSushiWonStep), 0) << "not before the end of the row";
    EXPECT_TRUE(InOrder(steps[kSushiWonStep].second, {"== SuccessPanel ==\nWell done!\n"}))
        << steps[kSushiWonStep].second;
    EXPECT_EQ(SuccessPanels(steps, kSushiWonStep, steps.size()), 1);
    EXPECT_EQ(PassedAtLevel8(), 1) << "the win counted once";
}

TEST_F(CuttingConsoleTest, FlyCuttersAfterTheSushiIsLostOnceAndThenWonWithOneSuccessPanel) {
    // Level 9's board: five knives to throw into a ball that turns a full circle in 3 s.
    constexpr int kKnives = 5;
    std::string script = std::string(kSushiWin) +
                         "tap 1\n"           // Continue: the fly cutters
                         "wait 1\n"          // the tip, and the ball starts turning
                         "tap-at 375 667\n"  // a knife flies up
                         "tap-at 375 667\n"  // the next one right behind it hits it: failed
                         "wait 1\n";         // the board is made again, every knife back
    // Thrown 0.45 s apart, each knife finds a free place between the stuck ones.
    for (int i = 0; i < kKnives; ++i)
        script += "tap-at 375 667\nwait 0.45\n";
    script += "wait 1.5\n";  // a second after the last knife sticks
    Steps steps = Play(script);

    const size_t open = kSushiWonStep + 1, failed = open + 3, rebuilt = open + 4;
    const size_t firstThrow = open + 5, won = firstThrow + 2 * kKnives;
    ASSERT_EQ(steps.size(), won + 1) << steps.back().second;

    EXPECT_TRUE(InOrder(steps[open].second, {"== SmallGamePanel ==\nSlice in flight\n"}))
        << steps[open].second;
    EXPECT_TRUE(InOrder(steps[open + 1].second, {"[1] Again\n[2] Skip\n", "== GameCanvas ==\n5\n"}))
        << steps[open + 1].second;
    // The failed throw hides the panel's buttons until the board stands again.
    EXPECT_TRUE(
        InOrder(steps[failed].second, {"== SmallGamePanel ==\nSlice in flight\n== GameCanvas ==\n5\n"}))
        << steps[failed].second;
    EXPECT_TRUE(InOrder(steps[rebuilt].second, {"[1] Again\n[2] Skip\n", "== GameCanvas ==\n5\n"}))
        << steps[rebuilt].second;
    EXPECT_EQ(log().Count(kFailedLog), 1u) << "failed once";

    for (int i = 0; i < kKnives; ++i) {
        const std::string& view = steps[firstThrow + 2 * static_cast<size_t>(i) + 1].second;
        EXPECT_TRUE(InOrder(view, {"== GameCanvas ==\n" + std::to_string(kKnives - 1 - i) + "\n"}))
            << "after knife " << i + 1 << ":\n"
            << view;
    }
    EXPECT_EQ(SuccessPanels(steps, open, won), 0) << "not before the pass, a second after the last knife";
    EXPECT_TRUE(InOrder(steps[won].second, {"== SuccessPanel ==\nWell done!\n"})) << steps[won].second;
    EXPECT_EQ(SuccessPanels(steps, won, steps.size()), 1);
    EXPECT_EQ(log().Count(kWonLog), 1u);
    EXPECT_EQ(PassedAtLevel8(), 2) << "the sushi and the fly cutters, each once";
}

}  // namespace
