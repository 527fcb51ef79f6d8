// A tween that moves a point along a path: from the value at the start through
// the way points in order, either straight from point to point or on a
// Catmull-Rom spline. Progress is spread evenly over the path's length (measured
// with `resolution` samples per segment), so the ease alone sets the speed.
#pragma once

#include <functional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine {

enum class PathType { Linear, CatmullRom };

class PathTweenCore : public TweenCore {
public:
    PathTweenCore(std::function<Vector3()> getter, std::function<void(Vector3)> setter, std::vector<Vector3> wayPoints,
                  float duration, PathType type, int resolution);

    float Duration() const override { return duration_; }
    void ReleaseCallbacks() override;

    // Point at `fraction` (0..1) of the path's length; valid once started.
    Vector3 PointAt(float fraction) const;

protected:
    void Startup() override;
    void ApplyEased(float eased, int increments) override;

private:
    Vector3 SegmentPoint(int segment, float u) const;

    struct Sample {
        float distance;  // along the path from its first point
        float param;     // segment index plus position inside it
    };

    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    std::vector<Vector3> wayPoints_;
    std::vector<Vector3> points_;  // start value followed by the way points
    std::vector<Sample> samples_;
    float duration_;
    PathType type_;
    int resolution_;
};

}  // namespace engine
