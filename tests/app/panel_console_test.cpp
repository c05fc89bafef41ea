// The console on the panel framework: a script run by the whole program, started in-process with
// the test panel registry instead of the game, opens panels, taps through them, presses back,
// shows a toast and message boxes, and the view printed after each step is what the screen shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/program.h"
#include "engine/assets/texture.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/io/file_io.h"
#include "framework/core/events/key_code_tracker.h"
#include "framework/ui/ui_mgr.h"
#include "support/console_output.h"
#include "support/script_run.h"
#include "support/test_panels.h"
#include "support/world_fixture.h"

namespace {

using testing_support::TestUI;

// The start of the test content: the back key reaches the panels as the game's own loop hands it
// on, and the menu opens on the bottom layer.
class TestStart : public engine::Component {
  protected:
    void Start() override { Velorn::UIMgr::S()->OpenBottomPanel(TestUI::MenuPanel); }
    void LateUpdate() override { tracker_.LateUpdate(); }

  private:
    Velorn::KeyCodeTracker tracker_;
};

const char* kSceneName = "TestPanels";

app::StartContent TestContent() {
    return {[] {
                testing_support::RegisterTestPanels();
                engine::SceneManager::RegisterScene(kSceneName, [](engine::Scene&) {
                    engine::GameObject::Create("TestStart")->AddComponent<TestStart>();
                });
            },
            kSceneName};
}

using testing_support::ProgramRun;

class PanelConsoleTest : public testing_support::WorldTest {
  protected:
    ProgramRun RunScript(const std::string& script, const std::vector<std::string>& extra = {}) {
        return testing_support::RunProgramScript(TestContent(), dataDir(), script, extra);
    }
};

const char* kScript =
    "tap 1\n"     // Dialog, over the mask
    "tap 1\n"     // Next: PanelA, a page over everything
    "back\n"      // PanelA closes
    "tap 2\n"     // the dialog's Close
    "tap 2\n"     // Cover, which hides the menu
    "back\n"      // the cover closes
    "tap 3\n"     // a toast
    "wait 0.3\n"  // still floating: nothing changes in the view
    "wait 2\n"    // risen and faded
    "tap 4\n"     // a modal message box
    "tap 1\n"     // Yes: its listener shows a toast
    "wait 2.5\n"
    "tap 5\n"  // two boxes in one frame
    "tap 1\n"  // the first closes and the second takes its place
    "wait 0.1\n"
    "tap 1\n";

const std::string kMenu =
    "== MenuPanel ==\nMenu\n[1] Dialog\n[2] Cover\n[3] Toast\n[4] Message box\n[5] Two boxes\n\n";
// The menu's "Message box" button lies wholly behind the dialog's card, out of sight.
const std::string kDialog =
    "== DialogPanel ==\nDialog\n[1] Next\n[2] Close\n== MaskPanel ==\n(covers the panels below)\n"
    "== MenuPanel ==\nMenu\n[-] Dialog (covered by MaskPanel)\n[-] Cover (covered by MaskPanel)\n"
    "[-] Toast (covered by DialogPanel)\n[-] Two boxes (covered by MaskPanel)\n\n";
// Modal: the menu takes no taps; the "Toast" and "Message box" buttons lie wholly behind the box.
const std::string kLeaveBox =
    "== MsgBoxPanel ==\nLeave?\nGo back to the start?\n[1] Yes\n[2] No\n"
    "== MenuPanel ==\nMenu\n[-] Dialog (a tap there reaches nothing)\n[-] Cover (a tap there reaches "
    "nothing)\n"
    "[-] Two boxes (a tap there reaches nothing)\n\n";
std::string NonModalBox(const std::string& title, const std::string& text, const std::string& button) {
    return "== MsgBoxPanel ==\n" + title + "\n" + text + "\n[1] " + button +
           "\n== MenuPanel ==\nMenu\n[2] Dialog\n[3] Cover\n[4] Two boxes\n\n";
}
std::string Toast(const std::string& text) {
    return "== FloatMessagePanel1 ==\n" + text + "\n" + kMenu;
}

}  // namespace

TEST_F(PanelConsoleTest, AScriptThroughTheTestPanelsPrintsWhatTheScreenShowsAfterEachStep) {
    ProgramRun run = RunScript(kScript);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::pair<std::string, std::string>> expected{
        {"", kMenu},
        {"tap 1", kDialog},
        {"tap 1", "== PanelA ==\nPanelA\n\n"},
        {"back", kDialog},
        {"tap 2", kMenu},
        {"tap 2", "== CoverPanel ==\nCover\n\n"},
        {"back", kMenu},
        {"tap 3", Toast("Saved")},
        {"wait 0.3", ""},
        {"wait 2", kMenu},
        {"tap 4", kLeaveBox},
        {"tap 1", Toast("Left")},
        {"wait 2.5", kMenu},
        {"tap 5", NonModalBox("First", "One of two", "OK")},
        {"tap 1", NonModalBox("Second", "Two of two", "Done")},
        {"wait 0.1", ""},
        {"tap 1", kMenu},
    };
    std::vector<std::pair<std::string, std::string>> steps = testing_support::ConsoleSteps(run.out);
    ASSERT_EQ(steps.size(), expected.size()) << run.out;
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i) + ": " + expected[i].first);
        EXPECT_EQ(steps[i].first, expected[i].first);
        EXPECT_EQ(steps[i].second, expected[i].second);
    }
}

TEST_F(PanelConsoleTest, TheSameScriptWithAScreenshotFolderPrintsTheSameAndPicturesEveryStep) {
    std::string shots = dataDir() + "/shots";
    ProgramRun plain = RunScript(kScript);
    testing_support::ResetEverything();
    ProgramRun pictured = RunScript(kScript, {"--screenshot-dir", shots, "--screenshot-scale", "0.5"});
    ASSERT_EQ(pictured.status, 0) << pictured.err;
    EXPECT_EQ(pictured.out, plain.out);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(shots))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    ASSERT_EQ(names.size(), 17u);
    EXPECT_EQ(names.front(), "0000-start.png");
    EXPECT_EQ(names[2], "0002-tap-1.png");
    EXPECT_EQ(names.back(), "0016-tap-1.png");
    auto picture = [&](const std::string& name) {
        std::optional<std::string> bytes = engine::FileIo::ReadAll(shots + "/" + name);
        return bytes ? engine::Texture::Decode(name, *bytes) : nullptr;
    };
    auto menu = picture("0000-start.png");
    auto page = picture("0002-tap-1.png");
    auto toast = picture("0007-tap-3.png");
    auto menuAgain = picture("0009-wait-2.png");
    ASSERT_TRUE(menu && page && toast && menuAgain);
    EXPECT_EQ(menu->width(), 375);
    EXPECT_NE(toast->pixels(), menu->pixels()) << "the toast shows on the picture";
    EXPECT_EQ(menuAgain->pixels(), menu->pixels()) << "and leaves nothing behind";
    // The page covers the whole screen in its own colour.
    for (engine::Color32 at :
         {page->GetPixel32(2, 2), page->GetPixel32(187, 333), page->GetPixel32(372, 664)})
        EXPECT_NEAR(at.g, 77, 3);
}
