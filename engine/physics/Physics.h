// Scene queries over the colliders: ray casts (the nearest hit, or every hit) and
// sphere overlaps, filtered by layer masks (bit n set: layer n is tested; see
// LayerMask for layers by name), and the scene object under a screen point as the
// event system sees it. The colliders are kept in one flat list in the order they
// were switched on; every query walks it (scenes hold a few hundred at most).
// Main thread only.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"

namespace engine {

class Collider;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;  // unit surface normal at the point, facing the ray's origin side
    float distance = 0;
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;  // the collider's object
    Transform* transform = nullptr;
    int layer = 0;    // the object's layer at the time of the cast
    std::string tag;  // the object's tag at the time of the cast
};

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr int kAllLayers = ~0;
    // Every layer but the built-in "Ignore Raycast" (layer 2).
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);
    // Touching within this distance counts as touching (absorbs rounding of world transforms).
    static constexpr float kContactOffset = 1e-5f;

    // The nearest hit of the ray within maxDistance, on the layers of the mask. The
    // direction need not be unit length; a zero direction hits nothing.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers);
    // Every hit of the ray, sorted by distance, nearest first (colliders at the same
    // distance keep the order they were switched on in). Callers rely on this order.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = kDefaultRaycastLayers);
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                              int layerMask = kDefaultRaycastLayers);
    // Every collider on the mask's layers that shares a point with the sphere (touching
    // at the edge counts), in the order they were switched on.
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = kAllLayers);

    // The object whose collider is nearest along the ray from the main camera through a
    // screen point (pixels, origin bottom-left), up to the camera's far plane; null when
    // there is no main camera or nothing is hit. The event system asks this when no
    // interface element is under the pointer.
    static GameObject* PointerRaycast(Vector2 screen);

    // How many colliders the queries walk (switched-on ones; tests).
    static std::size_t ColliderCount();

private:
    friend class Collider;
    static void Add(Collider* c);
    static void Remove(Collider* c);
};

}  // namespace engine
