// Builds the frame's world layer: every active renderer seen by the main camera
// (the first enabled camera tagged "MainCamera", the tank camera), with the
// camera's view-projection, opaque draws first in the order the renderers were
// enabled, then the transparent ones by sorting order and from far to near.
// A renderer whose projected bounds miss the screen, or lie behind the camera,
// is left out. Installed by the first renderer enabled: the window builds it as
// part of the frame's RenderList, the headless backend records it (see
// HeadlessBackend::drawRecords).
#pragma once

#include "engine/render/RenderList.h"

namespace engine {

class WorldRenderModel {
public:
    // Adds the world contributor to the render model once (idempotent).
    static void Install();
    // Fills `layer` for this frame; `recordOnly` skips geometry that only drawing needs.
    static void Build(WorldLayer& layer, bool recordOnly = false);
    // Screen rectangle (pixels, bottom-left origin) of a world box seen through the
    // view-projection on a screen of that size; false when the box is wholly behind the camera.
    static bool ProjectBounds(const glm::mat4& viewProjection, Vector2 screenSize, Vector3 min, Vector3 max, Rect& out);
};

}  // namespace engine
