/*
 * Ties a component's enabled flag to its object's state: changing the flag makes the World deliver
 * OnEnable or OnDisable at once, while an unattached component only stores it.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (gameObject_) World::Get().RefreshComponent(this, gameObject_->activeInHierarchy());
}

}  // namespace engine
