// The record of an obstacle ahead of a fish, written by its obstacle probe at the
// first hit of a contact and read by its swimming rules when they choose where to go.
#pragma once

#include <string>

#include "engine/math/Math.h"

struct HitNeighborInfo {
    std::string hitName;         // name of the grandparent of the object hit (the entity's root)
    engine::Vector3 entryVec;    // the fish's facing when the ray hit
    engine::Vector3 normalVec;   // the surface normal at the hit point
    engine::Vector3 entryPoint;  // the hit point
    int layer = 0;               // the layer of the object hit

    // The facing mirrored off the surface (d - 2 (d . n) n, n taken as unit), as a unit
    // vector: the way out of the contact. Zero when the facing is zero.
    engine::Vector3 ReflectedEntry() const {
        const engine::Vector3 n = normalVec.Normalized();
        return (entryVec - n * (2 * engine::Vector3::Dot(entryVec, n))).Normalized();
    }
};
