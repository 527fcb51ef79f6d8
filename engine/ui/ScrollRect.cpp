/*
 * Scrolls a content rectangle inside a viewport by dragging, with inertia and edge handling
 * afterwards. Drag events move the content at once and add up their movement in pending_;
 * LateUpdate turns that sum into a velocity, and after release uses it to glide or brings the
 * content back inside. Distances are compared in world space through Bounds, and movement goes
 * through Move, which reports a changed normalized position. While an enabled drag owner handles
 * an event, this component does not scroll on it.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// The axis-aligned box around the four corners, so a rotated rectangle still gives usable edges.
Rect WorldRect(const RectTransform* rt) {
    auto c = rt->GetWorldCorners();
    const float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    const float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

bool ScrollRect::Bounds(Rect& c, Rect& v) const {
    RectTransform* ct = content.Get();
    RectTransform* vt = View();
    if (!ct || !vt) return false;
    c = WorldRect(ct);
    v = WorldRect(vt);
    return true;
}

// How far the content must move (per axis) to sit inside the viewport again after
// moving by `delta`: a content smaller than the viewport keeps its left and top edges
// at the viewport's.
Vector2 ScrollRect::Overshoot(Vector2 delta) const {
    Rect c, v;
    if (!Bounds(c, v)) return {};
    // Example: a viewport from 0 to 100 and content from 0 to 300 moved by +20 leave a gap of 20
    // on the left, so the result is -20.
    c.x += delta.x;
    c.y += delta.y;
    Vector2 o{};
    if (horizontal) {
        if (c.width <= v.width) o.x = v.xMin() - c.xMin();
        else if (c.xMin() > v.xMin()) o.x = v.xMin() - c.xMin();
        else if (c.xMax() < v.xMax()) o.x = v.xMax() - c.xMax();
    }
    if (vertical) {
        if (c.height <= v.height) o.y = v.yMax() - c.yMax();
        else if (c.yMax() < v.yMax()) o.y = v.yMax() - c.yMax();
        else if (c.yMin() > v.yMin()) o.y = v.yMin() - c.yMin();
    }
    return o;
}

void ScrollRect::Move(Vector2 delta) {
    RectTransform* ct = content.Get();
    if (!ct) return;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    if (delta.x == 0 && delta.y == 0) return;
    Vector3 p = ct->position();
    ct->SetPosition({p.x + delta.x, p.y + delta.y, p.z});
    Report();
}

void ScrollRect::Report() {
    const Vector2 n = normalizedPosition();
    // Listeners hear only of real changes, so content that moves without altering the fraction
    // stays silent.
    if (n.x == lastReported_.x && n.y == lastReported_.y) return;
    lastReported_ = n;
    onValueChanged.Invoke(n);
}

Vector2 ScrollRect::normalizedPosition() const {
    Rect c, v;
    if (!Bounds(c, v)) return {};
    // An axis without room to scroll reads as left or top. Otherwise 0 is left or bottom and 1
    // right or top: content from -50 to 250 in a viewport from 0 to 100 gives 50 / 200 = 0.25.
    Vector2 n{0, 1};
    if (c.width > v.width) n.x = (v.xMin() - c.xMin()) / (c.width - v.width);
    if (c.height > v.height) n.y = (v.yMin() - c.yMin()) / (c.height - v.height);
    return n;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    Rect c, v;
    if (!Bounds(c, v)) return;
    // The inverse of normalizedPosition: the wanted edge minus the present one. An axis where the
    // content fits does not move.
    Vector2 d{};
    if (c.width > v.width) d.x = (v.xMin() - p.x * (c.width - v.width)) - c.xMin();
    if (c.height > v.height) d.y = (v.yMin() - p.y * (c.height - v.height)) - c.yMin();
    const bool h = horizontal, ve = vertical;
    horizontal = vertical = true;  // placing by code works on both axes
    Move(d);
    horizontal = h;
    vertical = ve;
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (auto* owner = dynamic_cast<IBeginDragHandler*>(dragOwner_.Get()); owner && dragOwner_->isActiveAndEnabled()) {
        // An owner on this same object is not called from here; one on another object gets the
        // event passed on.
        if (dragOwner_->gameObject() != gameObject()) owner->OnBeginDrag(e);
        return;
    }
    StartDrag(e);
}
void ScrollRect::OnDrag(PointerEventData& e) {
    if (auto* owner = dynamic_cast<IDragHandler*>(dragOwner_.Get()); owner && dragOwner_->isActiveAndEnabled()) {
        if (dragOwner_->gameObject() != gameObject()) owner->OnDrag(e);
        return;
    }
    Drag(e);
}
void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (auto* owner = dynamic_cast<IEndDragHandler*>(dragOwner_.Get()); owner && dragOwner_->isActiveAndEnabled()) {
        if (dragOwner_->gameObject() != gameObject()) owner->OnEndDrag(e);
        return;
    }
    EndDrag(e);
}

void ScrollRect::StartDrag(PointerEventData&) {
    if (!isActiveAndEnabled()) return;
    dragging_ = true;
    // Taking hold of gliding content stops it.
    velocity_ = {};
    pending_ = {};
}

void ScrollRect::Drag(PointerEventData& e) {
    if (!dragging_ || !isActiveAndEnabled()) return;
    Vector2 d{e.delta.x * e.canvasScale, e.delta.y * e.canvasScale};
    if (!horizontal) d.x = 0;
    if (!vertical) d.y = 0;
    if (movementType != MovementType::Unrestricted) {
        // Past an edge an elastic content follows at half the pace; a clamped one stops.
        const Vector2 o = Overshoot(d);
        // Pulling 20 outward from the edge gives an overshoot of -20: elastic content moves 10,
        // clamped content 0.
        const float k = movementType == MovementType::Elastic ? 0.5f : 1.0f;
        d.x += o.x * k;
        d.y += o.y * k;
    }
    // Several drag events may come in one frame, so their movement is summed until LateUpdate.
    pending_ = pending_ + d;
    Move(d);
}

void ScrollRect::EndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
    const float dt = Time::unscaledDeltaTime();
    // Guards the divisions by dt below.
    if (dt <= 0) return;
    if (dragging_) {
        // Measured anew each frame, so holding still before release leaves no glide.
        if (inertia) velocity_ = {pending_.x / dt, pending_.y / dt};
        pending_ = {};
        return;
    }
    const Vector2 o = movementType == MovementType::Unrestricted ? Vector2{} : Overshoot({});
    Vector2 d{};
    for (int axis = 0; axis < 2; ++axis) {
        float& v = axis ? velocity_.y : velocity_.x;
        const float off = axis ? o.y : o.x;
        float& step = axis ? d.y : d.x;
        if (off != 0 && movementType == MovementType::Elastic) {
            // Back into the viewport over about `elasticity` seconds.
            const float k = std::min(1.0f, dt / std::max(elasticity, 1e-3f) * 2.5f);
            step = std::abs(off) < 0.5f ? off : off * k;
            v = 0;
        } else if (off != 0) {
            // Clamped content goes back in full; this also corrects a glide that passed the edge
            // in the frame before.
            step = off;
            v = 0;
        } else if (inertia && v != 0) {
            // The rate is the share of speed kept after one second, whatever the frame rate: at
            // 0.25, half a second halves it. Below 1 unit a second the glide ends.
            v *= std::pow(decelerationRate, dt);
            if (std::abs(v) < 1) v = 0;
            step = v * dt;
        } else {
            v = 0;
        }
    }
    Move(d);
}

}  // namespace engine
