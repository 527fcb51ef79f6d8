// Cameras of the scene model: the orthographic UI camera and the perspective
// tank camera. A camera sits at its transform's world position and looks along
// its transform's forward axis (+z with no rotation), y up. Conversions:
//   world    scene units
//   viewport 0..1 across the camera's view (origin bottom-left), z = distance
//            in front of the camera along its forward axis
//   screen   pixels (origin bottom-left), z = the same distance
// The perspective field of view is vertical, in degrees; the aspect is the
// screen's width / height. The orthographic size is half the view's height in
// world units. The main camera is the first enabled camera tagged "MainCamera".
//
// The matrices follow the OpenGL convention: camera space looks along -z (so the
// world-to-camera matrix mirrors z), and the projection maps the view between the
// near and far planes to clip space -1..1; every conversion above goes through
// them, so what the window draws and what the conversions say agree.
#pragma once

#include <glm/mat4x4.hpp>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public CloneableComponent<Camera> {
public:
    bool orthographic = false;
    float orthographicSize = 960;  // half height of the view in world units
    float fieldOfView = 60;        // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    int depth = 0;

    // The screen size the camera renders to (the screen, unless set for an off-screen view).
    float pixelWidth() const;
    float pixelHeight() const;
    float aspect() const { return pixelWidth() / pixelHeight(); }
    void SetPixelSize(Vector2 size) { pixelSize_ = size; }

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector2 screen) const;
    Ray ViewportPointToRay(Vector2 viewport) const;

    // Camera space from world space (OpenGL convention: looking along -z, no scale).
    glm::mat4 worldToCameraMatrix() const;
    // Clip space from camera space for this camera's current aspect.
    glm::mat4 projectionMatrix() const;
    glm::mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    bool WantsUpdate() const override { return false; }

private:
    Vector2 pixelSize_{};  // zero: the screen
};

}  // namespace engine
