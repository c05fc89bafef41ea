// TweenHelper: ready-made tweens in one call: a typewriter text, a pure delay, a grow-wait-shrink
// effect for an image and a two-half scale pulse. Each returns the playing tween (the outermost
// sequence) so that the caller can still ease, chain or kill it; nothing is kept here.
#pragma once
#include <string>

#include "engine/tween/tween.h"
#include "framework/core/events/run.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Velorn {

class TweenHelper {
  public:
    // Empties the label, then shows the context a character more at a time, `speed` seconds per
    // character (counted in 16-bit units, as the text's length is). nullptr for no label or no text.
    static engine::tween::TweenerPtr DoText(engine::Text* label, const std::string& context, float speed);
    // A tween that only lasts `duration` seconds, to hang a completion callback on.
    static engine::tween::TweenerPtr DoDelay(float duration);
    // Grows the image to full size in 0.8 s, waits 2 s, shrinks it away in 0.8 s, then hands
    // `bWin` to the callback (when set). nullptr for no image.
    static engine::tween::TweenerPtr DoSpriteScale(engine::Image* image, Run<bool> callback, bool bWin);
    // Scales to `dstValue` and back to the scale the node has now, each half of `duration`;
    // `loop` times (-1: forever).
    static engine::tween::SequencePtr DoScale(engine::Transform* node, float dstValue, float duration,
                                              int loop);
};

}  // namespace Velorn
