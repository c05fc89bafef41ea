/*
 * Keeps a line's points as they were given and converts them only when world positions are asked
 * for. Switching useWorldSpace therefore reinterprets the stored numbers and rewrites none of
 * them.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/transform.h"

namespace engine {

void LineRenderer::positionCount(int count) {
    // A negative count empties the line; cast directly, -1 would become an enormous size.
    positions_.resize(count < 0 ? 0 : static_cast<size_t>(count));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) return;
    positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPositions(const std::vector<Vector3>& positions) {
    positions_ = positions;
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions_;
    std::vector<Vector3> out;
    out.reserve(positions_.size());
    // Converted afresh at each call, so the result follows the object as it moves.
    for (const Vector3& p : positions_)
        out.push_back(transform()->TransformPoint(p));
    return out;
}

}  // namespace engine
