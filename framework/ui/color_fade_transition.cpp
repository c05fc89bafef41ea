/*
 * Runs each stage as a linear alpha tween on the image and tells the transition handler when it
 * ends, so the handler's next step waits for the fade. Without an image both stages fall back to
 * the base class.
 */
#include "framework/ui/color_fade_transition.h"

#include "engine/tween/shortcuts.h"

namespace Velorn {

namespace tween = engine::tween;

void ColorFadeTransition::TransitionIn(AbstractPanel* panel) {
    engine::RawImage* image = m_FadeImage.get();
    // Without an image there is nothing to fade: the stage is over at once.
    if (!image) {
        TransitionPanel::TransitionIn(panel);
        return;
    }
    engine::Color start = image->color;
    // Only alpha is reset; the colour set in the template stays.
    start.a = 0;
    image->color = start;
    tween::Fade(image, 1.0f, m_FadeInDuration)
        ->SetEase(tween::Ease::Linear)
        ->OnComplete(
            tween::TweenCallback::Guarded(this, [this] { transitionHandler()->OnTransitionInFinish(); }));
}

void ColorFadeTransition::TransitionOut(AbstractPanel* panel) {
    engine::RawImage* image = m_FadeImage.get();
    if (!image) {
        TransitionPanel::TransitionOut(panel);
        return;
    }
    auto done = tween::TweenCallback::Guarded(this, [this] { transitionHandler()->OnTransitionOutFinish(); });
    tween::TweenPtr fade = tween::Fade(image, 0.0f, m_FadeOutDuration)->SetEase(tween::Ease::Linear);
    if (m_FadeOutDelayTime > 0) {
        // Completion hangs on the whole sequence: a wait of 0.5 and a fade of 1.0 report after 1.5
        // seconds.
        tween::NewSequence()->AppendInterval(m_FadeOutDelayTime)->Append(fade)->OnComplete(done);
    } else {
        fade->OnComplete(done);
    }
}

}  // namespace Velorn
