// One frame's view of the interface: the active graphics of every canvas in
// drawing order, built by walking the enabled canvases. Batches are the sorting
// canvases (root canvases and nested ones that override sorting), ordered by
// sorting layer index, sorting order, then hierarchy order; within a batch the
// graphics follow the hierarchy depth first (parents before children, children
// in sibling order). The last graphic is drawn on top and is hit first.
//
// Root canvases are fitted to the screen (size and scale) before each walk, so
// layout, hit testing and the render list always see the current screen.
//
// Masks: an object with an enabled Mask cuts its descendants to its shape. The
// walk brackets them with a PushMask and a PopMask item; every item records the
// innermost mask around it. A mask whose graphic is an Image with a sprite is
// sprite-shaped (the opaque pixels of the image as drawn, sliced or filled: a
// stencil in the window), any other is its rectangle (a clip rectangle). A touch
// reaches a masked graphic only inside every mask around it (for a whole sprite,
// on its opaque pixels; for a sliced or filled one, inside its rectangle);
// elsewhere it goes on to whatever lies beneath.
// The mask's own graphic is drawn only with showMaskGraphic, and still hit.
#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/render/RenderList.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Canvas;

class Mask;

struct UIDrawItem {
    enum class Kind { Graphic, PushMask, PopMask };
    const Graphic* graphic = nullptr;  // PushMask: the mask's graphic (null: the bare rectangle)
    float alpha = 1;                   // canvas groups' product
    bool hittable = false;             // raycast target, blocking groups, canvas with a raycaster
    float scale = 1;                   // the root canvas's scale factor
    Kind kind = Kind::Graphic;
    // The PushMask item of the innermost mask around this item (-1: none); a
    // PopMask names the PushMask it closes.
    int mask = -1;
    const Mask* maskComponent = nullptr;  // PushMask / PopMask
    bool draw = true;                     // false: a mask graphic that only shapes its mask
};

class UIGraphics {
public:
    // Canvases register themselves while enabled.
    static void Register(Canvas* c);
    static void Unregister(Canvas* c);
    static const std::vector<Canvas*>& Canvases();

    // Fits the root canvases to the screen and collects every active graphic in drawing order.
    static void Collect(std::vector<UIDrawItem>& out, Vector2 screen);
    // The topmost hittable graphic's object at a screen point, from a collected list.
    static class GameObject* HitTest(const std::vector<UIDrawItem>& items, Vector2 screenPoint, Vector2 screen);
    // Whether a screen point is inside the mask of a PushMask item (its rectangle,
    // and for a sprite-shaped mask an opaque pixel of its sprite).
    static bool MaskContains(const UIDrawItem& pushMask, Vector2 screenPoint, Vector2 screen);
    // Appends the draw commands of the interface to list.ui.
    static void BuildRenderList(RenderList& list, Vector2 screen);
};

}  // namespace engine
