// SoundButton: a UI button that plays a click sound through the audio manager on every pointer
// click it receives, also one the button itself refuses. Its own clip, else the application's
// default click sound; the static switch silences every sound button at once. Set up by templates.
#pragma once
#include <string>

#include "engine/ui/selectable.h"

namespace Velorn {

class SoundButton : public engine::Button {
  public:
    bool m_IsSoundEnable = true;
    std::string m_ClickSound;
    bool m_UseDefaultSound = true;

    // The clip every button without one of its own plays (empty: none); set at start.
    static const std::string& defaultClickSound();
    static void defaultClickSound(const std::string& value);
    static bool enableSoundButton();
    static void enableSoundButton(bool value);
    bool isSoundEnable() const { return m_IsSoundEnable; }
    void isSoundEnable(bool value) { m_IsSoundEnable = value; }

    void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace Velorn
