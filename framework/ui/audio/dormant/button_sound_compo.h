// ButtonSoundCompo: gives an ordinary UI button a click sound through the audio manager while the
// component is enabled: its own clip, else the sound buttons' default click sound. Set up by templates.
#pragma once
#include <string>

#include "engine/ui/selectable.h"

namespace Velorn {

class ButtonSoundCompo : public engine::Component {
  public:
    std::string soundName;
    // The button on the same object when left empty.
    engine::Ref<engine::Button> m_Btn;

    void PlaySound();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Velorn
