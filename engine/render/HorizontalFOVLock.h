// Keeps its camera's horizontal field of view fixed, so that the tank fills the
// width of every screen shape: the horizontal angle is (2 × screen width ÷
// screen height) × 23 degrees, taken from the screen when the component is
// created, and the camera's vertical field of view is set from it and the
// camera's aspect then and after every frame's late update.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace engine {

class HorizontalFOVLock : public CloneableComponent<HorizontalFOVLock> {
public:
    float fixedHorizontalFOV = 60;  // degrees

    // The vertical field of view (degrees) that gives `horizontalDegrees` across a view of that aspect.
    static float VerticalFOV(float horizontalDegrees, float aspect);

    void Awake() override;
    void LateUpdate() override;

private:
    void Apply();
    WeakRef<Camera> _cam;
};

}  // namespace engine
