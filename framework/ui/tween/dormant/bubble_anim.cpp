/*
 * Builds scale sequences around the scale a node has at the call, and separately keeps a registry
 * of running tweens. The wobble has two tweens that share state through SCValue and SCScaleWrap:
 * one advances the phase, the other the fading, and the second writes the scale. The effects do
 * not register themselves; a caller that wants one replaced by the next passes it to
 * playTweenToTarget.
 */
#include "framework/ui/tween/dormant/bubble_anim.h"

#include <cmath>

#include "engine/core/exceptions.h"
#include "engine/core/reset_hooks.h"
#include "engine/core/transform.h"
#include "engine/tween/shortcuts.h"
#include "framework/core/format/string_format.h"

namespace Velorn {

using namespace engine::tween;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kBubbleStrength = 0.1f;
// Only the room reserved up front; the map can grow past it.
constexpr size_t kMapCapacity = 50;

Transform* Required(Transform* node) {
    if (!node) throw engine::NullReferenceException();
    return node;
}

// Instance 42 with the name "pop" gives "42-pop", so one object can have several tweens under
// different names.
std::string KeyOf(const engine::Object* object, const std::string& name) {
    if (!object) throw engine::NullReferenceException();
    return Format("{0}-{1}", object->GetInstanceID(), name);
}

}  // namespace

// The node is read here without a check, so it must not be null; PlayBubbleAction ensures that
// through Required.
SCScaleWrap::SCScaleWrap(Transform* node, std::shared_ptr<SCValue> phase, std::shared_ptr<SCValue> strength)
    : m_Transfrom(node),
      m_DefaultScale(node->localScale()),
      m_T(std::move(phase)),
      m_R(std::move(strength)) {}

void SCScaleWrap::schedule(float value) {
    m_Schedule = value;
    Transform* node = m_Transfrom.get();
    if (!node) return;
    // What y loses, x gains. At phase pi/2, strength 0.1 and schedule 0.5, a is 0.05, so a scale
    // of (1, 1, 1) becomes (1.05, 0.95, 1). At schedule 1, a is 0 and the starting scale is back,
    // whatever the phase.
    float a = std::sin(m_T->m_Value) * m_R->m_Value * (1 - m_Schedule);
    node->localScale({m_DefaultScale.x + a, m_DefaultScale.y - a, m_DefaultScale.z});
}

SequencePtr BubbleAnim::PlayPopAction(Transform* node, float duration) {
    Vector3 s = Required(node)->localScale();
    SequencePtr seq = NewSequence();
    seq->Append(Scale(node, s * 1.2f, duration * 0.6f))
        ->Append(Scale(node, s, duration * 0.4f))
        ->SetTarget(node);
    return seq;
}

SequencePtr BubbleAnim::PlayBubbleAction(Transform* node, float duration, float circle, int loop) {
    auto t = std::make_shared<SCValue>();
    auto r = std::make_shared<SCValue>(SCValue{kBubbleStrength});
    auto wrap = std::make_shared<SCScaleWrap>(Required(node), t, r);
    SequencePtr seq = NewSequence();
    // The phase is placed first, so that each update's schedule step sees the phase of the same update.
    seq->Append(Value([] { return 0.0f; }, [t](float v) { t->m_Value = v; }, circle * kPi, duration, node))
        ->Join(Value([] { return 0.0f; }, [wrap](float v) { wrap->schedule(v); }, 1.0f, duration, node))
        ->SetLoops(loop)
        ->SetTarget(node);
    return seq;
}

SequencePtr BubbleAnim::PlayBubbleAction2(Transform* node, float duration, float delay, int loop) {
    Vector3 s = Required(node)->localScale();
    SequencePtr seq = NewSequence();
    // The delay is an interval inside the sequence, so it belongs to what SetLoops repeats.
    if (delay > 0) seq->AppendInterval(delay);
    seq->Append(Scale(node, s * 1.1f, duration)->SetEase(Ease::OutElastic, 0.1f, 0.3f))
        ->Append(Scale(node, s, duration)->SetEase(Ease::OutElastic, 0.1f, 0.3f))
        ->SetLoops(loop)
        ->SetEase(Ease::Linear)
        ->SetTarget(node);
    return seq;
}

SequencePtr BubbleAnim::PlayBreathEffect(Transform* node, float duration, int loop) {
    Vector3 s = Required(node)->localScale();
    // The sequence ends at 0.9 as well, so a repeat continues without a jump. One round takes 2.2
    // times `duration`: swell, a hold of 0.2, and return.
    node->localScale(s * 0.9f);
    SequencePtr seq = NewSequence();
    seq->Append(Scale(node, s * 1.1f, duration)->SetEase(Ease::InOutSine))
        ->AppendInterval(0.2f * duration)
        ->Append(Scale(node, s * 0.9f, duration)->SetEase(Ease::InOutSine))
        ->SetLoops(loop)
        ->SetEase(Ease::Linear)
        ->SetTarget(node);
    return seq;
}

std::unordered_map<std::string, TweenPtr>& BubbleAnim::s_AllTweenMap() {
    static auto* map = [] {
        // The map is never deleted, so it stays usable during static destruction; the reset hook
        // only empties it, and references to it remain valid.
        auto* m = new std::unordered_map<std::string, TweenPtr>();
        m->reserve(kMapCapacity);
        engine::ResetHooks::AddPersistent([m] { m->clear(); });
        return m;
    }();
    return *map;
}

void BubbleAnim::playTweenToTarget(const engine::Object* object, TweenPtr tween, const std::string& name,
                                   bool complate) {
    std::string key = KeyOf(object, name);
    auto& map = s_AllTweenMap();
    auto found = map.find(key);
    if (found != map.end()) {
        TweenPtr previous = found->second;
        // The entry is erased before the old tween is finished, because completion callbacks may
        // call back in here and change the map. `previous` keeps the tween alive meanwhile.
        map.erase(found);
        if (previous && !previous->IsComplete()) {
            // A tween that loops forever has no end to jump to: it is stopped instead, so that the
            // object never has two of them running.
            if (complate && previous->loops() >= 0)
                previous->Complete();
            else
                previous->Kill();
        }
    }
    map[key] = std::move(tween);
}

}  // namespace Velorn
