/*
 * Fixes the horizontal angle once in Awake, then recomputes the camera's vertical angle on each
 * LateUpdate, so later aspect changes are followed.
 */
#include "engine/render/HorizontalFOVLock.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

namespace engine {

float HorizontalFOVLock::VerticalFOV(float horizontalDegrees, float aspect) {
    return 2 * std::atan(std::tan(horizontalDegrees * kDeg2Rad * 0.5f) / aspect) * 57.29578f;
}

void HorizontalFOVLock::Awake() {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // A 1080 by 1920 screen gives 2 × 0.5625 × 23 = 25.875 degrees, which at that aspect becomes
    // about 44.4 vertically.
    if (w > 0 && h > 0) fixedHorizontalFOV = (2 * w / h) * 23;
    Apply();
}

void HorizontalFOVLock::LateUpdate() { Apply(); }

void HorizontalFOVLock::Apply() {
    if (!_cam) _cam = GetComponent<Camera>();
    Camera* cam = _cam.Get();
    if (!cam) return;
    float aspect = cam->aspect();
    if (!(aspect > 0) || !std::isfinite(aspect)) return;
    cam->fieldOfView = VerticalFOV(fixedHorizontalFOV, aspect);
}

}  // namespace engine
