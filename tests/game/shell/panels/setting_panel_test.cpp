// The settings panel: its switches reach the audio manager and the preference store and come back
// after a restart; its pages open over HTTPS; it closes with its button and the back key.
#include <gtest/gtest.h>

#include <cstdlib>

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/io/application.h"
#include "engine/io/file_io.h"
#include "engine/io/player_prefs.h"
#include "engine/ui/text.h"
#include "framework/resources/config/deploy_settings.h"
#include "framework/features/uni_clipboard.h"
#include "framework/ui/audio/audio_mgr.h"
#include "game/shell/panels/setting_panel.h"
#include "game/shell/ui/policy_pages.h"
#include "game/shell/ids/ui_id.h"
#include "support/shell_panel_fixture.h"

using Halvane::Game::PolicyPages;
using Halvane::Game::SettingPanel;
using Halvane::Game::UIID;
using Velorn::AudioMgr;
using Velorn::UIIDOf;

namespace {

// The fixture adds no state of its own. Its look helpers are static and read the widgets at the
// moment of the call, so a test calls them again after each tap instead of keeping an earlier
// answer.
class SettingPanelTest : public testing_support::ShellPanelTest {
  protected:
    // After a restart, tests take the panel from here again and drop the pointer they held before.
    SettingPanel* OpenSettings() { return OpenShown<SettingPanel>(UIID::SettingPanel); }
    // The switch's look: true when it shows "on" (background and icons agree), false when it shows
    // "off"; a look that mixes both fails the test.
    static bool ShowsOn(const SettingPanel* panel, engine::Image* background, engine::Image* onIcon,
                        engine::Image* offIcon) {
        // The background alone decides the answer and the icons are then held to it. With the on
        // background but only the off icon active, the call returns true and records two failures,
        // one per icon.
        const bool on = background->sprite == panel->m_ToggleOnBgImg;
        // This can fail only when the background is not the on sprite, and it then demands the off
        // sprite, so a third sprite or none is caught. The checks are EXPECT because gtest's
        // ASSERT needs a function that returns void.
        EXPECT_EQ(background->sprite, on ? panel->m_ToggleOnBgImg : panel->m_ToggleOffBgImg);
        EXPECT_EQ(onIcon->gameObject()->activeSelf(), on);
        EXPECT_EQ(offIcon->gameObject()->activeSelf(), !on);
        return on;
    }
    static bool MusicShowsOn(const SettingPanel* p) {
        return ShowsOn(p, p->m_MusicToggleBgImage.get(), p->m_MusicToggleIconImage.get(),
                       p->m_MusicToggleIconImageOff.get());
    }
    static bool SoundShowsOn(const SettingPanel* p) {
        return ShowsOn(p, p->m_SoundToggleBgImage.get(), p->m_SoundToggleIconImage.get(),
                       p->m_SoundToggleIconImageOff.get());
    }
    // The off icon's field has no "Toggle" in its name, unlike those of the music and sound
    // switches.
    static bool PushShowsOn(const SettingPanel* p) {
        return ShowsOn(p, p->m_TuiSongToggleBgImage.get(), p->m_TuiSongToggleIconImage.get(),
                       p->m_TuiSongIconImageOff.get());
    }
};

TEST_F(SettingPanelTest, EachSwitchShowsTheAudioManagersStateWithMusicOffAndSoundOn) {
    // With an argument this call sets the state; without one it reads it. It runs before the panel
    // is opened, so the panel has to pick the state up while opening.
    AudioMgr::S()->isMusicEnable(false);
    SettingPanel* panel = OpenSettings();
    ASSERT_NE(panel, nullptr);
    // Music off beside sound on tells the two switches apart: a panel that drew both from one
    // state would fail one of these two lines.
    EXPECT_FALSE(MusicShowsOn(panel));
    EXPECT_TRUE(SoundShowsOn(panel));
    EXPECT_TRUE(PushShowsOn(panel)) << "a fresh install has reminders on";
    // The switch's own value is checked apart from its look, since the sprites could be right
    // while the value behind them is not.
    EXPECT_TRUE(panel->m_TuiSongToggle->isOn());
}

TEST_F(SettingPanelTest, TappingTheSoundSwitchTwiceRestoresItAndStoresEachState) {
    SettingPanel* panel = OpenSettings();
    Tap(panel->m_SoundToggle.get());
    EXPECT_FALSE(AudioMgr::S()->isSoundEnable());
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AudioMgr::SOUND_STATE_RECORD_KEY, -1), 0);
    EXPECT_FALSE(SoundShowsOn(panel));
    Tap(panel->m_SoundToggle.get());
    EXPECT_TRUE(AudioMgr::S()->isSoundEnable());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AudioMgr::SOUND_STATE_RECORD_KEY, -1), 1);
    EXPECT_TRUE(SoundShowsOn(panel));
    EXPECT_TRUE(AudioMgr::S()->isMusicEnable()) << "the music switch is another";
}

TEST_F(SettingPanelTest, SwitchedOffMusicSoundAndRemindersStayOffAfterARestart) {
    SettingPanel* panel = OpenSettings();
    Tap(panel->m_MusicToggle.get());
    Tap(panel->m_SoundToggle.get());
    Tap(panel->m_TuiSongToggle.get());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TuiSongKey", -1), 0);
    EXPECT_FALSE(PushShowsOn(panel));
    Restart();
    // The audio manager is asked before the panel is opened again, so the off states must come
    // from the store and not from the panel setting them.
    EXPECT_FALSE(AudioMgr::S()->isMusicEnable());
    EXPECT_FALSE(AudioMgr::S()->isSoundEnable());
    panel = OpenSettings();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(MusicShowsOn(panel));
    EXPECT_FALSE(SoundShowsOn(panel));
    EXPECT_FALSE(PushShowsOn(panel));
    EXPECT_FALSE(panel->m_TuiSongToggle->isOn());
    // One tap from the restored off state must store 1. A switch that only looked off, while
    // holding on inside, would store 0 here.
    Tap(panel->m_TuiSongToggle.get());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TuiSongKey", -1), 1);
    EXPECT_TRUE(PushShowsOn(panel));
}

