/*
 * Works out the view and the content as boxes in the viewport's space and turns a gap between them
 * into a correction of the content's anchored position. A drag places the content from where it
 * and the pointer were at the start; once released, the late update moves it, springing back or
 * coasting. The position stored by the late update serves both to measure the speed of a drag and
 * to decide whether listeners are told.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/core/smooth_damp.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

namespace {

float Axis(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void SetAxis(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

// How far content dragged past an edge by `overStretching` moves: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // Approaches viewSize as the pull grows: in a view of 100, a pull of 100 moves the content
    // about 35 and one of 1000 about 85.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           Mathf::Sign(overStretching);
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return AsRectTransform(transform());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    RectTransform* view = viewRect();
    if (!view) return {};
    Rect r = view->rect();
    return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* c = content.get();
    RectTransform* view = viewRect();
    if (!c || !view) return {};
    // Starts inside out, so that the first corner replaces both ends.
    Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (Vector3 corner : c->GetWorldCorners()) {
        Vector3 l = view->InverseTransformPoint(corner);
        b.min = {std::min(b.min.x, l.x), std::min(b.min.y, l.y)};
        b.max = {std::max(b.max.x, l.x), std::max(b.max.y, l.y)};
    }
    // Content smaller than the view is treated as the view's size, placed by its pivot.
    Bounds v = ViewBounds();
    Vector2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // With a view of 100 and a content of 60, the excess of 40 goes wholly below for a pivot
        // of 1, and half to each side for 0.5. Without this, short content would always leave a
        // gap for CalculateOffset to close.
        float excess = Axis(v.size(), axis) - Axis(b.size(), axis);
        if (excess > 0) {
            SetAxis(b.min, axis, Axis(b.min, axis) - excess * Axis(pivot, axis));
            SetAxis(b.max, axis, Axis(b.max, axis) + excess * (1 - Axis(pivot, axis)));
        }
    }
    return b;
}

// The move that, added to `delta`, closes the gap at an edge; zero on a locked axis. A view of
// 0..100 and a content of 10..210 give -10. The tolerance keeps rounding errors from counting as a
// gap.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Bounds v = ViewBounds();
    Bounds c = ContentBounds();
    bool axes[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        float lo = Axis(c.min, axis) + Axis(delta, axis);
        float hi = Axis(c.max, axis) + Axis(delta, axis);
        if (lo > Axis(v.min, axis) + 1e-3f)
            SetAxis(offset, axis, Axis(v.min, axis) - lo);
        else if (hi < Axis(v.max, axis) - 1e-3f)
            SetAxis(offset, axis, Axis(v.max, axis) - hi);
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    Vector2 now = c->anchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (!(position == now)) c->anchoredPosition(position);
}

float ScrollRect::NormalizedPosition(int axis) const {
    Bounds v = ViewBounds();
    Bounds c = ContentBounds();
    float hidden = Axis(c.size(), axis) - Axis(v.size(), axis);
    // With nothing to scroll there is no fraction to compute, so the answer is one of the two
    // ends.
    if (hidden <= 1e-4f) return Axis(v.min, axis) > Axis(c.min, axis) + 1e-4f ? 1.0f : 0.0f;
    // View 0..100 and content -50..250: 50 of the 200 hidden lie before the view, so 0.25.
    // Stretched content gives values outside 0 to 1.
    return (Axis(v.min, axis) - Axis(c.min, axis)) / hidden;
}

float ScrollRect::horizontalNormalizedPosition() const {
    return NormalizedPosition(0);
}
float ScrollRect::verticalNormalizedPosition() const {
    return NormalizedPosition(1);
}

void ScrollRect::normalizedPosition(Vector2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

// Shifts the content by the distance from its low edge to where `value` wants that edge. In a view
// of 0..100 with content at -50..250, 0.5 takes the edge to -100, so the position drops by 50. The
// position is written directly, so this also moves an axis locked for dragging.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.get();
    if (!c) return;
    Bounds v = ViewBounds();
    Bounds b = ContentBounds();
    float hidden = Axis(b.size(), axis) - Axis(v.size(), axis);
    float wantedMin = Axis(v.min, axis) - value * hidden;
    Vector2 pos = c->anchoredPosition();
    float moved = Axis(pos, axis) + wantedMin - Axis(b.min, axis);
    if (std::fabs(Axis(pos, axis) - moved) > 0.01f) {
        SetAxis(pos, axis, moved);
        c->anchoredPosition(pos);
        // The old speed would carry the content away from the position just set.
        SetAxis(velocity_, axis, 0);
    }
}

bool ScrollRect::LocalPointer(const PointerEventData& eventData, Vector2& local) const {
    Canvas* canvas = Canvas::Of(gameObject());
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(
        viewRect(), eventData.position, canvas ? canvas->eventCamera() : nullptr, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    // A press stops coasting content even if no drag follows.
    if (eventData.button == PointerEventData::InputButton::Left) velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content) return;
    if (!LocalPointer(eventData, pointerStartLocal_)) return;
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() ||
        !content)
        return;
    Vector2 local;
    if (!LocalPointer(eventData, local)) return;
    // Measured from the start of the drag, so corrections made at an edge do not add up from event
    // to event.
    Vector2 pos = contentStartPosition_ + (local - pointerStartLocal_);
    Vector2 offset = CalculateOffset(pos - content->anchoredPosition());
    pos += offset;
    // The offset has put the content back at the edge; elastic content is let out again by the
    // damped part of it.
    if (movementType == MovementType::Elastic) {
        Bounds v = ViewBounds();
        if (offset.x != 0) pos.x -= RubberDelta(offset.x, v.size().x);
        if (offset.y != 0) pos.y -= RubberDelta(offset.y, v.size().y);
    }
    SetContentAnchoredPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) dragging_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    if (!dragging_ && (!(offset == Vector2{}) || !(velocity_ == Vector2{}))) {
        Vector2 pos = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float v = Axis(velocity_, axis);
            if (movementType == MovementType::Elastic && Axis(offset, axis) != 0) {
                float target = Axis(pos, axis) + Axis(offset, axis);
                SetAxis(pos, axis, Mathf::SmoothDamp(Axis(pos, axis), target, v, elasticity, dt));
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.135, 1000 falls to 135.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                SetAxis(pos, axis, Axis(pos, axis) + v * dt);
            } else {
                v = 0;
            }
            SetAxis(velocity_, axis, v);
        }
        // Corrected before it is written, so coasting stops at the edge.
        if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - c->anchoredPosition());
        SetContentAnchoredPosition(pos);
    }
    // Must come before prevPosition_ is renewed below, or the distance moved would be lost.
    if (dragging_ && inertia && dt > 0) {
        Vector2 now = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, now, dt * 10);
    }
    Bounds view = ViewBounds();
    Bounds bounds = ContentBounds();
    Vector2 position = c->anchoredPosition();
    // The first late update reports too: nothing tells whether the content was moved before it (a
    // list laid out and scrolled in the frame it was made).
    if (!hasPrev_ || !(view == prevView_) || !(bounds == prevContent_) || !(position == prevPosition_)) {
        // Stored before the listeners run, so a move made by one of them is reported in the next
        // late update.
        hasPrev_ = true;
        prevView_ = view;
        prevContent_ = bounds;
        prevPosition_ = position;
        onValueChanged.Invoke(normalizedPosition());
    }
}

}  // namespace engine
