/*
 * Holds the longer quaternion and rectangle operations. Euler multiplies three AngleAxis rotations
 * and EulerAngles takes such a product apart again, so both must keep the same axis order. The
 * rectangle functions compare edges, and JoinRects uses Union to merge a list down to a given
 * count.
 */
#include "engine/math/Math.h"

#include <limits>

namespace engine {

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    // The axis may have any length above 1e-6. 90 degrees about Z gives about (0, 0, 0.707,
    // 0.707), as the half angle goes in.
    Vector3 n = axis.Normalized();
    float half = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    // Rotation about Z first, then X, then Y (yaw applied last).
    return AngleAxis(ey, {0, 1, 0}) * AngleAxis(ex, {1, 0, 0}) * AngleAxis(ez, {0, 0, 1});
}

Vector3 Quaternion::operator*(Vector3 v) const {
    // A shorter form of q * v * inverse(q), valid for unit length only. For 90 degrees about Z and
    // v = (1, 0, 0), t is (0, 1.414, 0) and the sum is (0, 1, 0).
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): decompose R = Ry * Rx * Rz.
    float sinX = 2.0f * (w * x - y * z);
    // Rounding can push the sine slightly past 1, where std::asin would return NaN.
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float ax = std::asin(sinX);
    float ay = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
    float az = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
    auto wrap = [](float deg) {
        // std::fmod keeps the sign, so -30 stays -30 here and becomes 330 below.
        deg = std::fmod(deg, 360.0f);
        return deg < 0 ? deg + 360.0f : deg;
    };
    return {wrap(ax * kRad2Deg), wrap(ay * kRad2Deg), wrap(az * kRad2Deg)};
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Without the clamp to zero, rectangles that do not meet would give a negative size.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect Union(const Rect& a, const Rect& b) {
    // An empty rectangle still counts: its corner is covered like any other.
    const float x0 = std::min(a.xMin(), b.xMin()), y0 = std::min(a.yMin(), b.yMin());
    const float x1 = std::max(a.xMax(), b.xMax()), y1 = std::max(a.yMax(), b.yMax());
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect Bounds(const Vector2 (&corners)[4]) {
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (const Vector2& c : corners) {
        x0 = std::min(x0, c.x), y0 = std::min(y0, c.y);
        x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

std::vector<Rect> JoinRects(std::vector<Rect> rects, size_t most) {
    auto area = [](const Rect& r) { return r.width * r.height; };
    for (bool joined = true; joined && rects.size() > 1;) {
        // After each join the search starts over, because the grown rectangle may now fit one that
        // was passed before. Each join removes an entry, so this ends.
        joined = false;
        for (size_t i = 0; i < rects.size() && !joined; ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const Rect u = Union(rects[i], rects[j]);
                // Two touching 10 x 10 squares have a join of 200 against a limit of 220 and
                // merge; with a gap of 10 between them it is 300 and they stay apart.
                if (area(u) <= 1.1f * (area(rects[i]) + area(rects[j]))) {
                    rects[i] = u;
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                    break;
                }
            }
    }
    while (rects.size() > std::max<size_t>(most, 1)) {
        // At least two entries are left here, since a `most` of 0 is treated as 1, so indices 0
        // and 1 exist.
        size_t bi = 0, bj = 1;
        float best = std::numeric_limits<float>::max();
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const float growth = area(Union(rects[i], rects[j])) - area(rects[i]) - area(rects[j]);
                if (growth < best) best = growth, bi = i, bj = j;
            }
        rects[bi] = Union(rects[bi], rects[bj]);
        // bj is larger than bi, so erasing it does not shift the joined entry.
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bj));
    }
    return rects;
}

}  // namespace engine
