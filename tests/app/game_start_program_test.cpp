// The real program started as a child process on a data folder of the test.
#include <sys/wait.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/resources/serialize_helper.h"
#include "game/shell/game_data_handler.h"
#include "support/shell.h"
#include "support/world_fixture.h"

using testing_support::RunShell;
using testing_support::WendrixProgram;

namespace {

class GameStartProgramTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        if (WendrixProgram().empty()) GTEST_SKIP() << "run through ctest, which says where the program is";
    }
    std::string Run(const std::string& args, int& status) {
        return RunShell(WendrixProgram() + " " + args + " --data-dir '" + dataDir() + "' 2>&1", &status);
    }
    static nlohmann::json Record() {
        auto json = Velorn::SerializeHelper::DeserializeJson<nlohmann::json>(
            Halvane::Game::GameDataHandler::s_path(), true);
        return json ? (*json)["playerInfoData"] : nlohmann::json();
    }
    static void WriteRecord(const nlohmann::json& record) {
        nlohmann::json file = {{"playerInfoData", record}};
        ASSERT_TRUE(Velorn::SerializeHelper::WriteJsonText(Halvane::Game::GameDataHandler::s_path(),
                                                           file.dump(), true));
    }
};

// Whether every text appears in `out`, in this order.
testing::AssertionResult InOrder(const std::string& out, const std::vector<std::string>& texts) {
    size_t at = 0;
    for (const std::string& text : texts) {
        size_t found = out.find(text, at);
        if (found == std::string::npos)
            return testing::AssertionFailure() << "missing or out of order: " << text;
        at = found + text.size();
    }
    return testing::AssertionSuccess();
}

TEST_F(GameStartProgramTest, SixHundredFastFramesBootToTheFirstPanelAndTheNextRunLoadsTheSavedRecord) {
    int status = -1;
    std::string out = Run("--fast --frames 600 --log-level info --start-time 2026-03-01T10:00:00", status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    EXPECT_TRUE(InOrder(out, {"Init[ApplicationMgr]", "Init[SDKMgr]", "Init[GameMgr]", "事件埋点：new_device",
                              "ExecuteNode:InitEnvironmentNode", "ExecuteNode:LoadTableNode",
                              "Load table finished", "ExecuteNode:InitModuleNode", "Init ColorModule.",
                              "ExecuteNode:LoginNode", "ExecuteNode:ABTestNode",
                              "AB test module load finish : True", "#BaseStartProcess: OnAllExecuteNodeEnd",
                              "Start process finished", "回传2", "--------------World init--------------"}));
    EXPECT_EQ(out.find("rror"), std::string::npos) << out;
    nlohmann::json first = Record();
    ASSERT_TRUE(first.is_object()) << "the record is written one second after the game world starts";
    EXPECT_EQ(first["curLevel"], 1);
    const std::string firstStamp = first["lastPlayTime"];
    EXPECT_NE(firstStamp, "0");

    // The player had got on meanwhile: the next run must start from this record.
    first["curLevel"] = 7;
    WriteRecord(first);
    out = Run("--fast --frames 600 --log-level info --start-time 2026-03-02T10:00:00", status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    nlohmann::json second = Record();
    ASSERT_TRUE(second.is_object());
    EXPECT_EQ(second["curLevel"], 7);
    EXPECT_NE(second["lastPlayTime"], firstStamp) << "written again by the second run";
    EXPECT_EQ(out.find("rror"), std::string::npos) << out;
}

TEST_F(GameStartProgramTest, TheConsoleShowsTheLogoPanelAndThenTheFirstPanel) {
    std::string script = dataDir() + "/start.txt";
    // A new player's first guide holds every button but Play, which it takes taps for by hand.
    std::ofstream(script) << "wait 1.5\ntap-at 375 607\nquit\n";
    int status = -1;
    std::string out = Run("--script '" + script + "' --log-level error", status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    EXPECT_EQ(out.rfind("== LogoPanel ==\nWendrix\n", 0), 0u) << out;
    EXPECT_TRUE(InOrder(out, {"> wait 1.5", "== MainGamePanel ==\nLevel 1\n", "> tap-at 375 607",
                              "This level is on its way."}))
        << out;
}

TEST_F(GameStartProgramTest, TheFirstGuideSpotlightsPlayAdvancesOnItsTapAndStaysDoneAfterARestart) {
    // The Play button sits 60 reference pixels below the middle of the 750 x 1334 screen.
    std::string script = dataDir() + "/guide.txt";
    std::ofstream(script) << "wait 1.5\ntap-at 375 300\ntap-at 375 607\nwait 0.5\nquit\n";
    int status = -1;
    std::string out = Run("--script '" + script + "' --log-level error", status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    const std::string guided = out.substr(0, out.find("> tap-at 375 607"));
    EXPECT_TRUE(InOrder(guided, {"> wait 1.5", "== PlayButton ==\n[1] Play", "== GuideHandPanel ==\n[-] Hand",
                                 "== HighlightMaskPanel ==\n(covers the panels below)", "> tap-at 375 300"}))
        << out;
    EXPECT_EQ(guided.find("This level is on its way."), std::string::npos)
        << "a tap beside the button does nothing";
    const std::string after = out.substr(guided.size());
    EXPECT_TRUE(InOrder(after, {"== MainGamePanel ==\nLevel 1\nThis level is on its way.\n[1] Play"})) << out;
    EXPECT_EQ(after.find("HighlightMaskPanel"), std::string::npos) << "the guide ended with its step";

    std::ofstream(script) << "wait 1.5\nquit\n";
    std::string again = Run("--script '" + script + "' --log-level error", status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << again;
    EXPECT_TRUE(InOrder(again, {"> wait 1.5", "== MainGamePanel ==\nLevel 1\n[1] Play"})) << again;
    EXPECT_EQ(again.find("HighlightMaskPanel"), std::string::npos) << "a finished guide does not return";
}

}  // namespace
