// Line: one stroke of the love-ball game. The finger's points become the points of its line
// renderer and, from the second point on, of its edge shape, which stays off until the stroke is
// finished; a stroke that crosses a wall or a ball (the "Target" layer) is cut back to where it
// crossed. Its points are world points: the stroke is made at the world's origin, unscaled.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/line_renderer.h"

namespace Halvane::Game {

class Line : public engine::Component {
  public:
    // Points nearer than this to the last one are not added.
    static constexpr float kPointSpacing = 0.1f;
    static constexpr const char* kTargetLayer = "Target";

    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::EdgeCollider2D> edgeCol;
    std::vector<engine::Vector2> points;

    // Adds the finger's point `p` when it is the first or lies more than kPointSpacing from the last.
    void UpdateLine(engine::Vector2 p);
    void SetPoint(engine::Vector2 p);
    // The mean of the points ((0, 0) before the first).
    engine::Vector2 NewCenterOfMass() const;
    // The length of the drawn line after its first segment, which is not counted.
    float LineDistance() const;
    // Whether a segment before the newest crosses the "Target" layer; the points after the first
    // such segment's start are dropped then.
    bool IsFinalLineHit();

  private:
    // The renderer and the edge shape show the first `count` points.
    void ShowPoints(size_t count);
};

}  // namespace Halvane::Game
