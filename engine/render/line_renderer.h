// LineRenderer: a polyline through world points, drawn with a material at a width that runs from
// startWidth at the first point to endWidth at the last. A component; nothing is drawn by this
// engine, the points and widths are kept for whoever shows or checks them.
#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
  public:
    float startWidth = 1;
    float endWidth = 1;
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with points at the origin or drops the last ones.
    void positionCount(int count) { positions_.resize(static_cast<size_t>(count < 0 ? 0 : count)); }
    // Ignored outside [0, positionCount).
    void SetPosition(int index, Vector3 position) {
        if (index >= 0 && index < positionCount()) positions_[static_cast<size_t>(index)] = position;
    }
    Vector3 GetPosition(int index) const {
        return index >= 0 && index < positionCount() ? positions_[static_cast<size_t>(index)] : Vector3{};
    }

  private:
    std::vector<Vector3> positions_;
};

}  // namespace engine
