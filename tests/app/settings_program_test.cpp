// The settings from the console of the real program: a person opens them over the first panel,
// switches the music and the sounds off, closes them with the back key, and finds them off in the
// next run; each step shows in the console and in the pictures.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/assets/texture.h"
#include "engine/io/file_io.h"
#include "engine/io/player_prefs.h"
#include "game/shell/record/game_data_handler.h"
#include "support/console_output.h"
#include "support/shell.h"
#include "support/world_fixture.h"

using testing_support::ButtonNumber;
using testing_support::RunShell;
using testing_support::WendrixProgram;

namespace {

class SettingsProgramTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        if (WendrixProgram().empty()) GTEST_SKIP() << "run through ctest, which says where the program is";
    }
    // The settings are opened over a first panel the new player's guide no longer holds.
    static void FinishFirstGuide(const std::string& dir) {
        std::filesystem::create_directories(dir);
        std::string out;
        // A failed ASSERT_TRUE returns from this helper only; the test is marked failed, but its
        // body runs on.
        ASSERT_TRUE(testing_support::TakeFirstGuide(dir, &out)) << out;
    }
    // Runs the script's lines; answers the console's output.
    std::string RunScript(const std::string& lines, const std::string& shots) {
        std::string script = dataDir() + "/script.txt";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the script before the shell starts the program that reads it.
        std::ofstream(script) << lines;
        int status = -1;
        // Every call uses the same data subfolder, so a second run in one test starts from what
        // the first one stored; the caller picks only the picture folder.
        std::string out =
            RunShell(WendrixProgram() + " --script '" + script + "' --log-level error --data-dir '" +
                         dataDir() + "/data' --screenshot-dir '" + shots + "' 2>&1",
                     &status);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
        return out;
    }
    static std::shared_ptr<engine::Texture> Picture(const std::string& path) {
        std::optional<std::string> bytes = engine::FileIo::ReadAll(path);
        // An unreadable file gives null, so callers check the pointer before they touch the
        // pixels.
        return bytes ? engine::Texture::Decode(path, *bytes) : nullptr;
    }
};

