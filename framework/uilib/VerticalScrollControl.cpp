/*
 * Narrows a scroll view to vertical movement and runs a visibility pass on each scroll change,
 * using the item count that Init derives from the viewport height.
 */
#include "framework/uilib/VerticalScrollControl.h"

namespace QuorlyGame {

void VerticalScrollControl::Init() {
    engine::ScrollRect* sr = mScrollRect.Get();
    if (!sr) sr = GetComponent<engine::ScrollRect>(), mScrollRect = sr;
    if (!sr) return;
    sr->horizontal = false;
    if (addVisibleListener && !listening_) {
        // The listener holds a weak reference, so a scroll event that arrives after this component
        // is gone does nothing.
        engine::WeakRef<VerticalScrollControl> self(this);
        sr->onValueChanged.AddListener([self](engine::Vector2 p) {
            if (self) self->SetItemsVisible(p);
        });
        listening_ = true;
    }
    const float stride = verticalItemHeight + VerticalItemSpacing;
    engine::RectTransform* vp = viewPort.Get();
    // With a 500 high viewport, 90 high items and spacing 10, this gives 5 + 2 = 7, and the band
    // then runs from 45 down to -655.
    canShowVerticalItemNum = vp && stride > 0 ? static_cast<int>(vp->rect().height / stride) + 2 : 2;
}

void VerticalScrollControl::SetItemsVisible(engine::Vector2) { DoSetItemsVisible(); }

void VerticalScrollControl::DoSetItemsVisible() {
    const float maxY = verticalItemHeight * 0.5f;
    const float minY = maxY - (verticalItemHeight + VerticalItemSpacing) * static_cast<float>(canShowVerticalItemNum);
    if (firstPass_) {
        window_.ApplyAll(itemsParent.Get(), 1, minY, maxY);
        firstPass_ = false;
    } else {
        window_.Apply(itemsParent.Get(), 1, -(verticalItemHeight + VerticalItemSpacing), minY, maxY);
    }
}

}  // namespace QuorlyGame
