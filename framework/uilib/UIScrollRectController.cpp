/*
 * Lays pages side by side in a strip and uses one ScrollRect both to move the strip sideways and
 * to scroll the current page up and down. Each drag picks its axis from the first real movement
 * and points the ScrollRect at the strip or the page. SetMaxPageNum comes first: it runs Init and
 * makes pages, titles and toggles from the samples, which AddPage and RemovePage then change. Page
 * moves from drags and from auto scroll meet in LocateTargetHorizontalItem, which sets
 * currentPageIndex; titles, toggle marks, vertical moves and item visibility follow that index.
 */
#include "framework/uilib/UIScrollRectController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace QuorlyGame {

namespace {
engine::RectTransform* RT(engine::GameObject* go) {
    return go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
}
void SetX(engine::RectTransform* t, float x) { t->SetAnchoredPosition({x, t->anchoredPosition().y}); }
void SetY(engine::RectTransform* t, float y) { t->SetAnchoredPosition({t->anchoredPosition().x, y}); }
}  // namespace

float UIScrollRectController::PageWidth() const {
    engine::RectTransform* p = pageSample.Get();
    return p ? p->rect().width : 0;
}

// Each page brings one gap, but the last has none after it, hence the final subtraction. Three
// pages of 100 with a pageSpace of 10 and an eageSpace of 20 give 330 + 40 - 10 = 360.
float UIScrollRectController::StripWidth() const {
    return (PageWidth() + pageSpace) * static_cast<float>(pageNum) + 2 * eageSpace - pageSpace;
}

engine::RectTransform* UIScrollRectController::CurrentPage() const {
    if (currentPageIndex < 0 || currentPageIndex >= static_cast<int>(pages.size())) return nullptr;
    return pages[currentPageIndex].Get();
}

void UIScrollRectController::Init() {
    if (inited_) return;
    inited_ = true;
    engine::ScrollRect* sr = mScrollRect.Get();
    if (!sr) sr = GetComponent<engine::ScrollRect>(), mScrollRect = sr;
    if (sr) sr->SetDragOwner(this);
    if (containVerticalMove && sr) {
        // The listener may outlive this component, so it holds a weak reference and does nothing
        // once the component is gone.
        engine::WeakRef<UIScrollRectController> self(this);
        sr->onValueChanged.AddListener([self](engine::Vector2 p) {
            if (self) self->SetPageItemsVisible(p);
        });
    }
    if (engine::RectTransform* p = pageSample.Get()) {
        // The sample's own layout spacing replaces the configured value, and must do so before the
        // stride below is computed from it.
        if (auto* layout = p->gameObject()->GetComponent<engine::VerticalLayoutGroup>())
            VerticalitemSpacing = layout->spacing;
    }
    engine::RectTransform* vp = viewPort.Get();
    const float stride = verticalItemHeight + VerticalitemSpacing;
    // Two more than the whole strides that fit, for items cut off at the top and bottom. A height
    // of 500 and a stride of 110 give 4 + 2 = 6: scrolled by 90, the view covers 90 to 590 and
    // touches items 0 to 5.
    canShowVerticalItemNum = vp && stride > 0 ? static_cast<int>(vp->rect().height / stride) + 2 : 2;
    canShowHorizontalPageNum = vp && PageWidth() > 0 ? static_cast<int>(vp->rect().width / PageWidth()) + 2 : 2;
    hasTitle = static_cast<bool>(titleSample);
    hasToggle = static_cast<bool>(toggleSample);
}

void UIScrollRectController::OnBeginDrag(engine::PointerEventData& e) {
    isReady = false;
    beginDragPosition = e.position;
    // A running auto scroll would turn the page while the finger holds it.
    if (autoScrollCoroutine) engine::Routines::Stop(autoScrollCoroutine), autoScrollCoroutine = 0;
}

void UIScrollRectController::OnDrag(engine::PointerEventData& e) {
    currentDragPosition = e.position;
    engine::ScrollRect* sr = mScrollRect.Get();
    if (!sr) return;
    if (isReady) {
        sr->Drag(e);
        return;
    }
    const engine::Vector2 d = currentDragPosition - beginDragPosition;
    // Without real movement there is no direction yet; a zero move would otherwise be taken as
    // vertical.
    if (d.x * d.x + d.y * d.y < 1e-10f) return;
    // The larger component wins and a tie goes to vertical, so a move of (3, -8) scrolls the page.
    // The choice holds until the next OnBeginDrag clears isReady.
    if (std::abs(d.x) > std::abs(d.y)) {
        sr->vertical = false;
        sr->horizontal = true;
        sr->content = horizontalScrollArea.Get();
    } else {
        sr->vertical = true;
        sr->horizontal = false;
        sr->content = CurrentPage();
    }
    isReady = true;
    // Page moves set the rate to 0, so each drag has to restore the configured one.
    sr->decelerationRate = decelerationRate;
    sr->StartDrag(e);
    sr->Drag(e);
}

