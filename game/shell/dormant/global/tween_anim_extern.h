// TweenAnimExtern: ready scale tweens of a node: a chain of uniform scales, a single scale, and a
// breathing pulse. Each plays at once and answers the tween, which dies with the node.
#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {
class Transform;
}

class TweenAnimExtern {
  public:
    // After `delay` (none when 0 or less), a linear scale to (v, v, v) over `duration` for each
    // value v in turn.
    static engine::tween::SequencePtr PlayScaleAnimQuence(engine::Transform* node, float delay,
                                                          float duration, const std::vector<float>& allScale);
    static engine::tween::TweenerPtr DoScale(engine::Transform* node, engine::Vector3 targetScale,
                                             float duration);
    // To 1 + scaleFactor, then to 1 - scaleFactor, `duration` each, a hundred times over: `loop`
    // changes nothing, the pulse always repeats.
    static engine::tween::SequencePtr DoScaleBreathe(engine::Transform* node, float scaleFactor,
                                                     float duration, bool loop);
};
