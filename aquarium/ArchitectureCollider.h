// The mark a decoration's template carries on the object whose box the fish
// steer round and the player touches. ArchitectureBase finds it on the visual,
// and the fish-event director is told about it when a won decoration arrives.
// Register() names it and the box collider for the decoration templates.
#pragma once

#include "engine/core/Component.h"

class ArchitectureCollider : public engine::CloneableComponent<ArchitectureCollider> {
public:
    // "ArchitectureCollider" and "BoxCollider" (fields "center", "size") for templates; idempotent.
    static void Register();
};
