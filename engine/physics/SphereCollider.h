// A sphere around a local centre. Its world radius is the radius times the largest
// absolute component of the object's lossy scale, so it stays round under any scale.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public CloneableComponent<SphereCollider, Collider> {
public:
    Vector3 center{};
    float radius = 0.5f;

    Vector3 WorldCenter() const;
    float WorldRadius() const;

    bool IntersectRay(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const override;
    bool OverlapsSphere(Vector3 center, float radius) const override;
};

}  // namespace engine
