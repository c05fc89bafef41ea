// LineRenderer: a line through a list of world points, drawn with the renderer's material. Nothing
// is drawn by this engine: the points are what a picture or a test reads.
#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
  public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Added points start at the origin; removed ones are forgotten.
    void positionCount(int count) { positions_.resize(count > 0 ? static_cast<size_t>(count) : 0); }
    // An index outside the line changes nothing and reads the origin.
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