void UIScrollRectController::OnEndDrag(engine::PointerEventData& e) {
    engine::ScrollRect* sr = mScrollRect.Get();
    if (isReady && sr) sr->EndDrag(e);
    if (sr && sr->horizontal && horizontalMovePage) {
        int target = currentPageIndex;
        // A move to the left leads to the next page. The distance doesn't matter, so a drag turns
        // one page at most, and the target may be out of range here because
        // LocateTargetHorizontalItem clamps it.
        if (e.position.x < beginDragPosition.x) target += 1;
        else if (e.position.x > beginDragPosition.x) target -= 1;
        // Leftover inertia would work against the page animation started below.
        sr->decelerationRate = 0;
        sr->StopMovement();
        LocateTargetHorizontalItem(target, 0, true, false);
        // Started afresh, so the next automatic turn comes a full autoScrollTime after the drag.
        if (autoScroll) autoScrollCoroutine = engine::Routines::Start(this, DoAutoScroll());
    }
    beginDragPosition = currentDragPosition = {};
}

void UIScrollRectController::LocateTargetHorizontalItem(int index, int space, bool playAnim, bool longer) {
    engine::RectTransform* strip = horizontalScrollArea.Get();
    engine::RectTransform* vp = viewPort.Get();
    if (!strip || !vp || pageNum <= 0) return;
    const int i = std::clamp(index, 0, pageNum - 1);
    const float stride = PageWidth() + pageSpace;
    // The offset starts as whole strides, less `space` pages except at index 0, and is capped so
    // the strip's end meets the view's edge. Inner pages are then centred. With five pages of 600,
    // a pageSpace of 20, an eageSpace of 60 and a view of 800, index 2 gives 1240 - 40 = 1200: the
    // page starts at 60 + 1240 = 1300, leaving 100 on either side. Index 4 gives 2480, capped to
    // 3200 - 800 = 2400.
    float x = space != 0 && i >= 1 ? stride * static_cast<float>(i - space) : stride * static_cast<float>(i);
    x = std::min(x, StripWidth() - vp->rect().width);
    if (i != 0 && i != pageNum - 1) x -= (vp->rect().width - PageWidth() - 2 * eageSpace) / 2;
    if (playAnim) engine::Routines::Start(this, MoveHorizontalItemAnim(strip, strip->anchoredPosition().x, -x, longer));
    else SetX(strip, -x);
    // Set at once, not when the animation ends, so titles and toggles already show the target page
    // while the strip is moving.
    currentPageIndex = i;
    UpdateTitlesAndToggles();
}

void UIScrollRectController::LocateTargetVerticalItem(int index, int space, bool playAnim, bool longer) {
    engine::RectTransform* page = CurrentPage();
    engine::RectTransform* vp = viewPort.Get();
    if (!page || !vp) return;
    const float limit = page->rect().height - vp->rect().height;
    const int i = std::max(0, index);
    const float stride = verticalItemHeight + VerticalitemSpacing;
    // `space` keeps that many items in view above the target. With a stride of 110, index 8 and a
    // space of 1 give 770; a page of 1200 in a view of 500 caps that at 700, so the page's end
    // stays at the view's bottom.
    float y = i >= 1 && space != 0 ? stride * static_cast<float>(i - space) : stride * static_cast<float>(i);
    if (y > limit && limit > 0) y = limit;
    if (playAnim) {
        engine::Routines::Start(this, MoveVerticalItemAnim(page, page->anchoredPosition().y, y, longer));
    } else {
        SetY(page, y);
        SetPageItemsVisible({});
    }
}

// Moves in equal steps, two per frame, so the duration depends on the frame rate. From 0 to -600
// in 10 steps the strip shows at -120, -240 and so on, arriving in the fifth frame; the longer
// form has 25 steps. The weak reference is tested at each step because the target may be destroyed
// during a wait.
engine::Routine UIScrollRectController::MoveHorizontalItemAnim(engine::RectTransform* t, float locateFrom,
                                                               float locatTo, bool longer) {
    engine::WeakRef<engine::RectTransform> ref(t);
    const int n = longer ? 25 : 10;
    for (int k = 1; k <= n; ++k) {
        if (!ref) co_return;
        SetX(ref.Get(), locateFrom + (locatTo - locateFrom) / static_cast<float>(n) * static_cast<float>(k));
        if (k % 2 == 0) co_await engine::Wait::NextFrame();
    }
}

