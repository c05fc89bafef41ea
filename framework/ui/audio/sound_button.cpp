/*
 * Follows a button's normal click handling with a sound: the button's own clip first, else the
 * default shared by all sound buttons. The button's own switch and the shared one must both be on.
 */
#include "framework/ui/audio/sound_button.h"

#include "engine/core/reset_hooks.h"
#include "framework/ui/audio/audio_mgr.h"

namespace Velorn {
namespace {

// The statics shared by every sound button, back to their defaults in a fresh world.
struct Shared {
    bool s_EnableSoundButton = true;
    std::string s_defaultClickSound;
};

Shared& TheShared() {
    static Shared* shared = [] {
        auto* s = new Shared();
        // Resets the values in place, so the pointer held by the static stays valid.
        engine::ResetHooks::AddPersistent([s] { *s = Shared(); });
        return s;
    }();
    return *shared;
}

}  // namespace

const std::string& SoundButton::defaultClickSound() {
    return TheShared().s_defaultClickSound;
}

void SoundButton::defaultClickSound(const std::string& value) {
    TheShared().s_defaultClickSound = value;
}

bool SoundButton::enableSoundButton() {
    return TheShared().s_EnableSoundButton;
}

void SoundButton::enableSoundButton(bool value) {
    TheShared().s_EnableSoundButton = value;
}

void SoundButton::OnPointerClick(engine::PointerEventData& eventData) {
    // The base click goes first, so a switch or default sound changed by its handlers already
    // counts for this click.
    engine::Button::OnPointerClick(eventData);
    if (!m_IsSoundEnable || !enableSoundButton()) return;
    if (!m_ClickSound.empty()) {
        AudioMgr::S()->PlaySound(m_ClickSound, false, nullptr, -1);
    } else if (m_UseDefaultSound) {
        AudioMgr::S()->PlaySound(defaultClickSound(), false, nullptr, -1);
    }
}

}  // namespace Velorn
