/*
 * Wraps a float property in a getter and a setter lambda and hands both to the library's Value,
 * which builds the tween towards endValue. A null target throws NullReferenceException before a
 * tween is made. The scroll tweens capture a raw pointer and so do not own the view.
 */
#include "framework/ui/tween/tween_extend.h"

#include "engine/core/exceptions.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/scroll_rect.h"

namespace Velorn {

using namespace engine::tween;

TweenerPtr TweenExtend::DoScrollHorizontal(engine::ScrollRect* view, float endValue, float duration) {
    if (!view) throw engine::NullReferenceException();
    return Value([view] { return view->horizontalNormalizedPosition(); },
                 [view](float v) { view->horizontalNormalizedPosition(v); }, endValue, duration, view);
}

TweenerPtr TweenExtend::DoScrollVertical(engine::ScrollRect* view, float endValue, float duration) {
    if (!view) throw engine::NullReferenceException();
    return Value([view] { return view->verticalNormalizedPosition(); },
                 [view](float v) { view->verticalNormalizedPosition(v); }, endValue, duration, view);
}

TweenerPtr TweenExtend::DoCustomRotate(std::shared_ptr<TransformHandler> handle, float endValue,
                                       float duration) {
    if (!handle) throw engine::NullReferenceException();
    // Both lambdas copy the shared pointer, so the handle lives at least as long as either of
    // them.
    return Value([handle] { return handle->degreeValue(); }, [handle](float v) { handle->degreeValue(v); },
                 endValue, duration);
}

}  // namespace Velorn
