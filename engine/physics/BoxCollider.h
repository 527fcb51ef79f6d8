// A box around a local centre with its edges along the object's axes: in the world it
// is turned by the object's rotation and its size is scaled by the lossy scale.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public CloneableComponent<BoxCollider, Collider> {
public:
    Vector3 center{};
    Vector3 size{1, 1, 1};

    Vector3 WorldCenter() const;
    // Half the world size along each of the box's own axes (never negative).
    Vector3 WorldHalfExtents() const;

    bool IntersectRay(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const override;
    bool OverlapsSphere(Vector3 center, float radius) const override;
};

}  // namespace engine
