// BezierUtils: points on quadratic and cubic Bézier curves, and a curve cut into equal steps of t
// (the start point left out, the end point last).
#pragma once
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace Velorn {

class BezierUtils {
  public:
    using Vector3 = engine::Vector3;

    static Vector3 Calculate2OrderPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2);
    static Vector3 Calculate3OrderPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3);

    // segmentNum points at t = 1/segmentNum ... 1; a negative count is refused with
    // ArgumentOutOfRangeException.
    static std::vector<Vector3> Get2OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2, int segmentNum);
    // Fills every element the same way, with segmentNum = the number of elements.
    static void Get2OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2, std::span<Vector3> outData);
    static std::vector<Vector3> Get3OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3,
                                                int segmentNum);
    static void Get3OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, std::span<Vector3> outData);
};

}  // namespace Velorn