engine::Routine UIScrollRectController::MoveVerticalItemAnim(engine::RectTransform* t, float locateFrom, float locatTo,
                                                             bool longer) {
    engine::WeakRef<engine::RectTransform> ref(t);
    const int n = longer ? 25 : 10;
    for (int k = 1; k <= n; ++k) {
        if (!ref) co_return;
        SetY(ref.Get(), locateFrom + (locatTo - locateFrom) / static_cast<float>(n) * static_cast<float>(k));
        // The position is set directly, so the set of visible items is refreshed along with each
        // step.
        SetPageItemsVisible({});
        if (k % 2 == 0) co_await engine::Wait::NextFrame();
    }
}

// Has to run after every change to the order of `pages`, since a page's place comes from its index
// alone. The y of 0 also puts each page back at its top.
void UIScrollRectController::PlacePages() {
    const float stride = PageWidth() + pageSpace;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (engine::RectTransform* p = pages[i].Get())
            p->SetAnchoredPosition({eageSpace + stride * static_cast<float>(i), 0});
    }
}

// The sample itself becomes page 0 and the rest are clones of it; titles and toggles work the same
// way. Entries are added to the lists without clearing them, so they are expected to be empty. A
// missing sample or a count below 1 leaves everything but Init undone.
void UIScrollRectController::SetMaxPageNum(int num) {
    Init();
    engine::RectTransform* sample = pageSample.Get();
    if (!sample || num <= 0) return;
    pageNum = num;
    pages.emplace_back(sample);
    for (int i = 1; i < num; ++i)
        pages.emplace_back(RT(engine::GameObject::Instantiate(sample->gameObject(), sample->parent())));
    PlacePages();
    if (engine::RectTransform* strip = horizontalScrollArea.Get()) strip->SetSizeWithCurrentAnchors(0, StripWidth());
    if (hasTitle) {
        titles.emplace_back(titleSample.Get());
        for (int i = 1; i < num; ++i)
            titles.emplace_back(engine::GameObject::Instantiate(titleSample.Get(), titleSample->transform()->parent()));
    }
    if (hasToggle) {
        toggles.emplace_back(toggleSample.Get());
        for (int i = 1; i < num; ++i)
            toggles.emplace_back(
                engine::GameObject::Instantiate(toggleSample.Get(), toggleSample->transform()->parent()));
        UpdateTogglesLayout(num);
    }
    UpdateTitlesAndToggles();
}

engine::RectTransform* UIScrollRectController::AddPage(int index) {
    engine::RectTransform* sample = pageSample.Get();
    if (!sample) return nullptr;
    // An index equal to the size is allowed and appends; the title and toggle positions are capped
    // to their own lists, which may be shorter.
    index = std::clamp(index, 0, static_cast<int>(pages.size()));
    engine::RectTransform* page = RT(engine::GameObject::Instantiate(sample->gameObject(), sample->parent()));
    pages.insert(pages.begin() + index, page);
    if (hasTitle)
        titles.insert(titles.begin() + std::min<std::size_t>(index, titles.size()),
                      engine::GameObject::Instantiate(titleSample.Get(), titleSample->transform()->parent()));
    if (hasToggle)
        toggles.insert(toggles.begin() + std::min<std::size_t>(index, toggles.size()),
                       engine::GameObject::Instantiate(toggleSample.Get(), toggleSample->transform()->parent()));
    PlacePages();
    SetPageNum(pageNum + 1);
    UpdateTitlesAndToggles();
    return page;
}

void UIScrollRectController::RemovePage(engine::RectTransform* page) {
    auto it = std::find_if(pages.begin(), pages.end(), [&](auto& p) { return p.Get() == page; });
    if (!page || it == pages.end()) return;
    // The page is hidden and kept, not destroyed. Moved to the end, it lies beyond pageNum, so
    // SetPageNum leaves it inactive: removing the second of A, B, C, D gives A, C, D, B with a
    // pageNum of 3.
    page->gameObject()->SetActive(false);
    pages.erase(it);
    pages.emplace_back(page);
    PlacePages();
    SetPageNum(pageNum - 1);
    UpdateTitlesAndToggles();
}

// Shows the first `num` pages and hides the rest; it makes no pages, so a larger number only
// widens the strip. Negative numbers count as 0.
void UIScrollRectController::SetPageNum(int num) {
    pageNum = std::max(0, num);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (engine::RectTransform* p = pages[i].Get()) p->gameObject()->SetActive(static_cast<int>(i) < pageNum);
    }
    if (engine::RectTransform* strip = horizontalScrollArea.Get()) strip->SetSizeWithCurrentAnchors(0, StripWidth());
    if (hasToggle) UpdateTogglesLayout(pageNum);
    if (containVerticalMove) SetPageItemsVisible({});
}

