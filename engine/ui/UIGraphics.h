// One frame's view of the interface: the active graphics of every canvas in
// drawing order, built by walking the enabled canvases. Batches are the sorting
// canvases (root canvases and nested ones that override sorting), ordered by
// sorting layer index, sorting order, then hierarchy order; within a batch the
// graphics follow the hierarchy depth first (parents before children, children
// in sibling order). The last graphic is drawn on top and is hit first.
//
// Root canvases are fitted to the screen (size and scale) before each walk, so
// layout, hit testing and the render list always see the current screen.
#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/render/RenderList.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Canvas;

struct UIDrawItem {
    const Graphic* graphic = nullptr;
    float alpha = 1;        // canvas groups' product
    bool hittable = false;  // raycast target, blocking groups, canvas with a raycaster
    float scale = 1;        // the root canvas's scale factor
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
    // Appends the draw commands of the interface to list.ui.
    static void BuildRenderList(RenderList& list, Vector2 screen);
};

}  // namespace engine
