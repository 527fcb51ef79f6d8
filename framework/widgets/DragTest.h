// A paged horizontal swipe view on a scroll view whose content children are the
// pages: a swipe of at least a twentieth of maxWidth turns one page, a shorter one
// snaps back; the pages' canvas groups cross-fade while dragging (two pages'
// opacities always add up to 1) and after a turn.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"

class DragTest : public engine::Component,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    using DragAction = std::function<void(engine::PointerEventData&)>;
    engine::WeakRef<engine::GameObject> item;
    engine::WeakRef<engine::ScrollRect> scrollRect;
    std::vector<engine::WeakRef<engine::CanvasGroup>> canvasGroups;
    std::function<void()> UpdateShow;
    DragAction LeftDragAction, RightDragAction, EndDragAction, BeginDragAction;
    engine::Vector2 startPos{}, endPos{};
    std::vector<float> posList;
    int cur_page = 0;
    int sum_page = 0;
    bool AnimFinsh = false;
    int pre_page = 0;
    float maxWidth = 0;
    bool OnFade = true;

    int Cur_page() const { return cur_page; }
    int Sum_page() const { return sum_page; }

    ~DragTest() override;
    // Reads the pages of the scroll view's content (also run when the component starts).
    void Init();
    void Start() override { Init(); }
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void ChangeCurPage(int num, bool needShow);
    void InitPagesAlpha();
    void LocationPage(int num);
    bool WantsUpdate() const override { return false; }

private:
    void SetAlpha(int page, float a);
    bool Fades() const { return OnFade && canvasGroups.size() >= 2; }
};
