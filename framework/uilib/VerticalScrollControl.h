// A vertical list that shows only the items near its viewport: an item's first
// child is shown while the item lies in the band from half an item above the top
// down to canShowVerticalItemNum strides below it, hidden otherwise.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ScrollRect.h"
#include "framework/uilib/ItemWindow.h"

namespace QuorlyGame {

class VerticalScrollControl : public engine::Component {
public:
    bool addVisibleListener = true;
    engine::WeakRef<engine::ScrollRect> mScrollRect;
    engine::WeakRef<engine::RectTransform> viewPort;
    int canShowVerticalItemNum = 0;
    engine::WeakRef<engine::RectTransform> itemsParent;
    float verticalItemHeight = 0;
    float VerticalItemSpacing = 0;

    // Reads the sizes and starts listening (also run when the component starts).
    void Init();
    void Start() override { Init(); }
    void SetItemsVisible(engine::Vector2 pos);
    // The visibility pass: every item in the band at once, by arithmetic, so a
    // long list costs only its visible part.
    void DoSetItemsVisible();
    const ItemWindow& window() const { return window_; }
    bool WantsUpdate() const override { return false; }

private:
    ItemWindow window_;
    bool listening_ = false;
    bool firstPass_ = true;
};

}  // namespace QuorlyGame
