// Canvases: the roots of interface drawing and hit testing.
//
// A root canvas (a Canvas with no canvas above it) is a screen-space canvas: its
// RectTransform is sized to the screen in canvas units (screen pixels divided by
// the canvas scale factor) and centred on the world origin, so canvas units are
// world units for the orthographic UI camera. A canvas below another one draws
// with its parent canvas, unless it overrides sorting: then it is drawn and hit
// as its own batch at its own sorting layer and order.
//
// Batches are ordered by sorting layer (the index of the layer's name in
// SortingLayers), then by sorting order, then by hierarchy order; the last batch
// is drawn on top and is hit first. Elements of a batch are hit only when the
// batch's canvas has a GraphicRaycaster (the touch receiver).
//
// CanvasScaler scales a root canvas from a reference resolution (the design size
// 1080 x 1920 by default): scale = 2^lerp(log2(W / refW), log2(H / refH), match),
// match 0 fitting the width and 1 the height.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class RectTransform;

// The ordered names of the sorting layers; unknown names sort as "Default".
class SortingLayers {
public:
    static const std::vector<std::string>& Names();
    static void SetNames(std::vector<std::string> names);
    static int IndexOf(const std::string& name);
};

class Canvas : public CloneableComponent<Canvas> {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool overrideSorting = false;

    bool isRootCanvas() const;
    // The canvas whose batch this one draws in (itself when root or overriding).
    Canvas* SortingCanvas();
    Canvas* rootCanvas();
    // Canvas units to screen pixels (root canvases; nested ones use their root's).
    float scaleFactor() const;
    void SetScaleFactor(float s) { scaleFactor_ = s > 0 ? s : 1; }

    // Sizes and centres a root canvas on the screen (called every UI frame).
    void FitToScreen(Vector2 screenPixels);
    bool WantsUpdate() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

private:
    float scaleFactor_ = 1;
};

class CanvasScaler : public CloneableComponent<CanvasScaler> {
public:
    enum class ScreenMatchMode { MatchWidthOrHeight };
    Vector2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;  // 0: width, 1: height
    // Runs before each scale computation (e.g. to pick the match from the screen's shape).
    virtual void BeforeScale() {}
    float ComputeScale(Vector2 screenPixels);
    bool WantsUpdate() const override { return false; }
};

// Marks a sorting canvas as one that receives touches.
class GraphicRaycaster : public CloneableComponent<GraphicRaycaster> {
public:
    bool WantsUpdate() const override { return false; }
};

// Alpha and interaction for a subtree. Nested groups multiply their alpha and
// AND their flags, up to a group that ignores its parents.
class CanvasGroup : public CloneableComponent<CanvasGroup> {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
    bool WantsUpdate() const override { return false; }
};

// The combined effect of the canvas groups above (and on) an object.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState GroupStateOf(const class GameObject* go);

}  // namespace engine
