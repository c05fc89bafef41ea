/*
 * Simulates key presses and follows each one to its result: an open panel, the armed quit, a toast
 * or a debug action. The back key is offered to the open panels first; only a press that none of
 * them takes arms the tracker, and a second press within its window quits. The fixture attaches
 * the module to an actor of its own and catches the toasts in a list. The rule for when debug keys
 * are allowed is a plain function and is tested without the fixture.
 */
#include "game/shell/modules/input_module.h"

#include "engine/input/input.h"
#include "engine/io/application.h"
#include "engine/io/player_prefs.h"
#include "framework/core/events/event_system.h"
#include "game/shell/ads/ad_type.h"
#include "game/shell/debug/debug_keys.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/extensions/measure_unit_helper.h"
#include "game/tables/table_module.h"
#include "support/panel_fixture.h"
#include "support/table_fixture.h"

using namespace Halvane::Game;
using testing_support::PanelJournal;
using testing_support::TestPanel;
using testing_support::TestUI;

namespace {

// Adds nothing to the module manager; it only gives the tests an owner for the modules they
// attach.
class MainActor : public Velorn::AbstractModuleMgr {};

class InputModuleTest : public testing_support::PanelTest {
  protected:
    void SetUp() override {
        PanelTest::SetUp();
        actor = engine::GameObject::Create("[Game]")->AddComponent<MainActor>();
        module = actor->AddCom<InputModule>();
        // The hook is static and this lambda holds the fixture, so TearDown has to clear it before
        // the fixture is destroyed.
        InputModule::s_ShowFloatMessage = [this](const std::string& text) { toasts.push_back(text); };
    }
    void TearDown() override {
        InputModule::s_ShowFloatMessage = nullptr;
        PanelTest::TearDown();
    }
    // A key pressed and released, with the frames the release needs to be seen.
    static void Press(engine::KeyCode key) {
        engine::Input::SimulateKeyPress(key);
        StepFrames(3);
    }
    MainActor* actor = nullptr;
    InputModule* module = nullptr;
    std::vector<std::string> toasts;
};

TEST_F(InputModuleTest, TheBackKeyReachesTheOpenPanelsAndAPanelThatTakesItArmsNothing) {
    TestPanel* panel = Open(TestUI::PanelA);
    ASSERT_NE(panel, nullptr);
    panel->backKeyAnswer = Velorn::BackKeyCodeResult::PROCESS;
    Press(engine::KeyCode::Escape);
    EXPECT_EQ(PanelJournal::Of("PanelA.OnBackKeyDown").size(), 1u);
    EXPECT_FALSE(module->keyCodeTracker()->isArmed());
    // A second press would quit if the first had armed the tracker, so this confirms the unarmed
    // state by its effect.
    Press(engine::KeyCode::Escape);
    EXPECT_FALSE(engine::Application::quitRequested());
}

TEST_F(InputModuleTest, AnUntakenPressArmsSilentlyAndASecondOneWithinTheWindowQuits) {
    Press(engine::KeyCode::Escape);
    EXPECT_TRUE(module->keyCodeTracker()->isArmed());
    EXPECT_TRUE(toasts.empty()) << "no toast while \"channel_exit_key\" is unset";
    EXPECT_FALSE(engine::Application::quitRequested());
    Press(engine::KeyCode::Escape);
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(InputModuleTest, WithTheChannelExitKeyTheFirstPressShowsTheLocalisedQuitHint) {
    engine::Application::systemLanguage(engine::SystemLanguage::English);
    // The hint's text comes from the language table, so the language is chosen and the tables are
    // fully loaded before the key is pressed.
    auto* tables = actor->AddCom<TableModule>();
    ASSERT_TRUE(testing_support::TableTest::StepUntil([&] { return tables->isTableLoadFinish(); }));
    engine::PlayerPrefs::SetInt(InputModule::CHANNEL_EXIT_KEY, 1);
    Press(engine::KeyCode::Escape);
    EXPECT_EQ(toasts, std::vector<std::string>{"Press again to quit"});
}

TEST_F(InputModuleTest, InADebugBuildF1TakesFromTheStoredCounterAndF2AsksForAPopAd) {
    if (!DebugKeys::kDebugBuild) GTEST_SKIP() << "debug keys answer only in debug builds";
    std::vector<AdType> asked;
    // The listener records an ad type only when the first argument really is one.
    Velorn::EventSystem::S()->Register(EventID::OnShowPopAdUI,
                                       Velorn::OnEvent([&](int, const engine::ObjectArray& p) {
                                           if (const auto* type = engine::ArgAs<AdType>(p, 0))
                                               asked.push_back(*type);
                                       }));
    // Only this one counter is stored. Read as groups of a thousand, 2, 0 and 0 less 50,500 leave
    // 1, 949 and 500, so the subtraction has to borrow through all three counters. The default of
    // -1 in the checks below tells a counter that was not written from one that holds zero.
    engine::PlayerPrefs::SetInt(MeasureUnitHelper::MILLL_COUNT_KEY, 2);
    Press(engine::KeyCode::F1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MeasureUnitHelper::MILLL_COUNT_KEY, -1), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MeasureUnitHelper::THOUSAND_COUNT_KEY, -1), 949);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MeasureUnitHelper::NORAML_COUNT_KEY, -1), 500);
    EXPECT_TRUE(log().Contains(engine::LogType::Log, MeasureUnitHelper::GetTotalCount()));
    EXPECT_TRUE(asked.empty());
    Press(engine::KeyCode::F2);
    EXPECT_EQ(asked, std::vector<AdType>{AdType::SummonReinforcements});
    // Neither of these keys may ask for an ad, so the count stays at the one that F2 asked for.
    Press(engine::KeyCode::F3);
    Press(engine::KeyCode::F4);
    EXPECT_EQ(asked.size(), 1u);
}

TEST(DebugKeysRule, DebugBuildsAlwaysReleaseBuildsOnlyWithTheSetting) {
    struct Case {
        bool debugBuild;
        const char* setting;
        bool allowed;
    };
    // The setting matters only in a release build. There, surrounding blanks and letter case are
    // ignored: " TRUE " is accepted like "1", while "yes" is refused along with the empty text.
    const Case cases[] = {{true, "", true},        {false, "", false},  {false, "1", true},
                          {false, " TRUE ", true}, {false, "0", false}, {false, "yes", false},
                          {false, "false", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.debugBuild ? "debug " : "release ") + c.setting);
        EXPECT_EQ(DebugKeys::Allowed(c.debugBuild, c.setting), c.allowed);
    }
}

}  // namespace