void UIScrollRectController::UpdateTogglesLayout(int num) {
    float w = 0;
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        engine::GameObject* t = toggles[i].Get();
        if (!t) continue;
        const bool show = static_cast<int>(i) < num;
        t->SetActive(show);
        if (!show && t->transform()->childCount() > 0) t->transform()->GetChild(0)->gameObject()->SetActive(false);
        if (engine::RectTransform* r = RT(t)) w = r->rect().width;
    }
    engine::HorizontalLayoutGroup* row = togglesLayout.Get();
    engine::RectTransform* rowRect = row ? dynamic_cast<engine::RectTransform*>(row->transform()) : nullptr;
    if (!rowRect) return;
    // Centres the toggles by splitting the row's spare width, reckoning 1.5 widths per toggle and
    // 0.2 per gap. A row of 600 with five toggles of 40 needs 300 + 32 = 332, so 268 is spare and
    // each side gets 134.
    const int spare = static_cast<int>(rowRect->rect().width -
                                       (1.5f * w * static_cast<float>(num) + 0.2f * w * static_cast<float>(num - 1)));
    row->padding.left = row->padding.right = spare / 2;
}

void UIScrollRectController::UpdateTitlesAndToggles() {
    if (hasTitle) {
        for (std::size_t i = 0; i < titles.size(); ++i)
            if (titles[i]) titles[i]->SetActive(static_cast<int>(i) == currentPageIndex);
    }
    if (hasToggle) {
        for (std::size_t i = 0; i < toggles.size(); ++i) {
            engine::GameObject* t = toggles[i].Get();
            if (!t) continue;
            // A toggle's first child is the mark of the selected page; a toggle without children
            // just has no mark.
            engine::GameObject* mark =
                t->transform()->childCount() > 0 ? t->transform()->GetChild(0)->gameObject() : nullptr;
            t->SetActive(static_cast<int>(i) < pageNum);
            if (mark) mark->SetActive(static_cast<int>(i) == currentPageIndex);
        }
    }
}

// The position passed in is ignored, since the routine reads the page's own offset. A pending
// refresh is stopped first, so fast scrolling doesn't pile up routines.
void UIScrollRectController::SetPageItemsVisible(engine::Vector2) {
    if (verticalItemVisibleCoroutine) engine::Routines::Stop(verticalItemVisibleCoroutine);
    verticalItemVisibleCoroutine = engine::Routines::Start(this, DoSetPageItemsVisible());
}

engine::Routine UIScrollRectController::DoSetPageItemsVisible() {
    float stride = verticalItemHeight + VerticalitemSpacing;
    // Keeps the division below from having a zero or negative divisor when no item height is
    // configured.
    if (stride <= 0) stride = 210;
    if (engine::RectTransform* page = CurrentPage()) {
        // An offset of 460 with a stride of 210 gives item 2 as the first; with a
        // canShowVerticalItemNum of 6, items 2 to 7 are shown.
        const int first = std::max(0, static_cast<int>(page->anchoredPosition().y / stride));
        const auto& items = page->children();
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            if (items[i]->childCount() == 0) continue;
            const bool show = i >= first && i < first + canShowVerticalItemNum;
            // Only the item's first child is switched, so the item itself stays active and keeps
            // its place in the page.
            engine::GameObject* look = items[i]->GetChild(0)->gameObject();
            if (look->activeSelf() != show) look->SetActive(show);
        }
    }
    co_await engine::Wait::NextFrame();
}

void UIScrollRectController::StartAutoScroll(float time) {
    autoScrollTime = time;
    autoScroll = true;
    autoScrollOrder = true;
    if (autoScrollCoroutine) engine::Routines::Stop(autoScrollCoroutine);
    autoScrollCoroutine = engine::Routines::Start(this, DoAutoScroll());
}

// Waits before each turn and goes back and forth instead of wrapping: three pages from index 0 run
// 1, 2, 1, 0, 1. At either end the direction flips and the step back is taken in the same turn;
// the limits keep a single page at index 0.
engine::Routine UIScrollRectController::DoAutoScroll() {
    while (true) {
        co_await engine::Wait::Seconds(autoScrollTime);
        int page = currentPageIndex;
        if (autoScrollOrder) {
            if (page + 1 < pageNum) ++page;
            else autoScrollOrder = false, page = std::max(0, page - 1);
        } else {
            if (page > 0) --page;
            else autoScrollOrder = true, page = std::min(pageNum - 1, page + 1);
        }
        if (engine::ScrollRect* sr = mScrollRect.Get()) sr->decelerationRate = 0;
        LocateTargetHorizontalItem(page, 0, true, true);
    }
}

void UIScrollRectController::StopAutoScroll() {
    if (autoScrollCoroutine) engine::Routines::Stop(autoScrollCoroutine);
    // Zero stands for no running scroll, which the tests before each Stop rely on.
    autoScrollCoroutine = 0;
}

}  // namespace QuorlyGame
