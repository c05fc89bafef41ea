// TweenExtend: value tweens for what the tweening library has no shortcut for: a scroll view's
// normalised scroll position and the angle of a rotation handle.
#pragma once
#include <functional>
#include <memory>

#include "engine/tween/tween.h"
#include "framework/core/extensions/transform_handler.h"

namespace engine {
class ScrollRect;
}

namespace Velorn {

class TweenExtend {
  public:
    using FloatGetter = std::function<float()>;
    using FloatSetter = std::function<void(float)>;

    static engine::tween::TweenerPtr DoScrollHorizontal(engine::ScrollRect* view, float endValue,
                                                        float duration);
    static engine::tween::TweenerPtr DoScrollVertical(engine::ScrollRect* view, float endValue,
                                                      float duration);
    // The tween keeps the handle alive while it plays.
    static engine::tween::TweenerPtr DoCustomRotate(std::shared_ptr<TransformHandler> handle, float endValue,
                                                    float duration);
};

}  // namespace Velorn
