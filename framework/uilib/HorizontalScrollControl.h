// A horizontal list that shows only the items near its viewport and can sit inside
// a vertical list: the first clear movement of a drag decides which of the two
// scrolls, for the whole drag.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "framework/uilib/ItemWindow.h"
#include "framework/uilib/VerticalScrollControl.h"

namespace QuorlyGame {

class HorizontalScrollControl : public engine::Component,
                                public engine::IBeginDragHandler,
                                public engine::IDragHandler,
                                public engine::IEndDragHandler {
public:
    bool addVisibleListener = true;
    engine::WeakRef<VerticalScrollControl> verticalScroll;
    engine::WeakRef<engine::ScrollRect> mScrollRect;
    engine::WeakRef<engine::RectTransform> viewPort;
    int canShowHorizontalItemNum = 0;
    engine::WeakRef<engine::RectTransform> itemsParent;
    float horizontalItemwidth = 0;
    float horizontalItemSpacing = 0;
    bool isReady = false;
    engine::Vector2 beginDragPosition{}, currentDragPosition{};

    void Init();
    void Start() override { Init(); }
    void SetItemsVisible(engine::Vector2 pos);
    void DoSetItemsVisible();
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    const ItemWindow& window() const { return window_; }
    bool WantsUpdate() const override { return false; }

private:
    engine::ScrollRect* Chosen() const;
    ItemWindow window_;
    bool listening_ = false;
    bool firstPass_ = true;
};

}  // namespace QuorlyGame
