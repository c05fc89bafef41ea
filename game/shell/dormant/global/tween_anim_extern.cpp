/*
 * Composes scale tweens from the engine's shortcuts: the two sequences run their parts one after
 * another, and the single scale is returned as it is.
 */
#include "game/shell/dormant/global/tween_anim_extern.h"

#include "engine/tween/shortcuts.h"

namespace {
// One loop is a rise and a fall, so a duration of 0.5 makes the pulse last 100 seconds.
constexpr int kBreatheLoops = 100;
}  // namespace

engine::tween::SequencePtr TweenAnimExtern::PlayScaleAnimQuence(engine::Transform* node, float delay,
                                                                float duration,
                                                                const std::vector<float>& allScale) {
    engine::tween::SequencePtr sequence = engine::tween::NewSequence();
    if (delay > 0) sequence->AppendInterval(delay);
    // The steps share one duration: three values at 0.1 take 0.3 seconds after the delay. An empty
    // list leaves at most the delay.
    for (float v : allScale)
        sequence->Append(engine::tween::Scale(node, engine::Vector3{v, v, v}, duration)
                             ->SetEase(engine::tween::Ease::Linear));
    return sequence;
}

engine::tween::TweenerPtr TweenAnimExtern::DoScale(engine::Transform* node, engine::Vector3 targetScale,
                                                   float duration) {
    return engine::tween::Scale(node, targetScale, duration);
}

engine::tween::SequencePtr TweenAnimExtern::DoScaleBreathe(engine::Transform* node, float scaleFactor,
                                                           float duration, bool loop) {
    engine::tween::SequencePtr sequence = engine::tween::NewSequence();
    // Both end values lie around 1, whatever scale the node had before: a factor of 0.1 goes to
    // 1.1 and then to 0.9.
    sequence->Append(engine::tween::Scale(node, 1 + scaleFactor, duration));
    sequence->Append(engine::tween::Scale(node, 1 - scaleFactor, duration));
    sequence->SetLoops(kBreatheLoops);
    return sequence;
}