// The text after the last echo of `command` up to the next echo.
std::string ViewAfter(const std::string& out, const std::string& command) {
    // The newline is part of the search, so "tap 2" does not match the echo of "tap 21". Without
    // an echo the answer is empty.
    size_t at = out.rfind("> " + command + "\n");
    if (at == std::string::npos) return {};
    // The 3 covers "> " before the command and the newline after it: for "back" the position moves
    // on by 4 + 3 = 7, to the first character of the view.
    at += command.size() + 3;
    size_t end = out.find("\n> ", at);
    return out.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

TEST_F(SettingsProgramTest, TheSettingsOpenOverTheFirstPanelSwitchMusicAndSoundAndCloseWithBack) {
    const std::string shots = dataDir() + "/shots";
    FinishFirstGuide(dataDir() + "/data");
    // The taps use the numbers printed beside the buttons: 2 is the music and 3 the sounds, as the
    // first view checked below shows.
    std::string out = RunScript("wait 1.5\nopen SettingPanel\ntap 2\ntap 3\nback\nquit\n", shots);
    EXPECT_NE(ViewAfter(out, "open SettingPanel")
                  .find("== SettingPanel ==\nSettings\n[1] x\n[2] Music On\n"
                        "[3] Sounds On\n[4] [x] Reminders On\n"),
              std::string::npos)
        << out;
    EXPECT_NE(ViewAfter(out, "tap 2").find("[2] Music Off\n[3] Sounds On\n"), std::string::npos) << out;
    EXPECT_NE(ViewAfter(out, "tap 3").find("[2] Music Off\n[3] Sounds Off\n"), std::string::npos) << out;
    const std::string closed = ViewAfter(out, "back");
    // An empty view would pass this check as well; the panel heading expected next proves that
    // something was printed after the key.
    EXPECT_EQ(closed.find("SettingPanel"), std::string::npos) << out;
    EXPECT_NE(closed.find("== MainGamePanel =="), std::string::npos) << out;

    // A picture's name holds the command's place in the script, counted from 1, and its words
    // joined by hyphens: "wait 1.5" is 0001, so "open SettingPanel" is 0002.
    auto opened = Picture(shots + "/0002-open-SettingPanel.png");
    auto musicOff = Picture(shots + "/0003-tap-2.png");
    auto soundOff = Picture(shots + "/0004-tap-3.png");
    auto back = Picture(shots + "/0005-back.png");
    ASSERT_TRUE(opened && musicOff && soundOff && back);
    // Each picture is compared with the one before it, so every step has to change the screen by
    // itself.
    EXPECT_NE(opened->pixels(), musicOff->pixels());
    EXPECT_NE(musicOff->pixels(), soundOff->pixels());
    EXPECT_NE(soundOff->pixels(), back->pixels()) << "the settings are gone from the picture";

    // A new process on the same data folder: the switches can be off here only if the first run
    // stored them. The reminders, never tapped, must still be on.
    out = RunScript("wait 1.5\nopen SettingPanel\nquit\n", dataDir() + "/shots2");
    EXPECT_NE(
        ViewAfter(out, "open SettingPanel").find("[2] Music Off\n[3] Sounds Off\n[4] [x] Reminders On\n"),
        std::string::npos)
        << "the next run: " << out;
}

TEST_F(SettingsProgramTest, LoggingOutFromTheSettingsLeavesOnlyTheLogOutMarkAndNoPlayerRecord) {
    // The program gets dataDir() itself here, not the subfolder the other tests use, because the
    // checks below take the paths of the record and the preferences from this process.
    FinishFirstGuide(dataDir());
    std::string script = dataDir() + "/script.txt";
    // The script has no quit: it ends with the tap that confirms, and the run must still exit with
    // 0. The confirm panel is looked for in the view after "wait 0.5", half a second after tap 9.
    std::ofstream(script) << "wait 3\nopen SettingPanel\ntap 9\nwait 0.5\ntap 1\n";
    int status = -1;
    std::string out = RunShell(
        WendrixProgram() + " --script '" + script + "' --log-level error --data-dir '" + dataDir() + "' 2>&1",
        &status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    EXPECT_NE(ViewAfter(out, "wait 0.5").find("== LogoutConfirmPanel ==\nLog out?\n"), std::string::npos)
        << out;
    EXPECT_FALSE(std::filesystem::exists(Halvane::Game::GameDataHandler::s_path())) << out;
    std::optional<std::string> prefs = engine::FileIo::ReadAll(engine::PlayerPrefs::FilePath());
    ASSERT_TRUE(prefs);
    nlohmann::json stored = nlohmann::json::parse(*prefs);
    std::vector<std::string> keys;
    for (const char* kind : {"ints", "floats", "strings"}) {
        // A kind missing from the file reads as null, which has no items, so it adds no keys.
        for (auto& [key, value] : stored[kind].items())
            keys.push_back(key);
    }
    // The whole list is compared, so a single key left over in one of the three kinds fails the
    // test, as does a missing mark.
    EXPECT_EQ(keys, (std::vector<std::string>{"LogOutKey"})) << *prefs;
}

TEST_F(SettingsProgramTest, ThePrivacyPolicyAndTheTermsOfUseSayWhichAddressTheyOpen) {
    FinishFirstGuide(dataDir() + "/data");
    // The first run only shows the panel, so that the button numbers can be read from its view;
    // the second types them. A reordered panel therefore does not break the test.
    const std::string opened = RunScript("wait 1.5\nopen SettingPanel\nquit\n", dataDir() + "/shots");
    const std::string view = ViewAfter(opened, "open SettingPanel");
    // ButtonNumber's result is used as a condition below, so 0 counts as a button that was not
    // found.
    const int privacy = ButtonNumber(view, "Privacy policy"), terms = ButtonNumber(view, "Terms of use");
    ASSERT_TRUE(privacy && terms) << opened;
    const std::string out = RunScript("wait 1.5\nopen SettingPanel\ntap " + std::to_string(privacy) +
                                          "\ntap " + std::to_string(terms) + "\nquit\n",
                                      dataDir() + "/shots2");
    // Each text joins an echo to the line right after it, so an address printed for the other
    // button, or later on, does not match.
    EXPECT_TRUE(testing_support::InOrder(
        out, {"> tap " + std::to_string(privacy) + "\n(opens https://wendrix.example/policy.html)\n",
              "> tap " + std::to_string(terms) +
                  "\n(opens https://policies.halvane.example/om.Wendrix.game/user_agreement.html)\n"}))
        << out;
}

TEST_F(SettingsProgramTest, AnUnknownPanelNameFailsItsLine) {
    std::string script = dataDir() + "/script.txt";
    // The unknown panel stands on the first line, hence the ":1" in the message expected below;
    // the quit after it must not turn the status back to 0.
    std::ofstream(script) << "open NoSuchPanel\nquit\n";
    int status = -1;
    std::string out = RunShell(WendrixProgram() + " --script '" + script + "' --log-level none --data-dir '" +
                                   dataDir() + "/data' 2>&1",
                               &status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << out;
    EXPECT_NE(out.find("script.txt:1: there is no panel named NoSuchPanel"), std::string::npos) << out;
}

}  // namespace
