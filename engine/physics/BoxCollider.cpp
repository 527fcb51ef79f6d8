/*
 * Answers ray and sphere queries for a turned and scaled box. Both tests move the query into the
 * box's own frame by undoing its world position and rotation, where the box is axis-aligned and
 * only its half extents matter. Scale stays in those half extents, so distances measured there are
 * world distances.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace engine {

namespace {
float Axis(Vector3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

Vector3 HalfExtents(Vector3 size, Vector3 scale) {
    const Vector3 s = Vector3::Scale(size, scale);
    // A mirrored object has a negative scale; the absolute value keeps the extents valid as upper
    // bounds for the tests and the clamp.
    return {std::fabs(s.x) * 0.5f, std::fabs(s.y) * 0.5f, std::fabs(s.z) * 0.5f};
}
}  // namespace

Vector3 BoxCollider::WorldCenter() const { return WorldFrameOf(center).point; }

Vector3 BoxCollider::WorldHalfExtents() const { return HalfExtents(size, WorldFrameOf(center).scale); }

bool BoxCollider::IntersectRay(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const {
    const WorldFrame f = WorldFrameOf(center);
    const Quaternion rot = f.rotation;
    const Quaternion inv = rot.Inverse();
    // In the box's own frame the box is axis-aligned around the origin.
    const Vector3 o = inv * (ray.origin - f.point);
    const Vector3 d = inv * ray.direction;
    const Vector3 h = HalfExtents(size, f.scale);
    if (std::fabs(o.x) <= h.x && std::fabs(o.y) <= h.y && std::fabs(o.z) <= h.z) return false;

    // The ray is inside the box where its spans between all three pairs of faces overlap: tNear is
    // the latest entry, tFar the earliest exit. From x = -5 along +x with half extent 0.5, the x
    // span is 4.5 to 5.5.
    float tNear = -Physics::kInfinity, tFar = Physics::kInfinity;
    int hitAxis = -1;
    float hitSign = 0;
    for (int i = 0; i < 3; ++i) {
        const float oi = Axis(o, i), di = Axis(d, i), hi = Axis(h, i);
        if (std::fabs(di) < 1e-12f) {
            // Parallel to this pair of faces: it must already run between them.
            if (std::fabs(oi) > hi) return false;
            continue;
        }
        float t1 = (-hi - oi) / di, t2 = (hi - oi) / di;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tNear) {
            tNear = t1;
            hitAxis = i;
            // The face entered looks against the ray: moving along +x it is the -x face, so the
            // sign is -1.
            hitSign = di > 0 ? -1.0f : 1.0f;
        }
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return false;
    }
    if (hitAxis < 0 || tNear < 0 || tNear > maxDistance) return false;
    distance = tNear;
    Vector3 n{hitAxis == 0 ? hitSign : 0, hitAxis == 1 ? hitSign : 0, hitAxis == 2 ? hitSign : 0};
    normal = (rot * n).Normalized();
    return true;
}

bool BoxCollider::OverlapsSphere(Vector3 c, float r) const {
    const WorldFrame f = WorldFrameOf(center);
    const Vector3 p = f.rotation.Inverse() * (c - f.point);
    const Vector3 h = HalfExtents(size, f.scale);
    // Clamping the sphere's centre to the box gives the box point nearest to it, or the centre
    // itself when it lies inside, at distance 0.
    const Vector3 nearest{std::clamp(p.x, -h.x, h.x), std::clamp(p.y, -h.y, h.y), std::clamp(p.z, -h.z, h.z)};
    return Vector3::Distance(p, nearest) <= r + Physics::kContactOffset;
}

}  // namespace engine
