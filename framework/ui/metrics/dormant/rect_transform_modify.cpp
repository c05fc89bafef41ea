/*
 * Turns two opposite corners into a centre and a size. Absolute differences make the order of the
 * corners irrelevant, and Awake has to run first because it fills the reference that the setters
 * need.
 */
#include "framework/ui/metrics/dormant/rect_transform_modify.h"

#include <cmath>

#include "engine/core/game_object.h"

namespace Velorn {

void RectTransformModify::Awake() {
    engine::RectTransform* rt = engine::AsRectTransform(gameObject());
    if (!rt) rt = gameObject()->AddComponent<engine::RectTransform>();
    m_RectTransform = rt;
}

void RectTransformModify::SetLocatingPoints(const std::vector<engine::Vector3>& points) {
    SetLocatingPoints(points, {}, {});
}

void RectTransformModify::SetLocatingPoints(const std::vector<engine::Vector3>& points,
                                            engine::Vector2 sizeOffset, engine::Vector2 positionOffset) {
    engine::RectTransform* rt = m_RectTransform.get();
    if (points.size() < 4 || !rt) return;
    engine::Vector3 p0 = points[0], p2 = points[2];
    // This places the pivot, so the span matches the corners when the pivot is centred. Corners
    // (10, 20) and (110, 80) give position (60, 50) and size 100 by 60 before the offsets.
    rt->localPosition({positionOffset.x + (p0.x + p2.x) / 2, positionOffset.y + (p0.y + p2.y) / 2, 0});
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                  sizeOffset.x + std::fabs(p2.x - p0.x));
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                  sizeOffset.y + std::fabs(p2.y - p0.y));
}

}  // namespace Velorn
