// The real program started as a child process on a data folder of the test.
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/resources/serialize_helper.h"
#include "game/shell/game_data_handler.h"
#include "support/console_output.h"
#include "support/shell.h"
#include "support/world_fixture.h"

using testing_support::InOrder;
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
    void FinishFirstGuide() {
        std::string out;
        ASSERT_TRUE(testing_support::TakeFirstGuide(dataDir(), &out)) << out;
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
    // A new player's first guide takes taps only on the first answer, by hand.
    std::ofstream(script) << "wait 1.5\ntap-at 375 300\nquit\n";
    int status = -1;
    std::string out = Run("--script '" + script + "' --log-level error", status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    EXPECT_EQ(out.rfind("== LogoPanel ==\nWendrix\n", 0), 0u) << out;
    EXPECT_TRUE(InOrder(
        out,
        {"> wait 1.5", "== MainGamePanel ==\nHelp! I locked myself out and my phone is at five percent.\n",
         "> tap-at 375 300", "Did you look under the flowerpot?\ntyping..."}))
        << out;
}

// Chat level 1 played at the console: a first answer that loses, the failure panel, a retry, and
// the answers that win; the record saved a minute later keeps the win.
const char* kChatScript =
    "wait 1.5\n"  // the logo, then chat level 1
    "tap 2\n"     // "Kick the door in": the partner's reply ends the level lost
    "wait 1.2\n"
    "wait 3.2\n"  // the failure panel
    "tap 2\n"     // try again
    "wait 0.5\n"
    "tap 1\n"  // "Did you look under the flowerpot?"
    "wait 1.2\n"
    "tap 1\n"  // "Mine. I hid it there...": the partner's reply wins
    "wait 1.2\n"
    "wait 3.2\n"  // the chat closes for the level map
    "wait 61\n"   // the next save of the record
    "quit\n";

TEST_F(GameStartProgramTest, AChatLevelIsLostRetriedAndWonAtTheConsoleAndTheRecordKeepsTheWin) {
    FinishFirstGuide();
    std::string script = dataDir() + "/chat.txt";
    std::ofstream(script) << kChatScript;
    int status = -1;
    std::string out = Run("--script '" + script + "' --log-level none", status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    const std::string opening =
        "== MainGamePanel ==\nHelp! I locked myself out and my phone is at five percent.\n"
        "[1] Did you look under the flowerpot?\n[2] Kick the door in, it's quicker.\n"
        "[3] Call a locksmith right away.\nOnline\nMara\n[4] Again\n[5] Settings\n";
    EXPECT_TRUE(InOrder(
        out,
        {"> wait 1.5\n" + opening, "> tap 2\n", "Kick the door in, it's quicker.\ntyping...\nMara\n",
         "> wait 1.2\n", "I kicked it. Now my foot hurts and the door is still shut. Thanks a lot.\nOnline\n",
         "[-] Again (covered by Mask)\n", "Oh no...\n",
         "> wait 3.2\n== FaildPanel ==\nChat lost\n"
         "That answer ended the chat. Skip this level or try again.\n[1] Skip level\n[2] Try again\n",
         "> tap 2\n" + opening, "> tap 1\n", "Did you look under the flowerpot?\ntyping...\n", "> wait 1.2\n",
         "The flowerpot... wait, there IS a key here. Whose key is this?\n"
         "[1] Mine. I hid it there last spring for exactly this.\n",
         "> tap 1\n", "> wait 1.2\n", "You're a genius. I'm in! Tea is on me tomorrow.\nOnline\n",
         "Well done!\n", "> wait 3.2\n", "> wait 61\n"}))
        << out;
    const std::string afterWin = out.substr(out.rfind("> wait 3.2\n"));
    EXPECT_EQ(afterWin.find("== MainGamePanel =="), std::string::npos) << afterWin;
    nlohmann::json record = Record();
    ASSERT_TRUE(record.is_object());
    EXPECT_EQ(record["curLevel"], 2);
    EXPECT_EQ(record["levelPassDic"], nlohmann::json({{"1", 1}}));
    EXPECT_EQ(record["levelEnterDic"], nlohmann::json({{"1", 2}}));

    // The same script with pictures prints the same and pictures every step.
    const std::string shots = dataDir() + "/shots";
    std::filesystem::remove_all(Halvane::Game::GameDataHandler::s_path());
    std::string pictured = Run(
        "--script '" + script + "' --log-level none --screenshot-dir '" + shots + "' --screenshot-scale 0.25",
        status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << pictured;
    EXPECT_EQ(pictured, out);
    size_t pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(shots))
        pictures += entry.path().extension() == ".png";
    EXPECT_EQ(pictures, 13u) << "the start and every command but the quit";
}

TEST_F(GameStartProgramTest, TheFirstGuideSpotlightsTheFirstAnswerAdvancesOnItsTapAndStaysDoneAfterARestart) {
    std::string script = dataDir() + "/guide.txt";
    std::ofstream(script) << "wait 1.5\ntap-at 375 500\ntap-at 375 300\nwait 0.3\nquit\n";
    int status = -1;
    std::string out = Run("--script '" + script + "' --log-level error", status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    const std::string guided = out.substr(0, out.find("> tap-at 375 300"));
    EXPECT_TRUE(InOrder(guided, {"> wait 1.5", "== GuideHandPanel ==\n[-] Hand",
                                 "== AnswerItem ==\n[-] Did you look under the flowerpot?",
                                 "== HighlightMaskPanel ==\n(covers the panels below)", "> tap-at 375 500"}))
        << out;
    EXPECT_EQ(guided.find("typing..."), std::string::npos) << "a tap beside the answer does nothing";
    const std::string after = out.substr(guided.size());
    EXPECT_TRUE(InOrder(after, {"== MainGamePanel ==", "Did you look under the flowerpot?\ntyping..."}))
        << out;
    EXPECT_EQ(after.find("HighlightMaskPanel"), std::string::npos) << "the guide ended with its step";

    std::ofstream(script) << "wait 1.5\nquit\n";
    std::string again = Run("--script '" + script + "' --log-level error", status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << again;
    EXPECT_TRUE(InOrder(again, {"> wait 1.5", "== MainGamePanel =="})) << again;
    EXPECT_EQ(again.find("HighlightMaskPanel"), std::string::npos) << "a finished guide does not return";
}

}  // namespace
