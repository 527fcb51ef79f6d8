/*
 * Computes rectangles and positions of interface elements from anchors, pivot, anchored position
 * and size delta. Setters store a value and call ApplyLayout, which writes the local position and
 * recurses into the children. A position set from elsewhere arrives through OnTransformChanged,
 * which derives the anchored position instead. Rectangles are not cached: rect() works up the
 * parent chain on each call.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

Rect RectTransform::ParentRect() const {
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
    return {};
}

// The point, in the parent's local space, that the anchored position is measured from. With a
// centred parent 200 wide and both anchors at x 0 it is -100.
Vector2 RectTransform::AnchorReference() const {
    Rect pr = ParentRect();
    return {pr.x + pr.width * Lerp(anchorMin_.x, anchorMax_.x, pivot_.x),
            pr.y + pr.height * Lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
}

Rect RectTransform::rect() const {
    Rect pr = ParentRect();
    // Anchors 0 to 1 in a parent 200 wide with a size delta of -20 give a width of 180.
    float w = pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    float h = pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

void RectTransform::ApplyLayout() {
    Vector2 ref = AnchorReference();
    Vector3 lp = localPosition();
    // SetLocalPosition may call back into OnTransformChanged; the flag stops that from recomputing
    // the anchored position being applied.
    inLayout_ = true;
    SetLocalPosition({ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, lp.z});
    inLayout_ = false;
    LayoutChildren();
}

void RectTransform::LayoutChildren() {
    for (Transform* c : children()) {
        if (auto* rt = dynamic_cast<RectTransform*>(c)) rt->ApplyLayout();
    }
}

void RectTransform::OnTransformChanged() {
    if (inLayout_) return;
    // The position was set directly (or the parent changed): keep it, derive the anchored position.
    Vector2 ref = AnchorReference();
    Vector3 lp = localPosition();
    anchoredPosition_ = {lp.x - ref.x, lp.y - ref.y};
    LayoutChildren();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    anchorMin_ = v;
    ApplyLayout();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    anchorMax_ = v;
    ApplyLayout();
}
void RectTransform::SetPivot(Vector2 v) {
    pivot_ = v;
    ApplyLayout();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    anchoredPosition_ = v;
    ApplyLayout();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    sizeDelta_ = v;
    ApplyLayout();
}

// Keeps the upper-right corner still. With a centred pivot and size 100, moving the lower-left by
// 10 leaves size 90 and shifts the position by 5.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 d = v - offsetMin();
    sizeDelta_ -= d;
    anchoredPosition_ += Vector2{d.x * (1 - pivot_.x), d.y * (1 - pivot_.y)};
    ApplyLayout();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 d = v - offsetMax();
    sizeDelta_ += d;
    anchoredPosition_ += Vector2{d.x * pivot_.x, d.y * pivot_.y};
    ApplyLayout();
}

void RectTransform::StretchToParent() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    anchoredPosition_ = {0, 0};
    ApplyLayout();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Rect pr = ParentRect();
    // Axis 0 is the width, any other value the height. With anchors spanning 100 units, a size of
    // 80 stores a delta of -20.
    if (axis == 0) sizeDelta_.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
    else sizeDelta_.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
    ApplyLayout();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    return {TransformPoint({r.xMin(), r.yMin(), 0}), TransformPoint({r.xMin(), r.yMax(), 0}),
            TransformPoint({r.xMax(), r.yMax(), 0}), TransformPoint({r.xMax(), r.yMin(), 0})};
}

bool RectTransform::ContainsWorldPoint(Vector3 world) const {
    Vector3 local = InverseTransformPoint(world);
    return rect().Contains({local.x, local.y});
}

std::unique_ptr<Component> RectTransform::Clone() const {
    auto t = std::make_unique<RectTransform>();
    t->CopyLocalFrom(*this);
    // Written straight to the fields, since the setters would lay the copy out before it is given
    // a parent here.
    t->anchorMin_ = anchorMin_;
    t->anchorMax_ = anchorMax_;
    t->pivot_ = pivot_;
    t->anchoredPosition_ = anchoredPosition_;
    t->sizeDelta_ = sizeDelta_;
    return t;
}

}  // namespace engine
