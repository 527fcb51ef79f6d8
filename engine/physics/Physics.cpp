/*
 * Runs the scene queries over one shared list that colliders join and leave through Add and
 * Remove. Both ray casts go through CastEach, which checks the input, makes the direction unit
 * length and hands over each hit; Raycast keeps the nearest and RaycastAll collects and sorts
 * them. OverlapSphere walks the list itself with the same layer and state filter. The shapes do
 * the geometry, through the virtual methods of Collider.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"

namespace engine {

namespace {
std::vector<Collider*>& List() {
    // Built on first use, so it exists whenever the first collider is added, whatever the order of
    // static initialisation.
    static std::vector<Collider*> list;
    return list;
}

bool OnMask(const GameObject* go, int layerMask) {
    const int layer = go->layer();
    // The range check keeps the shift defined. With the default mask only bit 2 is clear, so layer
    // 2 gives 0 and the other layers 1.
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(layerMask) >> layer) & 1u);
}

// Calls fn(hit) for each collider the ray enters within maxDistance, in list order.
template <typename F>
void CastEach(const Ray& in, float maxDistance, int layerMask, F&& fn) {
    // Written as a negation so that NaN is refused along with negative distances; infinity passes.
    if (!(maxDistance >= 0)) return;
    const float len = in.direction.Magnitude();
    if (!(len > 1e-12f) || !std::isfinite(len)) return;
    // With a unit direction, distances come out in world units: a direction of (0, 0, 2) must not
    // halve them. The callback gets this ray, not the caller's, as its distances only fit this
    // one.
    const Ray ray{in.origin, in.direction / len};
    for (Collider* c : List()) {
        if (!OnMask(c->gameObject(), layerMask) || !c->IsQueryable()) continue;
        float distance = 0;
        Vector3 normal;
        if (!c->IntersectRay(ray, maxDistance, distance, normal)) continue;
        fn(c, ray, distance, normal);
    }
}

RaycastHit MakeHit(Collider* c, const Ray& ray, float distance, Vector3 normal) {
    RaycastHit h;
    h.point = ray.GetPoint(distance);
    h.normal = normal;
    h.distance = distance;
    h.collider = c;
    h.gameObject = c->gameObject();
    h.transform = c->transform();
    h.layer = h.gameObject->layer();
    h.tag = h.gameObject->tag();
    return h;
}
}  // namespace

void Physics::Add(Collider* c) { List().push_back(c); }

void Physics::Remove(Collider* c) {
    auto& list = List();
    // Closes the gap without reordering the rest, which the tie rules of the queries depend on.
    list.erase(std::remove(list.begin(), list.end(), c), list.end());
}

std::size_t Physics::ColliderCount() { return List().size(); }

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    Collider* best = nullptr;
    float bestDistance = 0;
    Vector3 bestNormal;
    // Keeps the normalised ray of the best hit, so MakeHit runs once, after the walk, and not for
    // each nearer candidate.
    Ray unit{};
    CastEach(ray, maxDistance, layerMask, [&](Collider* c, const Ray& r, float d, Vector3 n) {
        // Strictly nearer: of two at the same distance the one switched on first wins,
        // as it comes first in RaycastAll.
        if (best && d >= bestDistance) return;
        best = c;
        bestDistance = d;
        bestNormal = n;
        unit = r;
    });
    // On a miss the caller's hit is left untouched.
    if (!best) return false;
    hit = MakeHit(best, unit, bestDistance, bestNormal);
    return true;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
    return Raycast(Ray{origin, direction}, hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    CastEach(ray, maxDistance, layerMask,
             [&](Collider* c, const Ray& r, float d, Vector3 n) { hits.push_back(MakeHit(c, r, d, n)); });
    // Nearest first; callers take "the first hit that ..." and rely on this order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    return RaycastAll(Ray{origin, direction}, maxDistance, layerMask);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask) {
    std::vector<Collider*> out;
    // Refuses a negative or NaN radius; a radius of 0 tests a single point.
    if (!(radius >= 0)) return out;
    for (Collider* c : List()) {
        if (!OnMask(c->gameObject(), layerMask) || !c->IsQueryable()) continue;
        if (c->OverlapsSphere(center, radius)) out.push_back(c);
    }
    return out;
}

GameObject* Physics::PointerRaycast(Vector2 screen) {
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    RaycastHit hit;
    // The default mask lets the pointer pass through objects on layer 2 to whatever lies behind
    // them.
    if (!Raycast(cam->ScreenPointToRay(screen), hit, cam->farClipPlane, kDefaultRaycastLayers)) return nullptr;
    return hit.gameObject;
}

}  // namespace engine
