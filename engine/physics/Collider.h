// The base of the shapes that ray casts and overlap tests find. A collider is
// found while it is enabled, on an object active in the hierarchy and not being
// destroyed; the object's layer and tag are what the queries report and filter
// by. Shapes are given in the object's local space and follow its world
// position, rotation and lossy scale. Colliders only answer queries: nothing
// moves or collides by itself.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"

namespace engine {

class Collider : public Component {
public:
    Collider() = default;
    // A copy keeps the shape; it is entered in the query list when it is enabled on its object.
    Collider(const Collider& o) : Component(o) {}
    ~Collider() override;

    // The nearest entry point of a ray (unit direction) within maxDistance: its distance
    // along the ray and the surface normal there. A ray that starts inside the shape (or
    // on its surface) does not hit it, so a probe starting in its own body ignores it.
    virtual bool IntersectRay(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const = 0;
    // Whether the shape and the sphere share a point (touching counts).
    virtual bool OverlapsSphere(Vector3 center, float radius) const = 0;

    // Whether the queries see this collider now.
    bool IsQueryable() const;

    // Enter and leave the query list (a shape that overrides these calls them too).
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

protected:
    // A local point in the world, with the object's world rotation and lossy scale,
    // from one walk up the parents (the queries call this once per collider).
    struct WorldFrame {
        Vector3 point;
        Quaternion rotation;
        Vector3 scale;
    };
    WorldFrame WorldFrameOf(Vector3 local) const;

private:
    bool listed_ = false;
};

}  // namespace engine
