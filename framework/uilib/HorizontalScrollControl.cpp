/*
 * Routes one drag to one of two scroll rects and keeps the visible items up to date. The own
 * rect's horizontal flag holds the routing decision: begin clears it, the first real movement may
 * set it, and Chosen reads it for the later events. Value changes run the item window separately.
 */
#include "framework/uilib/HorizontalScrollControl.h"

#include <cmath>

namespace QuorlyGame {

void HorizontalScrollControl::Init() {
    engine::ScrollRect* sr = mScrollRect.Get();
    if (!sr) sr = GetComponent<engine::ScrollRect>(), mScrollRect = sr;
    if (!sr) return;
    sr->vertical = false;
    sr->SetDragOwner(this);
    if (addVisibleListener && !listening_) {
        // The weak reference makes the callback do nothing once this component is gone, and
        // listening_ keeps a repeated Init from adding a second listener.
        engine::WeakRef<HorizontalScrollControl> self(this);
        sr->onValueChanged.AddListener([self](engine::Vector2 p) {
            if (self) self->SetItemsVisible(p);
        });
        listening_ = true;
    }
    const float stride = horizontalItemwidth + horizontalItemSpacing;
    engine::RectTransform* vp = viewPort.Get();
    // Whole strides that fit, plus two spare for items cut at the edges: width 500 and stride 120
    // give 4 + 2 = 6. Without a viewport or a positive stride it is 2.
    canShowHorizontalItemNum = vp && stride > 0 ? static_cast<int>(vp->rect().width / stride) + 2 : 2;
}

void HorizontalScrollControl::SetItemsVisible(engine::Vector2) { DoSetItemsVisible(); }

void HorizontalScrollControl::DoSetItemsVisible() {
    const float minX = -horizontalItemwidth * 0.5f;
    const float maxX =
        minX + (horizontalItemwidth + horizontalItemSpacing) * static_cast<float>(canShowHorizontalItemNum);
    // The first pass must visit every item, because window_ has no record yet of what is showing.
    if (firstPass_) {
        window_.ApplyAll(itemsParent.Get(), 0, minX, maxX);
        firstPass_ = false;
    } else {
        window_.Apply(itemsParent.Get(), 0, horizontalItemwidth + horizontalItemSpacing, minX, maxX);
    }
}

engine::ScrollRect* HorizontalScrollControl::Chosen() const {
    engine::ScrollRect* own = mScrollRect.Get();
    if (own && own->horizontal) return own;
    VerticalScrollControl* v = verticalScroll.Get();
    return v ? v->mScrollRect.Get() : nullptr;
}

void HorizontalScrollControl::OnBeginDrag(engine::PointerEventData& e) {
    isReady = false;
    beginDragPosition = e.position;
    if (engine::ScrollRect* sr = mScrollRect.Get()) sr->horizontal = false;
}

void HorizontalScrollControl::OnDrag(engine::PointerEventData& e) {
    currentDragPosition = e.position;
    if (!isReady) {
        const engine::Vector2 d = currentDragPosition - beginDragPosition;
        // No measurable movement yet, so the direction stays open. On a tie between x and y the
        // vertical list wins.
        if (d.x * d.x + d.y * d.y < 1e-10f) return;
        if (std::abs(d.x) > std::abs(d.y)) {
            if (engine::ScrollRect* sr = mScrollRect.Get()) sr->horizontal = true;
        }
        isReady = true;
        // The chosen rect did not see the drag begin, so it is started here before the same event
        // moves it.
        if (engine::ScrollRect* c = Chosen()) c->StartDrag(e);
    }
    if (engine::ScrollRect* c = Chosen()) c->Drag(e);
}

void HorizontalScrollControl::OnEndDrag(engine::PointerEventData& e) {
    if (isReady) {
        if (engine::ScrollRect* c = Chosen()) c->EndDrag(e);
    }
    beginDragPosition = currentDragPosition = {};
}

}  // namespace QuorlyGame
