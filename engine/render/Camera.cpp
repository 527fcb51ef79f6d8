/*
 * Builds the view and projection matrices from the transform and the camera's fields on each call,
 * with nothing cached, and runs the point conversions through them. Screen conversions only scale
 * by the pixel size and hand over to the viewport ones; rays start from unprojected viewport
 * points or the camera's position. The search for the main camera also runs anew on each call.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"

namespace engine {

// Width and height fall back separately, so a size set in one direction only still takes the other
// from the screen.
float Camera::pixelWidth() const { return pixelSize_.x > 0 ? pixelSize_.x : static_cast<float>(Screen::width()); }
float Camera::pixelHeight() const { return pixelSize_.y > 0 ? pixelSize_.y : static_cast<float>(Screen::height()); }

namespace {
glm::mat4 ToMat4(Quaternion q) { return glm::mat4_cast(glm::quat(q.w, q.x, q.y, q.z)); }
}  // namespace

// Only position and rotation go in; the transform's scale is left out, so distances along the view
// stay in world units.
glm::mat4 Camera::worldToCameraMatrix() const {
    Transform* t = transform();
    glm::mat4 cameraToWorld(1.0f);
    if (t) {
        Vector3 p = t->position();
        cameraToWorld = glm::translate(glm::mat4(1.0f), glm::vec3(p.x, p.y, p.z)) * ToMat4(t->rotation());
    }
    // Our cameras look along +z; OpenGL's camera space looks along -z.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
    float a = aspect();
    // Written as a negated test so that NaN, from a 0 by 0 screen, is caught as well.
    if (!(a > 0) || !std::isfinite(a)) a = 1;
    if (orthographic) {
        float h = orthographicSize;
        float farPlane = farClipPlane != nearClipPlane ? farClipPlane : nearClipPlane + 1;
        return glm::ortho(-h * a, h * a, -h, h, nearClipPlane, farPlane);
    }
    // A perspective view needs 0 < near < far.
    float nearPlane = nearClipPlane > 0 ? nearClipPlane : 0.01f;
    float farPlane = farClipPlane > nearPlane ? farClipPlane : nearPlane + 1;
    float fov = std::clamp(fieldOfView, 0.01f, 179.0f);
    return glm::perspective(glm::radians(fov), a, nearPlane, farPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    glm::vec4 c = worldToCameraMatrix() * glm::vec4(world.x, world.y, world.z, 1);
    float d = -c.z;  // distance in front of the camera
    glm::vec4 clip = projectionMatrix() * c;
    // Under perspective clip.w equals d, so a point level with the camera has no projection and
    // gets the view's centre. Behind the camera d is negative and x and y come out mirrored, so z
    // needs checking first.
    if (std::fabs(clip.w) < 1e-12f) return {0.5f, 0.5f, d};
    return {clip.x / clip.w * 0.5f + 0.5f, clip.y / clip.w * 0.5f + 0.5f, d};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
    // The point on the near plane under the viewport point, then along the view to distance z.
    glm::vec4 n = glm::inverse(projectionMatrix()) * glm::vec4(vp.x * 2 - 1, vp.y * 2 - 1, -1, 1);
    n /= n.w;
    glm::vec4 c;
    // Orthographic x and y don't change with depth. Under perspective the near-plane point is
    // scaled along its line from the eye: with near 0.3 and distance 3 it is multiplied by 10.
    if (orthographic || std::fabs(n.z) < 1e-12f) c = glm::vec4(n.x, n.y, -vp.z, 1);
    else c = glm::vec4(glm::vec3(n) * (vp.z / -n.z), 1);
    glm::vec4 w = glm::inverse(worldToCameraMatrix()) * c;
    return {w.x, w.y, w.z};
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
    // Any positive distance gives the same direction, since the line starts at the eye.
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
            // Testing found first keeps the earliest match while the visit goes on through the
            // subtree.
            if (found || !g->CompareTag("MainCamera") || !g->activeInHierarchy() || g->IsDestroyed()) return;
            if (Camera* c = g->GetComponent<Camera>(); c && c->enabled()) found = c;
        });
        if (found) break;
    }
    return found;
}

}  // namespace engine
