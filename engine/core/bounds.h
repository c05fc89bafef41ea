// Bounds: an axis-aligned box by its centre and size, as renderers report the space they cover.
#pragma once
#include <algorithm>

#include "engine/core/math.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 size;
    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center_, Vector3 size_) : center(center_), size(size_) {}
    constexpr Vector3 extents() const { return size * 0.5f; }
    constexpr Vector3 min() const { return center - extents(); }
    constexpr Vector3 max() const { return center + extents(); }
    // Grows the box to hold the point.
    void Encapsulate(Vector3 point) {
        Vector3 lo = min(), hi = max();
        lo = {std::min(lo.x, point.x), std::min(lo.y, point.y), std::min(lo.z, point.z)};
        hi = {std::max(hi.x, point.x), std::max(hi.y, point.y), std::max(hi.z, point.z)};
        center = (lo + hi) * 0.5f;
        size = hi - lo;
    }
    bool operator==(const Bounds&) const = default;
};

}  // namespace engine
