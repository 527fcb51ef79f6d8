// The paged scroll view of the interface library: a horizontal strip of pages that
// snaps to one page after each sideways drag, where each page may also scroll
// vertically through its items (only those near the viewport shown), with optional
// page titles, page indicators and automatic paging. The first clear movement of a
// drag decides whether the strip or the current page scrolls.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"

namespace QuorlyGame {

class UIScrollRectController : public engine::Component,
                               public engine::IBeginDragHandler,
                               public engine::IDragHandler,
                               public engine::IEndDragHandler {
public:
    bool containVerticalMove = false;
    bool horizontalMovePage = true;
    float pageSpace = 0;
    float eageSpace = 0;
    engine::WeakRef<engine::ScrollRect> mScrollRect;
    float decelerationRate = 0.168f;
    engine::WeakRef<engine::RectTransform> viewPort;
    int canShowVerticalItemNum = 0;
    int canShowHorizontalPageNum = 0;
    engine::WeakRef<engine::GameObject> titleSample;
    std::vector<engine::WeakRef<engine::GameObject>> titles;
    engine::WeakRef<engine::RectTransform> horizontalScrollArea;
    engine::WeakRef<engine::RectTransform> pageSample;
    std::vector<engine::WeakRef<engine::RectTransform>> pages;
    int pageNum = 0;
    engine::WeakRef<engine::HorizontalLayoutGroup> togglesLayout;
    engine::WeakRef<engine::GameObject> toggleSample;
    std::vector<engine::WeakRef<engine::GameObject>> toggles;
    float verticalItemHeight = 0;
    float VerticalitemSpacing = 0;
    engine::RoutineId verticalItemVisibleCoroutine = 0;
    int currentPageIndex = 0;
    bool isReady = false;
    engine::Vector2 beginDragPosition{}, currentDragPosition{};
    bool autoScroll = false;
    float autoScrollTime = 0;
    bool autoScrollOrder = true;
    engine::RoutineId autoScrollCoroutine = 0;
    bool hasTitle = false, hasToggle = false;

    // Reads the templates and sizes (also run when the component starts).
    void Init();
    void Start() override { Init(); }

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    void LocateTargetHorizontalItem(int index, int space, bool playAnim, bool longer);
    void LocateTargetVerticalItem(int index, int space, bool playAnim, bool longer);
    engine::Routine MoveHorizontalItemAnim(engine::RectTransform* t, float locateFrom, float locatTo, bool longer);
    engine::Routine MoveVerticalItemAnim(engine::RectTransform* t, float locateFrom, float locatTo, bool longer);

    void SetMaxPageNum(int num);
    const std::vector<engine::WeakRef<engine::RectTransform>>& GetPages() const { return pages; }
    engine::RectTransform* AddPage() { return AddPage(static_cast<int>(pages.size())); }
    engine::RectTransform* AddPage(int index);
    void RemovePage(engine::RectTransform* page);
    void SetPageNum(int num);
    void UpdateTogglesLayout(int num);
    void UpdateTitlesAndToggles();

    void SetPageItemsVisible(engine::Vector2 pos);
    engine::Routine DoSetPageItemsVisible();
    void StartAutoScroll(float time);
    engine::Routine DoAutoScroll();
    void StopAutoScroll();
    bool WantsUpdate() const override { return false; }

private:
    float PageWidth() const;
    float StripWidth() const;
    void PlacePages();
    engine::RectTransform* CurrentPage() const;
    bool inited_ = false;
};

}  // namespace QuorlyGame
