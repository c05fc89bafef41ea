// The real program killed with SIGKILL right after a moment the player expects kept: what it left
// on disk is what the next run starts from.
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/io/application.h"
#include "engine/io/file_io.h"
#include "engine/io/player_prefs.h"
#include "support/console_child.h"
#include "support/saved_record.h"
#include "support/shell.h"
#include "support/world_fixture.h"

using testing_support::ConsoleChild;
using testing_support::RunShell;
using testing_support::WendrixProgram;

namespace {

class KilledProgramTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        if (WendrixProgram().empty()) GTEST_SKIP() << "run through ctest, which says where the program is";
        // The program's folder inside the test's, whose files the test reads.
        data_ = dataDir() + "/data";
        engine::Application::persistentDataPath(data_);
        std::filesystem::create_directories(data_);
        std::string out;
        ASSERT_TRUE(testing_support::TakeFirstGuide(data_, &out)) << out;
    }
    // Plays the commands at the program's console and kills it as soon as the last one has run;
    // answers what it printed.
    std::string PlayAndKill(const std::string& commands) {
        ConsoleChild child;
        EXPECT_TRUE(child.Start(data_));
        EXPECT_TRUE(child.RunCommands(commands)) << child.Output();
        EXPECT_TRUE(child.Kill()) << child.Output();
        return child.Output();
    }
    // The next run of the program, quietly: the start, then `commands`.
    std::string NextRun(const std::string& commands) {
        const std::string script = dataDir() + "/next.txt";
        std::ofstream(script) << "wait 1.5\n" << commands << "quit\n";
        int status = -1;
        std::string out = RunShell(
            WendrixProgram() + " --script '" + script + "' --log-level none --data-dir '" + data_ + "' 2>&1",
            &status);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
        return out;
    }
    static nlohmann::json SavedPreferences() {
        std::optional<std::string> text = engine::FileIo::ReadAll(engine::PlayerPrefs::FilePath());
        return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    }

  private:
    std::string data_;
};

// Chat level 1 won by its first answers; the kill comes as the level map shows, long before the
// next timed save.
TEST_F(KilledProgramTest, AWonLevelIsOnDiskWhenTheProgramIsKilledRightAfterTheWin) {
    std::string out = PlayAndKill("wait 1.5\ntap 1\nwait 1.2\ntap 1\nwait 1.2\nwait 3.2\n");
    ASSERT_NE(out.find("== LevelPanelB =="), std::string::npos) << out;
    nlohmann::json record = testing_support::SavedPlayerRecord();
    ASSERT_TRUE(record.is_object()) << out;
    EXPECT_EQ(record["curLevel"], 2);
    EXPECT_EQ(record["levelPassDic"], nlohmann::json({{"1", 1}}));

    // Level 2 is current: the next run starts at the won level's small game.
    std::string next = NextRun("");
    EXPECT_NE(next.find("== SmallGamePanel =="), std::string::npos) << next;
    EXPECT_EQ(next.find("Help! I locked myself out"), std::string::npos)
        << "not chat level 1 again: " << next;
}

TEST_F(KilledProgramTest, SettingsSwitchedOffAreOnDiskWhenTheProgramIsKilledRightAfter) {
    // Music, sounds and reminders.
    std::string out = PlayAndKill("wait 1.5\nopen SettingPanel\ntap 2\ntap 3\ntap 4\n");
    ASSERT_NE(out.find("[2] Music Off\n[3] Sounds Off\n"), std::string::npos) << out;
    nlohmann::json ints = SavedPreferences()["ints"];
    EXPECT_EQ(ints["music_state_key_1088"], 0) << ints;
    EXPECT_EQ(ints["sound_state_key_1087"], 0) << ints;
    EXPECT_EQ(ints["TuiSongKey"], 0) << ints;

    std::string next = NextRun("open SettingPanel\n");
    EXPECT_NE(next.find("[2] Music Off\n[3] Sounds Off\n"), std::string::npos) << next;
}

}  // namespace
