// ColorFadeTransition: a transition panel that is its own action: it fades a full-screen image in
// to cover the screen and out again (after an optional wait) to uncover it.
#pragma once
#include "engine/ui/image.h"
#include "framework/ui/transition_panel.h"

namespace Velorn {

class ColorFadeTransition : public TransitionPanel {
  public:
    // Set in the template.
    engine::Ref<engine::RawImage> m_FadeImage;
    float m_FadeInDuration = 0.5f;
    float m_FadeOutDelayTime = 0.0f;
    float m_FadeOutDuration = 1.0f;

    void TransitionIn(AbstractPanel* panel) override;
    void TransitionOut(AbstractPanel* panel) override;
};

}  // namespace Velorn
