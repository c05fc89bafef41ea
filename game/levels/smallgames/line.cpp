/*
 * Keeps a stroke's point list, its drawn line and its edge shape in step. New points pass through
 * UpdateLine's spacing test into SetPoint, and both adding and cutting back end in ShowPoints. The
 * length and crossing tests read the drawn line rather than the list, so a change to the points
 * has to reach the renderer to count.
 */
#include "game/levels/smallgames/line.h"

#include <cstddef>

#include "engine/core/layer_mask.h"
#include "engine/physics/physics_2d.h"

namespace Halvane::Game {

void Line::UpdateLine(engine::Vector2 p) {
    if (points.empty() || engine::Vector2::Distance(points.back(), p) > kPointSpacing) SetPoint(p);
}

void Line::SetPoint(engine::Vector2 p) {
    points.push_back(p);
    ShowPoints(points.size());
}

// Writes only the last position, relying on earlier calls for the others: `count` may grow by one
// or shrink, and must not exceed the number of points. Below two points the edge shape is left as
// it was.
void Line::ShowPoints(size_t count) {
    if (lineRenderer) {
        lineRenderer->positionCount(static_cast<int>(count));
        if (count > 0) {
            engine::Vector2 last = points[count - 1];
            lineRenderer->SetPosition(static_cast<int>(count) - 1, {last.x, last.y, 0});
        }
    }
    if (edgeCol && count >= 2)
        edgeCol->points(std::vector<engine::Vector2>(points.begin(),
                                                     points.begin() + static_cast<std::ptrdiff_t>(count)));
}

engine::Vector2 Line::NewCenterOfMass() const {
    if (points.empty()) return {0, 0};
    engine::Vector2 sum{0, 0};
    for (engine::Vector2 p : points)
        sum += p;
    return sum / static_cast<float>(points.size());
}

float Line::LineDistance() const {
    if (!lineRenderer) return 0;
    float distance = 0;
    // With four points one unit apart, this adds segments 1-2 and 2-3 and gives 2.
    for (int i = 1; i + 1 < lineRenderer->positionCount(); ++i)
        distance += engine::Vector3::Distance(lineRenderer->GetPosition(i), lineRenderer->GetPosition(i + 1));
    return distance;
}

bool Line::IsFinalLineHit() {
    if (!lineRenderer || lineRenderer->positionCount() < 2) return false;
    const int mask = engine::LayerMask::GetMask({kTargetLayer});
    // The newest segment still follows the finger: it is tested once a further point is added.
    for (int i = 0; i + 2 < lineRenderer->positionCount(); ++i) {
        engine::Vector3 from = lineRenderer->GetPosition(i);
        engine::Vector3 to = lineRenderer->GetPosition(i + 1);
        if (!engine::Physics2D::Linecast({from.x, from.y}, {to.x, to.y}, mask)) continue;
        // Keeps the points up to the crossing segment's start: a hit at i = 1 keeps points 0 and
        // 1.
        const size_t kept = static_cast<size_t>(i) + 1;
        if (points.size() > kept) points.resize(kept);
        ShowPoints(kept);
        return true;
    }
    return false;
}

}  // namespace Halvane::Game
