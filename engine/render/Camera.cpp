#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"

namespace engine {

float Camera::pixelWidth() const { return pixelSize_.x > 0 ? pixelSize_.x : static_cast<float>(Screen::width()); }
float Camera::pixelHeight() const { return pixelSize_.y > 0 ? pixelSize_.y : static_cast<float>(Screen::height()); }

namespace {
// Half extents of the view at distance d in front of the camera.
Vector2 HalfExtents(const Camera& c, float d) {
    float h = c.orthographic ? c.orthographicSize : std::tan(c.fieldOfView * kDeg2Rad * 0.5f) * d;
    return {h * c.aspect(), h};
}
}  // namespace

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Transform* t = transform();
    Vector3 local = t ? t->rotation().Inverse() * (world - t->position()) : world;
    float d = local.z;
    Vector2 half = HalfExtents(*this, orthographic ? 1.0f : d);
    if (half.x == 0 || half.y == 0) return {0.5f, 0.5f, d};
    return {local.x / half.x * 0.5f + 0.5f, local.y / half.y * 0.5f + 0.5f, d};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
    Vector2 half = HalfExtents(*this, vp.z);
    Vector3 local{(vp.x - 0.5f) * 2 * half.x, (vp.y - 0.5f) * 2 * half.y, vp.z};
    Transform* t = transform();
    return t ? t->rotation() * local + t->position() : local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 vp) const { return {vp.x * pixelWidth(), vp.y * pixelHeight(), vp.z}; }

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const { return {s.x / pixelWidth(), s.y / pixelHeight(), s.z}; }

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector2 vp) const {
    Transform* t = transform();
    Vector3 forward = t ? t->rotation() * Vector3{0, 0, 1} : Vector3{0, 0, 1};
    if (orthographic) {
        Vector3 origin = ViewportToWorldPoint({vp.x, vp.y, nearClipPlane});
        return {origin, forward};
    }
    Vector3 origin = t ? t->position() : Vector3{};
    Vector3 through = ViewportToWorldPoint({vp.x, vp.y, 1});
    return {origin, (through - origin).Normalized()};
}

Ray Camera::ScreenPointToRay(Vector2 s) const {
    Vector3 vp = ScreenToViewportPoint({s.x, s.y, 0});
    return ViewportPointToRay({vp.x, vp.y});
}

Camera* Camera::main() {
    Camera* found = nullptr;
    for (auto& root : World::Get().roots()) {
        root->VisitSubtree([&](const GameObject* g) {
            if (found || !g->CompareTag("MainCamera") || !g->activeInHierarchy() || g->IsDestroyed()) return;
            if (Camera* c = g->GetComponent<Camera>(); c && c->enabled()) found = c;
        });
        if (found) break;
    }
    return found;
}

}  // namespace engine
