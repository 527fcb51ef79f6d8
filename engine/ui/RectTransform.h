// The transform of interface elements: a rectangle placed in its parent's
// rectangle by anchors (fractions of the parent's rectangle, min and max), a
// pivot (the fraction of the own rectangle that sits at the position), an
// anchored position (the pivot's offset from the anchor reference point) and a
// size delta (the size beyond the anchors' span). offsetMin / offsetMax are the
// distances of the lower-left and upper-right corners from their anchors.
//
// The anchored values are the stored ones; the local position (x, y) follows
// from them and from the parent's rectangle. Every setter lays the element and
// its descendants out again at once, so positions read right after a change are
// current; setting the local or world position (or re-parenting) goes the other
// way and updates the anchored position. A parent that is not a RectTransform
// (or none) counts as a zero-size rectangle at its origin.
#pragma once

#include <array>

#include "engine/core/Transform.h"

namespace engine {

class RectTransform : public Transform {
public:
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 offsetMin() const { return anchoredPosition_ - Vector2{sizeDelta_.x * pivot_.x, sizeDelta_.y * pivot_.y}; }
    Vector2 offsetMax() const {
        return anchoredPosition_ + Vector2{sizeDelta_.x * (1 - pivot_.x), sizeDelta_.y * (1 - pivot_.y)};
    }

    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Anchors (0,0)-(1,1) and zero offsets: the element covers its parent.
    void StretchToParent();
    // Sets the width or height keeping the anchors (the size delta absorbs it).
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rectangle in local space (relative to the pivot).
    Rect rect() const;
    // World corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // Whether a world point (x, y) falls inside the rectangle (rotation and scale included).
    bool ContainsWorldPoint(Vector3 world) const;

    // Places this element and its descendants from their anchored values.
    void ApplyLayout();

    std::unique_ptr<Component> Clone() const override;

protected:
    void OnTransformChanged() override;

private:
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    void LayoutChildren();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100, 100};
    bool inLayout_ = false;
};

}  // namespace engine
