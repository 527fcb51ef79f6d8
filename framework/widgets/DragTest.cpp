/*
 * Turns sideways drags into page changes and moves the scroll view to the chosen page. Init must
 * run first: it builds the table of scroll positions and the list of canvas groups that the other
 * methods index by page. During a drag OnDrag only blends opacities; OnEndDrag picks the page and
 * passes it to ChangeCurPage, which starts the snap and fade tweens. LocationPage goes to a page
 * directly, without tweens.
 */
#include "framework/widgets/DragTest.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"

// The snap and fade tweens carry this object as their target, so this one call ends them all.
DragTest::~DragTest() { engine::Tween::Kill(this); }

void DragTest::Init() {
    scrollRect = GetComponent<engine::ScrollRect>();
    canvasGroups.clear();
    posList.clear();
    engine::ScrollRect* sr = scrollRect.Get();
    engine::RectTransform* content = sr ? sr->content.Get() : nullptr;
    sum_page = content ? content->childCount() : 0;
    if (content && sum_page > 0) item = content->children()[0]->gameObject();
    for (int i = 0; i < sum_page; ++i) {
        // Spreads the pages evenly over the normalized scroll range: five pages give 0, 0.25, 0.5,
        // 0.75 and 1. A single page gets 0, which avoids dividing by zero.
        posList.push_back(sum_page > 1 ? static_cast<float>(i) / static_cast<float>(sum_page - 1) : 0.0f);
        // Pages without a CanvasGroup add no entry, so a position in this list equals the page
        // index only while each page before it has one.
        if (auto* g = content->children()[i]->gameObject()->GetComponent<engine::CanvasGroup>())
            canvasGroups.emplace_back(g);
    }
    // The full-fade distance scales with the screen: 1096 on a screen 1440 wide, 548 on one 720
    // wide.
    maxWidth = static_cast<float>(engine::Screen::width()) * 1096.0f / 1440.0f;
}

void DragTest::SetAlpha(int page, float a) {
    if (page < 0 || page >= static_cast<int>(canvasGroups.size())) return;
    if (engine::CanvasGroup* g = canvasGroups[page].Get()) g->alpha = a;
}

void DragTest::OnBeginDrag(engine::PointerEventData& e) {
    if (BeginDragAction) BeginDragAction(e);
    startPos = e.position;
    if (!AnimFinsh) {
        engine::Tween::KillById(engine::TweenId("bounce"));
        engine::Tween::KillById(engine::TweenId("Fade"));
        AnimFinsh = true;
    }
}

void DragTest::OnDrag(engine::PointerEventData& e) {
    endPos = e.position;
    if (endPos.x > startPos.x) {
        if (RightDragAction) RightDragAction(e);
        // Dragging right uncovers the previous page, so the first page has nothing to blend with
        // and keeps its opacity.
        if (Fades() && cur_page > 0) {
            // With maxWidth 1096, a drag of 274 gives the neighbour 0.25 and the current page
            // 0.75. Longer drags than maxWidth stay at 1 and 0.
            const float a = std::min(1.0f, (endPos.x - startPos.x) / maxWidth);
            SetAlpha(cur_page - 1, a);
            SetAlpha(cur_page, 1 - a);
        }
    } else {
        if (LeftDragAction) LeftDragAction(e);
        if (Fades() && cur_page < sum_page - 1) {
            const float a = std::min(1.0f, (startPos.x - endPos.x) / maxWidth);
            SetAlpha(cur_page + 1, a);
            SetAlpha(cur_page, 1 - a);
        }
    }
}

void DragTest::OnEndDrag(engine::PointerEventData& e) {
    endPos = e.position;
    pre_page = cur_page;
    const float dx = endPos.x - startPos.x;
    // With maxWidth 1096 the threshold is 54.8: 60 to the right on page 2 selects page 1, while 50
    // stays on page 2. The clamp holds the first and last pages in place, and the inner max keeps
    // its range valid when there are no pages.
    if (std::abs(dx) >= maxWidth / 20)
        cur_page = std::clamp(cur_page + (dx > 0 ? -1 : 1), 0, std::max(0, sum_page - 1));
    if (EndDragAction) EndDragAction(e);
    // The snap takes over from the scroll view's own glide.
    if (engine::ScrollRect* sr = scrollRect.Get()) sr->StopMovement();
    // The page has already been changed here, so 0 is passed: a step would move it again and
    // overwrite the pre_page that the fade needs.
    ChangeCurPage(0, cur_page != pre_page);
}

void DragTest::ChangeCurPage(int num, bool needShow) {
    if (num != 0) {
        pre_page = cur_page;
        cur_page = std::clamp(cur_page + num, 0, std::max(0, sum_page - 1));
    }
    engine::ScrollRect* sr = scrollRect.Get();
    // posList is empty before Init or without pages, and then there is no position to snap to.
    if (sr && cur_page < static_cast<int>(posList.size())) {
        engine::WeakRef<engine::ScrollRect> ref(sr);
        engine::WeakRef<DragTest> self(this);
        engine::Tween::To([ref] { return ref ? ref->horizontalNormalizedPosition() : 0.0f; },
                          [ref](float x) {
                              if (ref) ref->SetHorizontalNormalizedPosition(x);
                          },
                          posList[cur_page], 0.25f)
            .SetId(engine::TweenId("bounce"))
            .SetTarget(this)
            .SetLink([ref] { return static_cast<bool>(ref); })
            .OnComplete([self] {
                if (self) self->AnimFinsh = true;
            });
    }
    if (needShow) {
        if (Fades()) {
            // The page being left fades to 0 while the new one fades to 1, each from its present
            // opacity, so a fade begun by the drag carries on without a jump.
            for (auto [page, to] : {std::pair{pre_page, 0.0f}, std::pair{cur_page, 1.0f}}) {
                if (page < 0 || page >= static_cast<int>(canvasGroups.size())) continue;
                engine::WeakRef<engine::CanvasGroup> g = canvasGroups[page];
                engine::Tween::To([g] { return g ? g->alpha : 0.0f; },
                                  [g](float a) {
                                      if (g) g->alpha = a;
                                  },
                                  to, 0.3f)
                    .SetId(engine::TweenId("Fade"))
                    .SetTarget(this)
                    .SetLink([g] { return static_cast<bool>(g); });
            }
        }
        if (UpdateShow) UpdateShow();
    } else if (Fades()) {
        SetAlpha(cur_page, 1);
    }
}

void DragTest::InitPagesAlpha() {
    // Page 0 is made the visible one whatever cur_page holds.
    for (int i = 0; i < static_cast<int>(canvasGroups.size()); ++i) SetAlpha(i, i == 0 ? 1.0f : 0.0f);
}

void DragTest::LocationPage(int num) {
    // The jump leaves pre_page and the pages' opacities as they were.
    cur_page = std::clamp(num, 0, std::max(0, sum_page - 1));
    if (engine::ScrollRect* sr = scrollRect.Get(); sr && cur_page < static_cast<int>(posList.size()))
        sr->SetHorizontalNormalizedPosition(posList[cur_page]);
    if (UpdateShow) UpdateShow();
}
