/*
 * Answers ray and overlap queries for a sphere by asking for its world frame in each query and
 * scaling the radius from it. No result is stored here between calls.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace engine {

namespace {
float MaxAbs(Vector3 s) { return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}); }
}  // namespace

Vector3 SphereCollider::WorldCenter() const { return WorldFrameOf(center).point; }

float SphereCollider::WorldRadius() const { return std::fabs(radius) * MaxAbs(WorldFrameOf(center).scale); }

bool SphereCollider::IntersectRay(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const {
    const WorldFrame f = WorldFrameOf(center);
    const Vector3 c = f.point;
    const float r = std::fabs(radius) * MaxAbs(f.scale);
    const Vector3 m = ray.origin - c;
    // With a unit-length direction, the distance t solves t² + 2bt + cc = 0. A ray from (0,0,-5)
    // along +z at a unit sphere at the origin gives b = -5, cc = 24, disc = 1 and t = 4.
    const float b = Vector3::Dot(m, ray.direction);
    const float cc = Vector3::Dot(m, m) - r * r;
    // Starting inside (or on the surface), or outside and pointing away: no entry point.
    if (cc <= 0 || b > 0) return false;
    const float disc = b * b - cc;
    if (disc < 0) return false;
    const float t = std::max(0.0f, -b - std::sqrt(disc));
    if (t > maxDistance) return false;
    distance = t;
    Vector3 p = ray.GetPoint(t);
    // A sphere of zero radius can still be hit dead centre; the reversed ray direction then avoids
    // a division by zero.
    normal = r > 0 ? (p - c) / r : -ray.direction;
    normal = normal.Normalized();
    return true;
}

bool SphereCollider::OverlapsSphere(Vector3 c, float r) const {
    const WorldFrame f = WorldFrameOf(center);
    return Vector3::Distance(f.point, c) <= std::fabs(radius) * MaxAbs(f.scale) + r + Physics::kContactOffset;
}

}  // namespace engine
