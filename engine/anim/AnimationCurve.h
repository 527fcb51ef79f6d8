// A keyed curve: keyframes (time, value, in/out tangents) joined by cubic Hermite
// segments, with a wrap mode before the first and after the last key. Clips use
// curves for their properties; tweens use them as ease functions over 0..1.
#pragma once

#include <vector>

namespace engine {

// How a curve is evaluated outside its key range.
enum class WrapMode { Clamp, Loop, PingPong };

struct Keyframe {
    float time = 0;
    float value = 0;
    // Slopes (value per second) arriving at and leaving the key. An infinite
    // tangent makes the segment constant (a step), as in hand-keyed step curves.
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time; keys sharing a time keep their given order.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Value at `time`. An empty curve is 0 everywhere; a single key is constant.
    float Evaluate(float time) const;

    // Inserts a key in time order and returns its index.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    // Time of the first and last key (0 for an empty curve).
    float StartTime() const { return keys_.empty() ? 0 : keys_.front().time; }
    float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // An S-shaped curve from (t0, v0) to (t1, v1) with flat tangents at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    // The value v from t0 to t1.
    static AnimationCurve Constant(float t0, float t1, float v);

private:
    float WrapTime(float time) const;
    std::vector<Keyframe> keys_;
};

}  // namespace engine
