/*
 * Changes of the value or its range go through one setter, which limits the value, places the
 * rectangles and then tells the listeners. A press or a drag becomes a fraction of the slider's
 * length and takes the same path. The rectangles are placed by their anchors alone, along the
 * slider's axis, and keep their anchors on the other one.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

void Slider::minValue(float v) {
    min_ = v;
    // Applies the current value again to bring it into the new range: with a maximum of 10, a
    // value of 2 becomes 5, and is reported, when the minimum is set to 5.
    Set(value_, true);
}
void Slider::maxValue(float v) {
    max_ = v;
    Set(value_, true);
}
void Slider::wholeNumbers(bool v) {
    whole_ = v;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    return min_ == max_ ? 0 : Mathf::InverseLerp(min_, max_, value_);
}

void Slider::normalizedValue(float v) {
    value(min_ + (max_ - min_) * Mathf::Clamp01(v));
}

void Slider::Set(float v, bool notify) {
    // The two ends may be given in reverse order.
    float lo = std::min(min_, max_);
    float hi = std::max(min_, max_);
    float clamped = Mathf::Clamp(v, lo, hi);
    if (whole_) clamped = std::round(clamped);
    if (clamped == value_) {
        // The range may have changed around an unchanged value, and then the fill still has to
        // move.
        UpdateVisuals();
        return;
    }
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    auto setAxis = [axis](Vector2 v, float x) {
        if (axis == 0)
            v.x = x;
        else
            v.y = x;
        return v;
    };
    if (RectTransform* fill = fillRect.get()) {
        // At 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
        fill->anchorMin(setAxis(fill->anchorMin(), reverse ? 1 - n : 0));
        fill->anchorMax(setAxis(fill->anchorMax(), reverse ? 1 : n));
    }
    if (RectTransform* handle = handleRect.get()) {
        float at = reverse ? 1 - n : n;
        handle->anchorMin(setAxis(handle->anchorMin(), at));
        handle->anchorMax(setAxis(handle->anchorMax(), at));
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* rt = rectTransform();
    Canvas* c = Canvas::Of(gameObject());
    Vector2 local;
    if (!rt || !RectTransformUtility::ScreenPointToLocalPointInRectangle(
                   rt, eventData.position, c ? c->eventCamera() : nullptr, local))
        return;
    Rect r = rt->rect();
    bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    // In a rectangle 200 wide starting at -100, a pointer at -50 gives 0.25, which right to left
    // turns into 0.75.
    float n = horizontal ? (r.width > 0 ? (local.x - r.x) / r.width : 0)
                         : (r.height > 0 ? (local.y - r.y) / r.height : 0);
    n = Mathf::Clamp01(n);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1 - n;
    normalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button == PointerEventData::InputButton::Left && IsActive() && IsInteractable())
        UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // The handle should follow even the smallest move.
    eventData.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left && IsActive() && IsInteractable())
        UpdateDrag(eventData);
}

}  // namespace engine
