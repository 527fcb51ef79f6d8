// Point lists along Bezier curves for curved flights and swims (a mover then runs a
// path tween through the points): the quadratic sampler of the fish's swim to a target
// and of the score-point flight, and the cubic one of the reward-stage flights. Pure
// functions: each call returns a new list and keeps nothing.
#pragma once

#include <vector>

#include "engine/math/Math.h"

class Belizer {
public:
    // The point of the quadratic curve through p0, p1, p2 at t (three points: quadratic,
    // whatever the name says): (1 - t)^2 p0 + 2 (1 - t) t p1 + t^2 p2.
    static engine::Vector3 CalculateCubicBezierPoint(float t, engine::Vector3 p0, engine::Vector3 p1,
                                                     engine::Vector3 p2);
    // segmentNum points of the quadratic curve, element k at t = (k + 1) / segmentNum:
    // the start point is left out and the last element is endPoint. None for a count of
    // zero or less.
    static std::vector<engine::Vector3> GetBeizerList(engine::Vector3 startPoint, engine::Vector3 controlPoint,
                                                      engine::Vector3 endPoint, int segmentNum);
    // nultiple points of the cubic curve from startPoint through the control points
    // middlePoint1 and middlePoint2 to endPoint (both ends come first), element k at
    // t = (k + 1) / nultiple by repeated interpolation along the legs; the last element
    // is endPoint exactly. None for a count of zero or less.
    static std::vector<engine::Vector3> CreateThreeBezierCurve(engine::Vector3 startPoint, engine::Vector3 endPoint,
                                                               engine::Vector3 middlePoint1,
                                                               engine::Vector3 middlePoint2, int nultiple);
};
