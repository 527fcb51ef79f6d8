#include "effects/Belizer.h"

using engine::Vector3;

namespace {
// l of the way from a to b, moved as the leg's length along its unit direction, so
// that a leg of no length moves nothing.
Vector3 Along(Vector3 a, Vector3 b, float l) {
    Vector3 leg = b - a;
    return a + leg.Normalized() * (leg.Magnitude() * l);
}
}  // namespace

Vector3 Belizer::CalculateCubicBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2) {
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

std::vector<Vector3> Belizer::GetBeizerList(Vector3 startPoint, Vector3 controlPoint, Vector3 endPoint,
                                            int segmentNum) {
    std::vector<Vector3> points;
    if (segmentNum <= 0) return points;
    points.reserve(static_cast<std::size_t>(segmentNum));
    for (int k = 1; k <= segmentNum; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(segmentNum);
        points.push_back(CalculateCubicBezierPoint(t, startPoint, controlPoint, endPoint));
    }
    return points;
}

std::vector<Vector3> Belizer::CreateThreeBezierCurve(Vector3 startPoint, Vector3 endPoint, Vector3 middlePoint1,
                                                     Vector3 middlePoint2, int nultiple) {
    std::vector<Vector3> points;
    if (nultiple <= 0) return points;
    points.reserve(static_cast<std::size_t>(nultiple));
    for (int k = 1; k <= nultiple; ++k) {
        const float l = static_cast<float>(k) / static_cast<float>(nultiple);
        const Vector3 a = Along(startPoint, middlePoint1, l);
        const Vector3 b = Along(middlePoint1, middlePoint2, l);
        const Vector3 c = Along(middlePoint2, endPoint, l);
        const Vector3 d = Along(a, b, l);
        const Vector3 e = Along(b, c, l);
        points.push_back(Along(d, e, l));
    }
    // Rounding along the legs can leave the last point a hair off the end.
    points.back() = endPoint;
    return points;
}
