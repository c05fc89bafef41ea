/*
 * Builds tweens out of two closures given to Tweener::Create: one reads the start value, the other
 * writes the value for an eased progress e. What the first reads reaches the second through a
 * shared pointer. Plain properties go through Between, which blends start and end with Mix.
 * Rotations, shakes, punches, whole numbers and typed text have their own closures, because a
 * straight blend of two values does not fit them. Steps are worked out from the stored start and
 * not from the previous step, so no error builds up and a tween can be rendered at any e in any
 * order.
 */
#include "engine/tween/shortcuts.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text_markup.h"
#include "engine/ui/text.h"
#include "engine/ui/text_metrics.h"

namespace engine::tween {

namespace {

// e is not clamped, so curves that overshoot carry through: from 0 to 10 at e = 1.1 gives 11.
float Mix(float a, float b, float e) {
    return a + (b - a) * e;
}
Vector2 Mix(Vector2 a, Vector2 b, float e) {
    return {Mix(a.x, b.x, e), Mix(a.y, b.y, e)};
}
Vector3 Mix(Vector3 a, Vector3 b, float e) {
    return {Mix(a.x, b.x, e), Mix(a.y, b.y, e), Mix(a.z, b.z, e)};
}
Color Mix(Color a, Color b, float e) {
    return {Mix(a.r, b.r, e), Mix(a.g, b.g, e), Mix(a.b, b.b, e), Mix(a.a, b.a, e)};
}

// A tween of a value of type V from what `get` reads at start to `to`, written through `set`.
template <class V, class Get, class Set>
TweenerPtr Between(const Object* target, float duration, V to, Get get, Set set) {
    // Held by a shared pointer because both closures are copied into the tweener: a start value
    // captured by copy would never reach the step closure. It holds no reading until the start
    // closure has run.
    auto from = std::make_shared<V>();
    return Tweener::Create(
        duration, target, [from, get] { *from = get(); },
        [from, to, set](float e) { set(Mix(*from, to, e)); });
}

// The signed turn from one angle to another, within -180 to 180. fmod keeps the sign and leaves
// less than a full turn, so one correction is enough: 350 to 10 gives -340 and then 20, and 10 to
// 350 gives 340 and then -20.
float ShortestDelta(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

// `local` picks which rotation is both read and written, the one relative to the parent or the
// world one. The mode decides how the end is found at the start and how each step is built.
TweenerPtr RotateTween(Transform* t, Vector3 to, float duration, RotateMode mode, bool local) {
    struct Start {
        Quaternion rotation;
        Vector3 euler;
        Vector3 end;
    };
    auto s = std::make_shared<Start>();
    return Tweener::Create(
        duration, t,
        [s, t, to, mode, local] {
            s->rotation = local ? t->localRotation() : t->rotation();
            // Both forms of the start are kept: LocalAxisAdd multiplies onto the quaternion, while
            // the other modes blend angles.
            s->euler = s->rotation.eulerAngles();
            // The end is stored relative to the start and may leave 0 to 360: from 350 to 10 it is
            // 370, so the blend turns 20 degrees forwards instead of 340 back. In the other branch
            // the angles stay as given, and 0 to 720 makes two turns.
            if (mode == RotateMode::Fast)
                s->end = {s->euler.x + ShortestDelta(s->euler.x, to.x),
                          s->euler.y + ShortestDelta(s->euler.y, to.y),
                          s->euler.z + ShortestDelta(s->euler.z, to.z)};
            else
                s->end = to;
        },
        [s, t, to, mode, local](float e) {
            // Multiplying on the right turns about the object's own axes. The angles are scaled by
            // e before the quaternion is made, because a quaternion of the whole turn would lose
            // full turns: 360 degrees would show no movement.
            Quaternion q = mode == RotateMode::LocalAxisAdd ? s->rotation * Quaternion::Euler(to * e)
                                                            : Quaternion::Euler(Mix(s->euler, s->end, e));
            if (local)
                t->localRotation(q);
            else
                t->rotation(q);
        });
}

// The offsets of a shake: `points` random jumps fading out (when asked), then back to none.
std::shared_ptr<std::vector<Vector3>> ShakePath(float duration, Vector3 strength, int vibrato,
                                                float randomness, bool fadeOut) {
    auto path = std::make_shared<std::vector<Vector3>>();
    // At least 2, so that there is one jump between the resting ends. Vibrato 10 over 0.5 seconds
    // gives 5: four jumps and two ends, which make five segments.
    int points = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    // A reference, so that each shake moves the library's generator on; a copy would give the same
    // jumps again and again.
    std::mt19937& rng = Tweens::random();
    // The default randomness of 90 gives a spread of 0.5.
    float spread = std::clamp(randomness, 0.0f, 180.0f) / 180.0f;
    // Stands for a jump before the first one, so the first real jump leans towards the negative
    // side on each axis.
    Vector3 previous{1, 1, 1};
    path->push_back({});
    for (int i = 1; i < points; ++i) {
        // With 5 points the jumps are scaled by 0.8, 0.6, 0.4 and 0.2, which leads evenly down to
        // the closing zero.
        float decay = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(points) : 1.0f;
        // Each jump leans away from the previous one; randomness widens how far it may stray.
        auto axis = [&](float prev) {
            float base = -Mathf::Sign(prev);
            // After a positive jump, spread 0 gives exactly -1, spread 0.5 something from -1 to 0,
            // and spread 1 anything from -1 to 1.
            float v = base * (1.0f - spread) + unit(rng) * spread;
            return std::clamp(v, -1.0f, 1.0f);
        };
        // Braces evaluate from left to right, so the random draws go to x, y and z in a fixed
        // order and a seeded run can be repeated. Parentheses would leave the order to the
        // compiler.
        Vector3 dir{axis(previous.x), axis(previous.y), axis(previous.z)};
        previous = dir;
        path->push_back(Vector3::Scale(dir, strength) * decay);
    }
    path->push_back({});
    return path;
}

// Reads the path as equal segments, straight between their points. The path needs at least two
// points; ShakePath gives three or more.
Vector3 AlongPath(const std::vector<Vector3>& path, float e) {
    float segments = static_cast<float>(path.size() - 1);
    float at = std::clamp(e, 0.0f, 1.0f) * segments;
    // Held to the last segment: with 5 segments, e = 1 gives at = 5, which becomes segment 4 with
    // a fraction of 1. Without this, path[i + 1] would lie past the end.
    auto i = static_cast<size_t>(std::min(std::floor(at), segments - 1));
    return Mix(path[i], path[i + 1], at - static_cast<float>(i));
}

// The share of the punch to add at e. `vibrato` counts half waves, so odd ones push towards the
// punch and even ones away from it. With vibrato 2 and elasticity 1, e = 0.25 gives 0.75 and e =
// 0.75 gives -0.25; elasticity 0 flattens the second to 0. The factor 1 - e brings it to rest at
// the end.
float PunchWave(float e, int vibrato, float elasticity) {
    float s = std::sin(e * Mathf::PI * static_cast<float>(std::max(vibrato, 1)));
    if (s < 0) s *= std::clamp(elasticity, 0.0f, 1.0f);
    return s * (1.0f - e);
}

// Lets Shake and Punch be written once for three properties. All three are the local ones, so the
// effect is relative to the parent.
enum class Channel { Position, Scale, Rotation };

Vector3 ReadChannel(Transform* t, Channel c) {
    switch (c) {
        case Channel::Position:
            return t->localPosition();
        case Channel::Scale:
            return t->localScale();
        case Channel::Rotation:
            // Angles in degrees, so that a rotation takes offsets by plain addition like the other
            // channels.
            return t->localEulerAngles();
    }
    return {};
}

void WriteChannel(Transform* t, Channel c, Vector3 v) {
    switch (c) {
        case Channel::Position:
            t->localPosition(v);
            break;
        case Channel::Scale:
            t->localScale(v);
            break;
        case Channel::Rotation:
            t->localEulerAngles(v);
            break;
    }
}

TweenerPtr Shake(Transform* t, Channel c, float duration, Vector3 strength, int vibrato, float randomness,
                 bool fadeOut) {
    auto start = std::make_shared<Vector3>();
    // A pointer to a pointer, because the path does not exist yet: the start closure makes it and
    // the step closure sees it through the shared outer pointer. The random numbers are therefore
    // drawn when the shake starts, not when it is created.
    auto path = std::make_shared<std::shared_ptr<std::vector<Vector3>>>();
    return Tweener::Create(
        duration, t,
        [=] {
            *start = ReadChannel(t, c);
            *path = ShakePath(duration, strength, vibrato, randomness, fadeOut);
        },
        [=](float e) { WriteChannel(t, c, *start + AlongPath(**path, e)); });
}

// Adds a share of `punch` to the value read at the start, and lands on that value again since the
// wave is 0 at e = 1. Steps write the whole vector, so changes made meanwhile to the same property
// are overwritten.
TweenerPtr Punch(Transform* t, Channel c, Vector3 punch, float duration, int vibrato, float elasticity) {
    auto start = std::make_shared<Vector3>();
    return Tweener::Create(
        duration, t, [=] { *start = ReadChannel(t, c); },
        [=](float e) { WriteChannel(t, c, *start + punch * PunchWave(e, vibrato, elasticity)); });
}

}  // namespace

TweenerPtr Move(Transform* t, Vector3 to, float duration) {
    return Between(
        t, duration, to, [t] { return t->position(); }, [t](Vector3 v) { t->position(v); });
}
TweenerPtr LocalMove(Transform* t, Vector3 to, float duration) {
    return Between(
        t, duration, to, [t] { return t->localPosition(); }, [t](Vector3 v) { t->localPosition(v); });
}
TweenerPtr LocalMoveX(Transform* t, float to, float duration) {
    return Between(
        t, duration, to, [t] { return t->localPosition().x; },
        [t](float x) {
            // y and z are read afresh at each step, so a LocalMoveY tween can run on the same
            // transform at the same time. Keeping the whole start vector would undo its work.
            Vector3 p = t->localPosition();
            t->localPosition({x, p.y, p.z});
        });
}
TweenerPtr LocalMoveY(Transform* t, float to, float duration) {
    return Between(
        t, duration, to, [t] { return t->localPosition().y; },
        [t](float y) {
            Vector3 p = t->localPosition();
            t->localPosition({p.x, y, p.z});
        });
}
TweenerPtr AnchorPos(RectTransform* t, Vector2 to, float duration) {
    return Between(
        t, duration, to, [t] { return t->anchoredPosition(); }, [t](Vector2 v) { t->anchoredPosition(v); });
}
TweenerPtr AnchorPosX(RectTransform* t, float to, float duration) {
    return Between(
        t, duration, to, [t] { return t->anchoredPosition().x; },
        [t](float x) {
            // y is read afresh here too, which lets AnchorPosX and AnchorPosY run together.
            t->anchoredPosition({x, t->anchoredPosition().y});
        });
}
TweenerPtr AnchorPosY(RectTransform* t, float to, float duration) {
    return Between(
        t, duration, to, [t] { return t->anchoredPosition().y; },
        [t](float y) {
            t->anchoredPosition({t->anchoredPosition().x, y});
        });
}
TweenerPtr SizeDelta(RectTransform* t, Vector2 to, float duration) {
    return Between(
        t, duration, to, [t] { return t->sizeDelta(); }, [t](Vector2 v) { t->sizeDelta(v); });
}
TweenerPtr Scale(Transform* t, Vector3 to, float duration) {
    return Between(
        t, duration, to, [t] { return t->localScale(); }, [t](Vector3 v) { t->localScale(v); });
}
// Each axis goes from its own start, so an uneven scale evens out on the way: (1, 3, 1) towards 2
// is (1.5, 2.5, 1.5) halfway.
TweenerPtr Scale(Transform* t, float to, float duration) {
    return Scale(t, Vector3(to, to, to), duration);
}
TweenerPtr ScaleX(Transform* t, float to, float duration) {
    return Between(
        t, duration, to, [t] { return t->localScale().x; },
        [t](float x) {
            Vector3 s = t->localScale();
            t->localScale({x, s.y, s.z});
        });
}
TweenerPtr Rotate(Transform* t, Vector3 eulerTo, float duration, RotateMode mode) {
    return RotateTween(t, eulerTo, duration, mode, false);
}
TweenerPtr LocalRotate(Transform* t, Vector3 eulerTo, float duration, RotateMode mode) {
    return RotateTween(t, eulerTo, duration, mode, true);
}
// Writes alpha alone and leaves red, green and blue to others.
TweenerPtr Fade(Graphic* g, float alpha, float duration) {
    return Between(
        g, duration, alpha, [g] { return g->color.a; }, [g](float a) { g->color.a = a; });
}
TweenerPtr Fade(CanvasGroup* g, float alpha, float duration) {
    return Between(
        g, duration, alpha, [g] { return g->alpha; }, [g](float a) { g->alpha = a; });
}
// Blends alpha along with the other channels, so a Fade running on the same graphic writes the
// same alpha, and the later write shows.
TweenerPtr Recolor(Graphic* g, Color to, float duration) {
    return Between(
        g, duration, to, [g] { return g->color; }, [g](Color c) { g->color = c; });
}
TweenerPtr FillAmount(Image* image, float to, float duration) {
    return Between(
        image, duration, to, [image] { return image->fillAmount(); },
        [image](float f) { image->fillAmount(f); });
}
TweenerPtr TypeText(Text* text, std::string to, float duration) {
    // Tags come along with the characters they style; only visible characters are counted.
    bool rich = text && text->supportRichText;
    // Shared, so that copies of the step closure do not each hold the whole text.
    auto full = std::make_shared<std::string>(std::move(to));
    // Counts decoded characters, not bytes: a plain accented letter that takes two bytes in UTF-8
    // must not be cut in half.
    size_t count = rich ? RichTextMarkup::VisibleCount(*full) : TextMetrics::Decode(*full).size();
    // There is no start closure because nothing is read: typing begins from an empty text,
    // whatever was shown before. `rich` and `count` are fixed at creation, so a later change of
    // supportRichText is not followed.
    return Tweener::Create(duration, text, nullptr, [text, full, count, rich](float e) {
        // The clamp matters for curves that overshoot, since a negative count would turn into a
        // huge size_t. With 10 characters, e = 0.24 shows 2 and e = 0.26 shows 3.
        auto n = static_cast<size_t>(std::lround(std::clamp(e, 0.0f, 1.0f) * static_cast<float>(count)));
        text->text = rich ? RichTextMarkup::Prefix(*full, n)
                          : TextMetrics::Encode(std::u32string_view(TextMetrics::Decode(*full)).substr(0, n));
    });
}

TweenerPtr Value(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
                 const Object* target) {
    return Between(target, duration, to, std::move(getter), std::move(setter));
}
TweenerPtr Value(std::function<int()> getter, std::function<void(int)> setter, int to, float duration,
                 const Object* target) {
    // Does not use Between, whose float result would be cut towards zero on its way into an int
    // setter: from 0 to 10 at e = 0.19 this sets 2, not 1.
    auto from = std::make_shared<int>();
    return Tweener::Create(
        duration, target, [from, getter] { *from = getter(); },
        [from, to, setter](float e) {
            setter(Mathf::RoundToInt(static_cast<float>(*from) + static_cast<float>(to - *from) * e));
        });
}
TweenerPtr Value(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 to,
                 float duration, const Object* target) {
    return Between(target, duration, to, std::move(getter), std::move(setter));
}
TweenerPtr Value(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to,
                 float duration, const Object* target) {
    return Between(target, duration, to, std::move(getter), std::move(setter));
}
TweenerPtr Value(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration,
                 const Object* target) {
    return Between(target, duration, to, std::move(getter), std::move(setter));
}

// Moves localPosition, so the strength is measured in the parent's space and the shake follows a
// moving parent.
TweenerPtr ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                         bool fadeOut) {
    return Shake(t, Channel::Position, duration, strength, vibrato, randomness, fadeOut);
}
TweenerPtr ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                      bool fadeOut) {
    return Shake(t, Channel::Scale, duration, strength, vibrato, randomness, fadeOut);
}
// The strength is in degrees for each local Euler angle.
TweenerPtr ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                         bool fadeOut) {
    return Shake(t, Channel::Rotation, duration, strength, vibrato, randomness, fadeOut);
}
TweenerPtr PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(t, Channel::Position, punch, duration, vibrato, elasticity);
}
// The punch is added to the scale, not multiplied: 0.2 on a scale of 1 with vibrato 10 reaches
// 1.19 at e = 0.05.
TweenerPtr PunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(t, Channel::Scale, punch, duration, vibrato, elasticity);
}
TweenerPtr PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(t, Channel::Rotation, punch, duration, vibrato, elasticity);
}

// The sequence comes back empty but already registered with Tweens, so its parts have to be placed
// before it starts; later ones are ignored.
SequencePtr NewSequence() {
    return Sequence::Create();
}

}  // namespace engine::tween
