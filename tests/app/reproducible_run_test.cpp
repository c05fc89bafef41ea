// Runs that must come out the same: a script prints the same in every time zone, and --seed fixes the
// engine's random draws whatever the clock says. The wooden-block mode shows them: a new round deals
// three pieces drawn at random, and the console prints them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/program.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/shell/record/game_data_mgr.h"
#include "game/shell/record/player_info_data.h"
#include "game/woodblock/wood_game_scene.h"
#include "support/script_run.h"
#include "support/world_fixture.h"

namespace {

// A player past the mode's tutorial opens it on an empty board: the round deals at once.
class NewRoundStart : public engine::Component {
  protected:
    void Start() override {
        Halvane::Game::GameDataMgr::S()->Init();
        Halvane::Game::GameDataMgr::S()->GetPlayerInfoData()->guidNum = 5;
        engine::SceneManager::LoadScene(Halvane::Game::WoodGameSceneName(), engine::LoadSceneMode::Additive);
    }
};

app::StartContent NewRoundContent() {
    return {[] {
                Halvane::Game::RegisterWoodGameScene();
                engine::SceneManager::RegisterScene("NewRound", [](engine::Scene&) {
                    engine::GameObject::Create("NewRound")->AddComponent<NewRoundStart>();
                });
            },
            "NewRound"};
}

// The pieces the last printed board offers.
std::string Deal(const std::string& out) {
    const size_t at = out.rfind("pieces:\n");
    return at == std::string::npos ? std::string() : out.substr(at, out.find("press a piece", at) - at);
}

// The machine's time zone, for the length of a test.
class TimeZone {
  public:
    TimeZone() {
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
    }
    ~TimeZone() {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    // A POSIX zone: "XYZ-9" is nine hours ahead of universal time.
    void Set(const std::string& zone) {
        setenv("TZ", zone.c_str(), 1);
        tzset();
    }

  private:
    std::optional<std::string> saved_;
};

class ReproducibleRunTest : public testing_support::WorldTest {
  protected:
    // Each run on a data folder of its own, as a new install.
    testing_support::ProgramRun Run(const std::string& script, const std::vector<std::string>& extra = {}) {
        testing_support::ResetEverything();
        const std::string dir = dataDir() + "/run" + std::to_string(++runs_);
        std::filesystem::create_directories(dir);
        testing_support::ProgramRun run =
            testing_support::RunProgramScript(NewRoundContent(), dir, script, extra);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(Deal(run.out), "") << run.out;
        return run;
    }

  private:
    int runs_ = 0;
};

}  // namespace

TEST_F(ReproducibleRunTest, AScriptPrintsTheSameInEveryTimeZone) {
    TimeZone zone;
    zone.Set("UTC0");
    const std::string inUtc = Run("wait 0.5\n").out;
    for (const char* other : {"XYZ-9", "ABC+5:30"}) {
        SCOPED_TRACE(other);
        zone.Set(other);
        EXPECT_EQ(Run("wait 0.5\n").out, inUtc);
    }
}

TEST_F(ReproducibleRunTest, TheSeedFixesTheDealsWhateverTheClockSays) {
    const std::vector<std::string> dawn{"--start-time", "2026-03-01T06:00:00"};
    const std::vector<std::string> dusk{"--start-time", "2026-03-01T18:30:00"};
    auto with = [](std::vector<std::string> args, const std::string& seed) {
        args.insert(args.end(), {"--seed", seed});
        return args;
    };
    EXPECT_NE(Deal(Run("wait 0.5\n", dawn).out), Deal(Run("wait 0.5\n", dusk).out))
        << "without a seed the deal follows the clock";
    const std::string seven = Deal(Run("wait 0.5\n", with(dawn, "7")).out);
    EXPECT_EQ(Deal(Run("wait 0.5\n", with(dusk, "7")).out), seven);
    EXPECT_NE(Deal(Run("wait 0.5\n", with(dawn, "-8")).out), seven);

    // The same from the terminal on the fast clock, which follows the machine's.
    testing_support::ResetEverything();
    std::istringstream in("wait 0.5\nquit\n");
    std::ostringstream out, err;
    EXPECT_EQ(app::RunProgram(
                  {"--log-level", "none", "--data-dir", dataDir() + "/console", "--fast", "--seed", "7"},
                  NewRoundContent(), in, out, err),
              0)
        << err.str();
    EXPECT_EQ(Deal(out.str()), seven) << out.str();
}

TEST(SeedOption, TakesAWholeNumberAndRefusesAnythingElse) {
    struct Case {
        std::vector<std::string> args;
        std::optional<int> seed;  // nullopt: refused
    };
    const Case cases[] = {
        {{"--seed", "7"}, 7},
        {{"--seed", "-2147483648"}, -2147483647 - 1},
        {{"--seed", "2147483647"}, 2147483647},
        {{"--seed", "2147483648"}, std::nullopt},
        {{"--seed", "1.5"}, std::nullopt},
        {{"--seed", "soon"}, std::nullopt},
        {{"--seed"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        std::string error;
        std::optional<app::Options> options = app::ParseOptions(c.args, error);
        ASSERT_EQ(options.has_value(), c.seed.has_value()) << error;
        if (options) {
            EXPECT_EQ(options->seed, c.seed);
        } else {
            EXPECT_NE(error.find("--seed"), std::string::npos) << error;
        }
    }
    std::string error;
    std::optional<app::Options> none = app::ParseOptions({}, error);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->seed, std::nullopt);
}
