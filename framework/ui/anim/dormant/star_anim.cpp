/*
 * Fades star images in and out with tween sequences. Awake sets up the auto-play loops, while
 * ShowOnce and ShowLoop go through Flash, which first kills what runs on the star. Each sequence
 * has its star as target, and that is how the kill finds it.
 */
#include "framework/ui/anim/dormant/star_anim.h"

#include "engine/core/game_object.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"
#include "framework/core/numbers/random_helper.h"

namespace Velorn {

using namespace engine::tween;

namespace {
constexpr float kLoopPause = 1.8f;
}

void StarAnim::Awake() {
    // Children are searched only when the template listed no stars.
    if (m_Stars.empty()) {
        for (engine::Image* image : GetComponentsInChildren<engine::Image>())
            m_Stars.emplace_back(image);
    }
    if (!m_IsAutoPlay) return;
    for (const auto& ref : m_Stars) {
        engine::Image* star = ref.get();
        if (!star) continue;
        float out = RandomHelper::Range(1.0f, 2.0f);
        float in = RandomHelper::Range(0.5f, 2.0f);
        // Separate random delays and fade times keep the stars from twinkling in step.
        float delay = RandomHelper::Range(1.0f, 4.0f);
        SequencePtr seq = NewSequence();
        seq->Append(Fade(star, 0, out))
            ->Append(Fade(star, 1, in))
            ->SetDelay(delay)
            ->SetLoops(-1)
            ->SetTarget(star);
    }
}

void StarAnim::Flash(engine::Image* star, float delay, float inMin, float inMax, float outMin, float outMax) {
    Tweens::Kill(star);
    float in = RandomHelper::Range(inMin, inMax);
    float out = RandomHelper::Range(outMin, outMax);
    SequencePtr seq = NewSequence();
    seq->Append(Fade(star, 1, in))->Append(Fade(star, 0, out))->SetDelay(delay)->SetTarget(star);
}

// A flash waits 1 second and ends between 1.7 and 2.5 seconds after the call.
void StarAnim::ShowOnce() {
    for (const auto& ref : m_Stars) {
        if (engine::Image* star = ref.get()) Flash(star, 1.0f, 0.2f, 0.5f, 0.5f, 1.0f);
    }
}

void StarAnim::ShowLoop() {
    StartCoroutine(FlashForever());
}

engine::Routine StarAnim::FlashForever() {
    while (true) {
        for (const auto& ref : m_Stars) {
            if (engine::Image* star = ref.get()) Flash(star, 0.8f, 0.2f, 0.3f, 0.5f, 0.6f);
        }
        // The longest flash takes 0.8 + 0.3 + 0.6 = 1.7 seconds, so it is over before the next
        // round kills the star's tweens at 1.8.
        co_await engine::WaitForSeconds{kLoopPause};
    }
}

void StarAnim::OnDisable() {
    // This ends the FlashForever loop; a flash already started is not killed here.
    StopAllCoroutines();
}

}  // namespace Velorn
