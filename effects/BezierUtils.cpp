/*
 * Evaluates Bezier curves from their weighted control points and samples them into lists. Both
 * GetBeizerList overloads hand a point function to Sample, which alone decides the count and
 * spacing, so the two curve kinds are stepped alike.
 */
#include "effects/BezierUtils.h"

using engine::Vector3;

namespace {
template <typename F>
std::vector<Vector3> Sample(int segmentNum, F&& at) {
    std::vector<Vector3> points;
    if (segmentNum <= 0) return points;
    points.reserve(static_cast<std::size_t>(segmentNum));
    // Steps are even in t, not in distance: 4 segments give 0.25, 0.5, 0.75 and 1.
    for (int k = 1; k <= segmentNum; ++k) points.push_back(at(static_cast<float>(k) / static_cast<float>(segmentNum)));
    return points;
}
}  // namespace

Vector3 BezierUtils::CalculateCubicBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2) {
    // The weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25.
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

Vector3 BezierUtils::CalculateCubicBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    // At t = 0.5 the weights are 0.125, 0.375, 0.375 and 0.125.
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

std::vector<Vector3> BezierUtils::GetBeizerList(Vector3 startPoint, Vector3 controlPoint, Vector3 endPoint,
                                                int segmentNum) {
    return Sample(segmentNum,
                  [&](float t) { return CalculateCubicBezierPoint(t, startPoint, controlPoint, endPoint); });
}

std::vector<Vector3> BezierUtils::GetBeizerList(Vector3 startPoint, Vector3 controlPoint1, Vector3 controlPoint2,
                                                Vector3 endPoint, int segmentNum) {
    return Sample(segmentNum, [&](float t) {
        return CalculateCubicBezierPoint(t, startPoint, controlPoint1, controlPoint2, endPoint);
    });
}
