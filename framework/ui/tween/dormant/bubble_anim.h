// BubbleAnim: scale effects for a node (pop, jelly wobble, elastic bubble, breathing), and a
// registry that keeps at most one tween per object and name for the process's life (reset by
// tests). Each effect returns its playing sequence.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace engine {
class Transform;
}

namespace Velorn {

// A number shared between a value tween and the wobble it drives.
struct SCValue {
    float m_Value = 0;
};

// The wobbling node, its scale when the wobble was made, the phase and strength that drive it, and
// how far the wobble has faded (0 to 1). Setting the schedule applies the scale.
class SCScaleWrap {
  public:
    SCScaleWrap(engine::Transform* node, std::shared_ptr<SCValue> phase, std::shared_ptr<SCValue> strength);
    float schedule() const { return m_Schedule; }
    void schedule(float value);

  private:
    engine::Ref<engine::Transform> m_Transfrom;
    engine::Vector3 m_DefaultScale;
    std::shared_ptr<SCValue> m_T;
    std::shared_ptr<SCValue> m_R;
    float m_Schedule = 0;
};

class BubbleAnim {
  public:
    // Up to 1.2 times the current scale in 0.6 of `duration`, back in the rest.
    static engine::tween::SequencePtr PlayPopAction(engine::Transform* node, float duration);
    // Stretches along one axis and squeezes along the other, `circle` half sine periods fading out
    // over `duration`; `loop` times (-1: forever).
    static engine::tween::SequencePtr PlayBubbleAction(engine::Transform* node, float duration, float circle,
                                                       int loop);
    // After `delay`, an elastic swell to 1.1 times the scale at the call and an elastic return.
    static engine::tween::SequencePtr PlayBubbleAction2(engine::Transform* node, float duration, float delay,
                                                        int loop);
    // Drops to 0.9 times the current scale at once, then breathes between 1.1 and 0.9 times it.
    static engine::tween::SequencePtr PlayBreathEffect(engine::Transform* node, float duration, int loop);

    // Makes `tween` the one tween of (object, name). A previous one still running is finished first:
    // jumped to its end with its completion callbacks (`complate`), or stopped where it is.
    static void playTweenToTarget(const engine::Object* object, engine::tween::TweenPtr tween,
                                  const std::string& name, bool complate);

  private:
    static std::unordered_map<std::string, engine::tween::TweenPtr>& s_AllTweenMap();
};

}  // namespace Velorn