// Each switch is in the preference file as soon as it is turned, before any exit writes the store.
TEST_F(SettingPanelTest, EachSwitchIsInThePreferenceFileAsSoonAsItIsTurned) {
    SettingPanel* panel = OpenSettings();
    struct Case {
        // The lambdas capture the panel pointer by reference, so the cases are good only inside
        // this test body.
        std::function<void()> turn;
        const char* key;
    };
    const Case cases[] = {{[&] { Tap(panel->m_MusicToggle.get()); }, AudioMgr::MUSIC_STATE_RECORD_KEY},
                          {[&] { Tap(panel->m_SoundToggle.get()); }, AudioMgr::SOUND_STATE_RECORD_KEY},
                          {[&] { Tap(panel->m_TuiSongToggle.get()); }, "TuiSongKey"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The switches start on, so the first turn must store 0 and the second 1; the order of
        // this list matters.
        for (int stored : {0, 1}) {
            c.turn();
            // Reading the file itself, and not asking PlayerPrefs, shows that the value has left
            // memory.
            std::optional<std::string> file = engine::FileIo::ReadAll(engine::PlayerPrefs::FilePath());
            ASSERT_TRUE(file);
            // A key missing from the file reads as null here, which equals neither 0 nor 1, so the
            // check fails instead of throwing.
            EXPECT_EQ(nlohmann::json::parse(*file)["ints"][c.key], stored);
        }
    }
}

TEST_F(SettingPanelTest, ThePolicyButtonsOpenTheShippedPagesOverHttpsAndTheEmailButtonCopiesTheAddress) {
    SettingPanel* panel = OpenSettings();
    Tap(panel->m_PrivateBtn.get());
    Tap(panel->m_UserBtn.get());
    // The list keeps the order of opening, so this also fails if the two buttons are swapped.
    EXPECT_EQ(
        engine::Application::openedURLs(),
        (std::vector<std::string>{"https://wendrix.example/policy.html",
                                  "https://policies.halvane.example/om.Wendrix.game/user_agreement.html"}));
    Tap(panel->m_BtnEmail.get());
    EXPECT_EQ(Velorn::UniClipboard::GetText(), "support@wendrix.example");
    Tap(panel->m_BtnAgeTips.get());
    // The count is still two: neither the email button nor the age button opens a page, and the
    // settings stay open under both.
    EXPECT_EQ(engine::Application::openedURLs().size(), 2u);
    EXPECT_TRUE(IsOpen(UIIDOf(UIID::SettingPanel)));
}

TEST_F(SettingPanelTest, AnySiteIsReachedOverHttpsAndOtherSchemesAndEmptySitesOpenNothing) {
    struct Case {
        const char* site;
        const char* expected;
    };
    const Case cases[] = {{"http://plain.example", "https://plain.example"},
                          {"HTTP://Loud.example/", "https://Loud.example"},
                          {"https://safe.example//", "https://safe.example"},
                          {"bare.example:8443", "https://bare.example:8443"},
                          {"ftp://files.example", ""},
                          {"javascript://x", ""},
                          {"", ""},
                          {"https://", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.site);
        EXPECT_EQ(PolicyPages::SecureSite(c.site), c.expected);
    }
    // The site can be overridden through an environment variable, which lets the test feed the
    // button a refused scheme. The variable is removed straight after the tap, before the checks,
    // so that later tests in the process do not see it.
    const std::string variable = Velorn::DeploySettings::EnvironmentName(PolicyPages::GameWebSite);
    setenv(variable.c_str(), "ftp://files.example", 1);
    Tap(OpenSettings()->m_PrivateBtn.get());
    unsetenv(variable.c_str());
    EXPECT_TRUE(engine::Application::openedURLs().empty());
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Policy page not opened"));
}

TEST_F(SettingPanelTest, LogOutOpensTheConfirmationOnTopAndTheCloseButtonAndBackKeyClose) {
    SettingPanel* panel = OpenSettings();
    Tap(panel->m_LogOutBtn.get());
    Step();
    EXPECT_TRUE(IsOpen(UIIDOf(UIID::LogoutConfirmPanel)));
    // The confirmation lies over the settings, so it is closed first and the next tap is meant for
    // the settings' own button.
    Velorn::UIMgr::S()->ClosePanelAsUIID(UIID::LogoutConfirmPanel);
    Tap(panel->m_CloseBtn.get());
    EXPECT_FALSE(IsOpen(UIIDOf(UIID::SettingPanel)));
    // The close button has just closed the panel, so the back key needs a newly opened one.
    OpenSettings();
    EXPECT_TRUE(PressBack());
    EXPECT_FALSE(IsOpen(UIIDOf(UIID::SettingPanel)));
}

TEST_F(SettingPanelTest, TheFrenchTemplateSaysTheSameInFrench) {
    // The language is chosen before the panel opens, so the title is already French when it is
    // first read.
    UseLanguage(engine::SystemLanguage::French);
    SettingPanel* panel = OpenSettings();
    engine::GameObject* title = panel->gameObject()->FindChild("Card/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<engine::Text>()->text, "Réglages");
}

}  // namespace
