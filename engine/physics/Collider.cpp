/*
 * Keeps each collider's place in the query list in step with its enabled state and works out its
 * world frame. listed_ mirrors membership, so repeated enables or disables neither duplicate nor
 * remove twice.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace engine {

Collider::~Collider() {
    // Without this the list would keep a dangling pointer.
    if (listed_) Physics::Remove(this);
}

bool Collider::IsQueryable() const {
    GameObject* go = gameObject();
    return go && !go->IsDestroyed() && isActiveAndEnabled();
}

Collider::WorldFrame Collider::WorldFrameOf(Vector3 local) const {
    WorldFrame f{local, Quaternion::Identity(), Vector3::One()};
    // Each step applies scale, rotation, then position: x = 1 under scale 2 and position 3 becomes
    // 5.
    for (const Transform* t = transform(); t; t = t->parent()) {
        const Vector3 s = t->localScale();
        const Quaternion r = t->localRotation();
        f.point = r * Vector3::Scale(f.point, s) + t->localPosition();
        f.rotation = r * f.rotation;
        f.scale = Vector3::Scale(s, f.scale);
    }
    return f;
}

void Collider::OnEnable() {
    if (listed_) return;
    listed_ = true;
    Physics::Add(this);
}

void Collider::OnDisable() {
    if (!listed_) return;
    listed_ = false;
    Physics::Remove(this);
}

}  // namespace engine
