/*
 * Keeps keys sorted by time and interpolates between them. Evaluate first maps the time into the
 * key range with WrapTime, then finds the surrounding pair of keys and blends their values and
 * tangents. The static builders express common shapes as two keys.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

int AnimationCurve::AddKey(Keyframe key) {
    // A key whose time is already taken goes after the existing ones.
    auto at =
        std::upper_bound(keys_.begin(), keys_.end(), key.time, [](float t, const Keyframe& k) { return t < k.time; });
    return static_cast<int>(keys_.insert(at, key) - keys_.begin());
}

float AnimationCurve::WrapTime(float time) const {
    float start = StartTime();
    float end = EndTime();
    float span = end - start;
    // Keys that all share one time leave no span to wrap over, and fmod by zero would give NaN.
    if (span <= 0) return start;
    WrapMode mode = time < start ? preWrapMode : time > end ? postWrapMode : WrapMode::Clamp;
    switch (mode) {
        case WrapMode::Clamp: return std::clamp(time, start, end);
        case WrapMode::Loop: {
            // fmod keeps the sign of its first argument, so times before the start need one span
            // added. Over 0..2, time -0.5 gives -0.5 and then 1.5.
            float offset = std::fmod(time - start, span);
            if (offset < 0) offset += span;
            return start + offset;
        }
        case WrapMode::PingPong: {
            // A full period runs there and back, hence twice the span. Over 0..2, time 3 gives
            // offset 3, which folds to 4 - 3 = 1.
            float offset = std::fmod(time - start, 2 * span);
            if (offset < 0) offset += 2 * span;
            return start + (offset <= span ? offset : 2 * span - offset);
        }
    }
    return time;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (keys_.size() == 1) return keys_.front().value;
    float t = WrapTime(time);
    // These two exits leave t strictly inside the key range, so the search below finds a key that
    // is neither the first nor the end, and hi - 1 is valid.
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;

    // First key strictly after t; the segment is [hi - 1, hi].
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    const Keyframe& k0 = *(hi - 1);
    const Keyframe& k1 = *hi;
    float dt = k1.time - k0.time;
    if (dt <= 0) return k1.value;
    // The step holds the earlier value until the next key's time is reached.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;

    float s = (t - k0.time) / dt;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per second while s runs over 0..1, so they are scaled by dt. With flat
    // tangents from 0 to 1, s = 0.25 gives h01 = -0.03125 + 0.1875 = 0.15625.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // The inner tangents equal the slope, which reduces the cubic to a line; the outer ones are
    // never read by Evaluate. Equal times would divide by zero, so the slope is 0 then.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
    return AnimationCurve({{t0, v, 0, 0}, {t1, v, 0, 0}});
}

}  // namespace engine
