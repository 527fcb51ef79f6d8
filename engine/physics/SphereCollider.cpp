#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace engine {

Vector3 SphereCollider::WorldCenter() const {
    Transform* t = transform();
    return t ? t->TransformPoint(center) : center;
}

float SphereCollider::WorldRadius() const {
    Transform* t = transform();
    if (!t) return std::fabs(radius);
    Vector3 s = t->lossyScale();
    return std::fabs(radius) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

bool SphereCollider::IntersectRay(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const {
    const Vector3 c = WorldCenter();
    const float r = WorldRadius();
    const Vector3 m = ray.origin - c;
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
    normal = r > 0 ? (p - c) / r : -ray.direction;
    normal = normal.Normalized();
    return true;
}

bool SphereCollider::OverlapsSphere(Vector3 c, float r) const {
    return Vector3::Distance(WorldCenter(), c) <= WorldRadius() + r + Physics::kContactOffset;
}

}  // namespace engine
