#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

namespace engine {

Collider::~Collider() {
    if (listed_) Physics::Remove(this);
}

bool Collider::IsQueryable() const {
    GameObject* go = gameObject();
    return go && !go->IsDestroyed() && isActiveAndEnabled();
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
