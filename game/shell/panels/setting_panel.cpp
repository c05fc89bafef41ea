/*
 * Connects the settings controls to the audio manager, the preferences and the policy pages, and
 * keeps each switch's look in step with its stored state. Music and sound are buttons whose
 * handlers flip the manager's state and then redraw from it. The push switch is a real toggle that
 * brings its new state along. All three are drawn by ShowSwitch.
 */
#include "game/shell/panels/setting_panel.h"

#include "engine/core/game_object.h"
#include "engine/io/player_prefs.h"
#include "framework/features/uni_clipboard.h"
#include "framework/ui/audio/audio_mgr.h"
#include "framework/ui/ui_mgr.h"
#include "game/shell/panels/button_hooks.h"
#include "game/shell/ui/policy_pages.h"
#include "game/shell/ids/ui_id.h"

namespace Halvane::Game {

void SettingPanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    Hook(m_PrivateBtn, engine::Bind(this, &SettingPanel::OnPrivateBtnClick));
    Hook(m_UserBtn, engine::Bind(this, &SettingPanel::OnUserBtnClick));
    Hook(m_LogOutBtn, engine::Bind(this, &SettingPanel::OnLogOutBtnClick));
    Hook(m_CloseBtn, engine::Bind(this, &SettingPanel::OnCloseBtnClick));
    Hook(m_BtnAgeTips, engine::Bind(this, &SettingPanel::OnClickAgeTips));
    Hook(m_BtnEmail, engine::Bind(this, &SettingPanel::OnClickEmail));
    Hook(m_MusicToggle, engine::Bind(this, &SettingPanel::OnMusicValueChangedMethod));
    Hook(m_SoundToggle, engine::Bind(this, &SettingPanel::OnSoundValueChangedMethod));
    // Push is the one switch with a Toggle, so its handler receives the new state, while the music
    // and sound handlers get none and must ask the manager.
    engine::Toggle* push = m_TuiSongToggle.get();
    if (push) push->onValueChanged += engine::Bind(this, &SettingPanel::OnTuiSongValueChangeMethod);
    // The template builds each switch with its off background, so the first look must be set here.
    UpdateSoundBtnShow();
    UpdateMusicBtnShow();
    if (push) {
        // A player who never touched the switch has no entry; the default of 1 shows it as on.
        const bool on = engine::PlayerPrefs::GetInt(m_TuiSongKey, 1) == 1;
        push->isOn(on);
        // The template's look may not be the stored one even when the toggle already was.
        ShowSwitch(m_TuiSongToggleBgImage.get(), m_TuiSongToggleIconImage.get(), m_TuiSongIconImageOff.get(),
                   on);
    }
}

// Draws one switch: the background sprite follows the state and exactly one of the two icons is
// active. An image that is null is skipped.
void SettingPanel::ShowSwitch(engine::Image* background, engine::Image* onIcon, engine::Image* offIcon,
                              bool on) const {
    if (background) background->sprite = on ? m_ToggleOnBgImg : m_ToggleOffBgImg;
    if (onIcon) onIcon->gameObject()->SetActive(on);
    if (offIcon) offIcon->gameObject()->SetActive(!on);
}

// Reads the state from the manager on each call, so call it after a change, not before.
void SettingPanel::UpdateSoundBtnShow() {
    ShowSwitch(m_SoundToggleBgImage.get(), m_SoundToggleIconImage.get(), m_SoundToggleIconImageOff.get(),
               Velorn::AudioMgr::S()->isSoundEnable());
}

void SettingPanel::UpdateMusicBtnShow() {
    ShowSwitch(m_MusicToggleBgImage.get(), m_MusicToggleIconImage.get(), m_MusicToggleIconImageOff.get(),
               Velorn::AudioMgr::S()->isMusicEnable());
}

// A switch the player turned is on disk at once: the preferences are otherwise written only at a
// clean exit or by an unrelated save, and a program killed before either would lose it.
void SettingPanel::OnSoundValueChangedMethod() {
    Velorn::AudioMgr* audio = Velorn::AudioMgr::TryS();
    // A tap carries no state, so the new one is the opposite of what the manager reports: on
    // becomes off.
    audio->isSoundEnable(!audio->isSoundEnable());
    engine::PlayerPrefs::Save();
    UpdateSoundBtnShow();
}

void SettingPanel::OnMusicValueChangedMethod() {
    Velorn::AudioMgr* audio = Velorn::AudioMgr::TryS();
    audio->isMusicEnable(!audio->isMusicEnable());
    engine::PlayerPrefs::Save();
    UpdateMusicBtnShow();
}

void SettingPanel::OnTuiSongValueChangeMethod(bool isOn) {
    const int stored = isOn ? 1 : 0;
    // The toggle also reports the stored state it is given when the panel is built: that is no switch.
    const bool switched = engine::PlayerPrefs::GetInt(m_TuiSongKey, 1) != stored;
    // The comparison above must come before this write, or the old and new values would be equal
    // and nothing would be saved. With 1 stored, turning off gives 0 and saves; reporting on again
    // gives 1 and does not.
    engine::PlayerPrefs::SetInt(m_TuiSongKey, stored);
    if (switched) engine::PlayerPrefs::Save();
    ShowSwitch(m_TuiSongToggleBgImage.get(), m_TuiSongToggleIconImage.get(), m_TuiSongIconImageOff.get(),
               isOn);
}

void SettingPanel::OnPrivateBtnClick() {
    PolicyPages::Open(PolicyPages::GamePrivacyPolicyUrl());
}

void SettingPanel::OnUserBtnClick() {
    PolicyPages::Open(PolicyPages::UserAgreementUrl());
}

// Only fills the clipboard; it neither opens a mail program nor shows a message.
void SettingPanel::OnClickEmail() {
    Velorn::UniClipboard::SetText(PolicyPages::SupportEmail());
}

// Only opens the confirmation; nothing is logged out here and this panel does not close itself.
void SettingPanel::OnLogOutBtnClick() {
    Velorn::UIMgr::S()->OpenTopPanel(UIID::LogoutConfirmPanel);
}

// The back key does the same as the close button and is reported as handled.
Velorn::BackKeyCodeResult SettingPanel::OnBackKeyDown() {
    CloseSelfPanel();
    return Velorn::BackKeyCodeResult::PROCESS_AND_BLOCK;
}

}  // namespace Halvane::Game
