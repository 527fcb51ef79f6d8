/*
 * Moves a point along a path so that eased progress means distance covered. Startup fixes the
 * points and builds a table of running distances, PointAt turns a distance back into a segment and
 * a position inside it, and ApplyEased passes the result to the setter. Startup must fill points_
 * before it samples them, since SegmentPoint reads that list.
 */
#include "engine/tween/PathTweenCore.h"

#include <algorithm>
#include <cmath>

namespace engine {

// At least one sample per segment is kept, so every segment enters the distance table.
PathTweenCore::PathTweenCore(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                             std::vector<Vector3> wayPoints, float duration, PathType type, int resolution)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      wayPoints_(std::move(wayPoints)),
      duration_(duration),
      type_(type),
      resolution_(std::max(resolution, 1)) {}

void PathTweenCore::ReleaseCallbacks() {
    TweenCore::ReleaseCallbacks();
    getter_ = nullptr;
    setter_ = nullptr;
}

void PathTweenCore::Startup() {
    Vector3 start = getter_ ? getter_() : Vector3{};
    points_.assign(1, start);
    // Relative way points count from the start value, not from the point before: start 5 with 1
    // and 3 gives 6 and 8.
    for (Vector3 p : wayPoints_) points_.push_back(relative ? start + p : p);

    samples_.assign(1, Sample{0, 0});
    const int segments = static_cast<int>(points_.size()) - 1;
    float distance = 0;
    Vector3 previous = points_.front();
    for (int s = 0; s < segments; ++s) {
        for (int i = 1; i <= resolution_; ++i) {
            float u = static_cast<float>(i) / resolution_;
            Vector3 p = SegmentPoint(s, u);
            distance += Vector3::Distance(previous, p);
            samples_.push_back({distance, s + u});
            previous = p;
        }
    }
}

Vector3 PathTweenCore::SegmentPoint(int s, float u) const {
    const int last = static_cast<int>(points_.size()) - 1;
    const Vector3& p1 = points_[s];
    const Vector3& p2 = points_[std::min(s + 1, last)];
    if (type_ == PathType::Linear) return p1 * (1 - u) + p2 * u;
    // At the path's ends the missing neighbour is replaced by the end point itself. The curve
    // yields p1 at u = 0 and p2 at u = 1, so it passes through every way point.
    const Vector3& p0 = points_[std::max(s - 1, 0)];
    const Vector3& p3 = points_[std::min(s + 2, last)];
    float u2 = u * u;
    float u3 = u2 * u;
    return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 + (p1 * 3 - p0 - p2 * 3 + p3) * u3) * 0.5f;
}

Vector3 PathTweenCore::PointAt(float fraction) const {
    if (points_.empty()) return {};
    const float total = samples_.back().distance;
    // A path without length has nothing to divide by, so it waits at the first point until the
    // fraction reaches 1.
    if (points_.size() == 1 || fraction <= 0 || total <= 0) return fraction >= 1 ? points_.back() : points_.front();
    if (fraction >= 1) return points_.back();
    const float want = fraction * total;
    auto hi = std::lower_bound(samples_.begin(), samples_.end(), want,
                               [](const Sample& s, float d) { return s.distance < d; });
    // `want` is above 0 and the first sample is at 0, so `hi` has a predecessor. With distances 0,
    // 2, 6 at params 0, 1, 2, a `want` of 3 gives 1 + 1/4 = 1.25: segment 1, u = 0.25.
    auto lo = hi - 1;
    float span = hi->distance - lo->distance;
    float param = lo->param + (span > 0 ? (want - lo->distance) / span : 0) * (hi->param - lo->param);
    int segment = std::min(static_cast<int>(param), static_cast<int>(points_.size()) - 2);
    return SegmentPoint(segment, param - segment);
}

void PathTweenCore::ApplyEased(float eased, int increments) {
    if (!setter_) return;
    Vector3 p = PointAt(eased);
    if (increments > 0) p += (points_.back() - points_.front()) * static_cast<float>(increments);
    setter_(p);
}

}  // namespace engine
