// Ready tweens of the library: each makes a playing tween of one property of an engine object
// (which becomes the tween's target) or of a value reached through a getter and a setter. Start
// values are read when the tween starts playing (after its delay).
#pragma once
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace engine::tween {

enum class RotateMode {
    Fast = 0,           // the shortest way to the given angles
    FastBeyond360 = 1,  // exactly the given angles, whole turns included
    LocalAxisAdd = 2    // adds the given angles about the object's own axes
};

TweenerPtr Move(Transform* t, Vector3 to, float duration);
TweenerPtr LocalMove(Transform* t, Vector3 to, float duration);
TweenerPtr LocalMoveX(Transform* t, float to, float duration);
TweenerPtr LocalMoveY(Transform* t, float to, float duration);
TweenerPtr AnchorPos(RectTransform* t, Vector2 to, float duration);
TweenerPtr AnchorPosX(RectTransform* t, float to, float duration);
TweenerPtr AnchorPosY(RectTransform* t, float to, float duration);
TweenerPtr SizeDelta(RectTransform* t, Vector2 to, float duration);
TweenerPtr Scale(Transform* t, Vector3 to, float duration);
TweenerPtr Scale(Transform* t, float to, float duration);
TweenerPtr ScaleX(Transform* t, float to, float duration);
TweenerPtr Rotate(Transform* t, Vector3 eulerTo, float duration, RotateMode mode = RotateMode::Fast);
TweenerPtr LocalRotate(Transform* t, Vector3 eulerTo, float duration, RotateMode mode = RotateMode::Fast);
TweenerPtr Fade(Graphic* g, float alpha, float duration);
TweenerPtr Fade(CanvasGroup* g, float alpha, float duration);
TweenerPtr Recolor(Graphic* g, Color to, float duration);
TweenerPtr FillAmount(Image* image, float to, float duration);
// Shows `to` a visible character more at a time, from none to all (its tags kept).
TweenerPtr TypeText(Text* text, std::string to, float duration);

// Value tweens; `target` (optional) ties the tween's life to an object.
TweenerPtr Value(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
                 const Object* target = nullptr);
// Whole numbers: the value is rounded at each step.
TweenerPtr Value(std::function<int()> getter, std::function<void(int)> setter, int to, float duration,
                 const Object* target = nullptr);
TweenerPtr Value(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 to,
                 float duration, const Object* target = nullptr);
TweenerPtr Value(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to,
                 float duration, const Object* target = nullptr);
TweenerPtr Value(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration,
                 const Object* target = nullptr);

// Shakes: the value jumps between random offsets (from the library's seeded generator) that fade
// out, and ends where it began. randomness (0 to 180 degrees) is how far each jump may turn away
// from the opposite of the previous one.
TweenerPtr ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);
TweenerPtr ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
TweenerPtr ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);
// Punches: the value swings towards start + punch and back `vibrato` times, dying out, and ends
// where it began; elasticity (0 to 1) is how far it swings past the start on the way back.
TweenerPtr PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenerPtr PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenerPtr PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

SequencePtr NewSequence();

}  // namespace engine::tween
