/*
 * Hooks PlaySound to the button's click on enable and takes it off on disable, so that repeated
 * enabling does not stack up handlers.
 */
#include "framework/ui/audio/dormant/button_sound_compo.h"

#include "engine/core/game_object.h"
#include "framework/ui/audio/audio_mgr.h"
#include "framework/ui/audio/sound_button.h"

namespace Velorn {

void ButtonSoundCompo::OnEnable() {
    if (!m_Btn) m_Btn = GetComponent<engine::Button>();
    if (engine::Button* button = m_Btn.get())
        button->onClick += engine::Bind(this, &ButtonSoundCompo::PlaySound);
}

void ButtonSoundCompo::OnDisable() {
    if (engine::Button* button = m_Btn.get())
        button->onClick -= engine::Bind(this, &ButtonSoundCompo::PlaySound);
}

void ButtonSoundCompo::PlaySound() {
    // Chosen at the click, so a default changed after enabling still counts.
    const std::string& name = !soundName.empty() ? soundName : SoundButton::defaultClickSound();
    if (name.empty()) return;
    AudioMgr::S()->PlaySound(name, false, nullptr, -1);
}

}  // namespace Velorn
