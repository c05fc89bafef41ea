/*
 * Evaluates Bézier curves by weighting the control points with products of t and u = 1 - t that
 * sum to 1. The overloads that return a vector size it with Steps and pass it to the span
 * overload, where FillSteps evaluates the curve at evenly spaced t.
 */
#include "framework/core/dormant/numbers/bezier_utils.h"

#include "engine/core/exceptions.h"

namespace Velorn {

namespace {

template <class PointAt>
void FillSteps(std::span<engine::Vector3> out, PointAt pointAt) {
    const auto n = static_cast<float>(out.size());
    // Counting from 1 skips the start point, and the last t is n / n, exactly 1: four elements get
    // 0.25, 0.5, 0.75 and 1. An empty span never reaches the division.
    for (size_t i = 1; i <= out.size(); ++i)
        out[i - 1] = pointAt(static_cast<float>(i) / n);
}

std::vector<engine::Vector3> Steps(int segmentNum) {
    // Checked before the cast, which would turn a negative count into a huge size.
    if (segmentNum < 0)
        throw engine::ArgumentOutOfRangeException("segmentNum: a curve has no negative number of steps");
    return std::vector<engine::Vector3>(static_cast<size_t>(segmentNum));
}

}  // namespace

engine::Vector3 BezierUtils::Calculate2OrderPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2) {
    // At t = 0.5 the weights are 0.25, 0.5 and 0.25.
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

engine::Vector3 BezierUtils::Calculate3OrderPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * t * u * u) + p2 * (3 * t * t * u) + p3 * (t * t * t);
}

std::vector<engine::Vector3> BezierUtils::Get2OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2,
                                                          int segmentNum) {
    std::vector<Vector3> points = Steps(segmentNum);
    Get2OrderPoints(p0, p1, p2, points);
    return points;
}

void BezierUtils::Get2OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2, std::span<Vector3> outData) {
    FillSteps(outData, [&](float t) { return Calculate2OrderPoint(t, p0, p1, p2); });
}

std::vector<engine::Vector3> BezierUtils::Get3OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3,
                                                          int segmentNum) {
    std::vector<Vector3> points = Steps(segmentNum);
    Get3OrderPoints(p0, p1, p2, p3, points);
    return points;
}

void BezierUtils::Get3OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3,
                                  std::span<Vector3> outData) {
    FillSteps(outData, [&](float t) { return Calculate3OrderPoint(t, p0, p1, p2, p3); });
}

}  // namespace Velorn
