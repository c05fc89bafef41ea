// SettingPanel: the player's settings: music, sound effects and push messages on and off, the
// privacy policy and user agreement pages, the support address copied to the clipboard, and the
// log-out. Music and sound are the audio manager's switches (it stores them); the push-message
// switch is stored here under "TuiSongKey". Each opening builds a new panel that shows the stored
// state; the close button and the back key close it.
#pragma once
#include <memory>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "framework/ui/abstract_anim_panel.h"

namespace Halvane::Game {

class SettingPanel : public Velorn::AbstractAnimPanel {
  public:
    engine::Ref<engine::Button> m_PrivateBtn;
    engine::Ref<engine::Button> m_UserBtn;
    engine::Ref<engine::Button> m_LogOutBtn;
    engine::Ref<engine::Button> m_CloseBtn;
    engine::Ref<engine::Button> m_BtnAgeTips;
    engine::Ref<engine::Button> m_BtnEmail;
    // Plain buttons that act as switches.
    engine::Ref<engine::Button> m_MusicToggle;
    engine::Ref<engine::Button> m_SoundToggle;
    engine::Ref<engine::Toggle> m_TuiSongToggle;

    engine::Ref<engine::Image> m_MusicToggleBgImage;
    engine::Ref<engine::Image> m_MusicToggleIconImage;
    engine::Ref<engine::Image> m_MusicToggleIconImageOff;
    engine::Ref<engine::Image> m_SoundToggleBgImage;
    engine::Ref<engine::Image> m_SoundToggleIconImage;
    engine::Ref<engine::Image> m_SoundToggleIconImageOff;
    engine::Ref<engine::Image> m_TuiSongToggleBgImage;
    engine::Ref<engine::Image> m_TuiSongToggleIconImage;
    engine::Ref<engine::Image> m_TuiSongIconImageOff;

    std::shared_ptr<engine::Sprite> m_ToggleOnBgImg;
    std::shared_ptr<engine::Sprite> m_ToggleOffBgImg;

    // The preference of the push-message switch: 1 on (also when never stored), 0 off.
    std::string m_TuiSongKey = "TuiSongKey";

    void UpdateSoundBtnShow();
    void UpdateMusicBtnShow();
    void OnSoundValueChangedMethod();
    void OnMusicValueChangedMethod();
    void OnTuiSongValueChangeMethod(bool isOn);

    void OnPrivateBtnClick();
    void OnUserBtnClick();
    void OnClickEmail();
    void OnClickAgeTips() {}
    void OnLogOutBtnClick();
    void OnCloseBtnClick() { CloseSelfPanel(); }

  protected:
    void OnUIInit() override;
    void OnPanelOpen(const engine::ObjectArray& args) override {}
    Velorn::BackKeyCodeResult OnBackKeyDown() override;

  private:
    void ShowSwitch(engine::Image* background, engine::Image* onIcon, engine::Image* offIcon, bool on) const;
};

}  // namespace Halvane::Game
