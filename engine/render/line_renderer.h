// LineRenderer: a line through its points, drawn with its material at its width (from startWidth
// at the first point to endWidth at the last) and its colours. Points are in world space, or in
// the object's space when useWorldSpace is off. A component; the screen picture draws it through
// the scene's camera.
#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
  public:
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // More points are added at the origin; fewer drop the last ones.
    void positionCount(int count);
    // A point outside 0 to positionCount - 1 is ignored (reads as zero).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& positions);
    const std::vector<Vector3>& positions() const { return positions_; }
    // Both ends at once.
    void widthMultiplier(float width) { startWidth = endWidth = width; }
    // The points in world space.
    std::vector<Vector3> WorldPositions() const;

  private:
    std::vector<Vector3> positions_;
};

}  // namespace engine
