// Point lists along quadratic and cubic Bezier curves for the fish's tours of the home
// screen. Pure functions: each call returns a new list and keeps nothing.
#pragma once

#include <vector>

#include "engine/math/Math.h"

class BezierUtils {
public:
    // The quadratic point at t: (1 - t)^2 p0 + 2 (1 - t) t p1 + t^2 p2.
    static engine::Vector3 CalculateCubicBezierPoint(float t, engine::Vector3 p0, engine::Vector3 p1,
                                                     engine::Vector3 p2);
    // The cubic point at t: (1 - t)^3 p0 + 3 (1 - t)^2 t p1 + 3 (1 - t) t^2 p2 + t^3 p3.
    static engine::Vector3 CalculateCubicBezierPoint(float t, engine::Vector3 p0, engine::Vector3 p1,
                                                     engine::Vector3 p2, engine::Vector3 p3);
    // segmentNum points of the curve, element k at t = (k + 1) / segmentNum: the start is
    // left out, the last element is endPoint. None for a count of zero or less.
    static std::vector<engine::Vector3> GetBeizerList(engine::Vector3 startPoint, engine::Vector3 controlPoint,
                                                      engine::Vector3 endPoint, int segmentNum);
    static std::vector<engine::Vector3> GetBeizerList(engine::Vector3 startPoint, engine::Vector3 controlPoint1,
                                                      engine::Vector3 controlPoint2, engine::Vector3 endPoint,
                                                      int segmentNum);
};
