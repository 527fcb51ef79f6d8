/*
 * Moves a strip of pages by direct calls, drags and a timer, and checks where it comes to rest and
 * which page is current. Each test calls Build first, since the strip and the controller are null
 * until then, and lets frames pass while moves play out. With three pages the strip is 2700 wide
 * and rests at x 0, -850 or -1700.
 */
#include <gtest/gtest.h>

#include "framework/uilib/UIScrollRectController.h"
#include "tests/engine/ui/UIBuild.h"
#include "tests/engine/ui/UITestHarness.h"

using QuorlyGame::UIScrollRectController;
using uitest::Screen;

namespace {
// With anchors and pivot at the middle of the left edge, anchoredPosition().x is the distance from
// the parent's left edge to the object's own, which PageLeft relies on.
engine::RectTransform* LeftAnchored(engine::GameObject* go) {
    auto* rt = uitest::RT(go);
    rt->SetAnchorMin({0, 0.5f});
    rt->SetAnchorMax({0, 0.5f});
    rt->SetPivot({0, 0.5f});
    return rt;
}

// Pages 800 wide in a 1000-wide viewport, 50 apart, 100 from the strip's ends.
struct Paged : ::testing::Test {
    uitest::Harness h;
    engine::GameObject* canvas = uitest::MakeCanvas();
    engine::GameObject* view = uitest::Node("Paged", canvas->transform(), {0, 0}, {1000, 1000}, true);
    engine::RectTransform* strip = nullptr;
    engine::GameObject* row = nullptr;
    UIScrollRectController* c = nullptr;
    void Build(int pages) {
        strip = LeftAnchored(uitest::Node("Strip", view->transform(), {}, {800, 1000}));
        strip->SetAnchoredPosition({0, 0});
        engine::RectTransform* page = LeftAnchored(uitest::Node("Page", strip, {}, {800, 1000}));
        row = uitest::Node("Dots", canvas->transform(), {0, -700}, {600, 40});
        auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
        engine::GameObject* dot = uitest::Node("Dot", row->transform(), {}, {40, 40});
        uitest::Node("On", dot->transform(), {}, {30, 30});
        auto* sr = view->AddComponent<engine::ScrollRect>();
        // Without inertia the strip does not coast after a release, so the snap is what moves it
        // then.
        sr->inertia = false;
        c = view->AddComponent<UIScrollRectController>();
        c->mScrollRect = sr;
        c->viewPort = uitest::RT(view);
        c->horizontalScrollArea = strip;
        c->pageSample = page;
        c->pageSpace = 50;
        c->eageSpace = 100;
        c->togglesLayout = layout;
        c->toggleSample = dot;
        // Called once the samples and spacings are set, because the layout follows from them: page
        // i starts at 100 + 850 i on the strip.
        c->SetMaxPageNum(pages);
        h.Frame();
    }
    // The page's left edge in the viewport's coordinates (0 at the viewport's left).
    float PageLeft(int i) { return strip->anchoredPosition().x + c->pages[i]->anchoredPosition().x; }
};
}  // namespace

TEST_F(Paged, LocatingCentresAMiddlePageAndShowsTheFirstFromTheLeft) {
    Build(3);
    EXPECT_FLOAT_EQ(strip->rect().width, 850 * 3 + 200 - 50);
    c->LocateTargetHorizontalItem(1, 0, false, false);
    EXPECT_FLOAT_EQ(PageLeft(1), 100);  // (1000 - 800) / 2
    c->LocateTargetHorizontalItem(0, 0, false, false);
    EXPECT_FLOAT_EQ(strip->anchoredPosition().x, 0);
    c->LocateTargetHorizontalItem(9, 0, false, false);  // past the end: the last page
    EXPECT_EQ(c->currentPageIndex, 2);
    EXPECT_FLOAT_EQ(strip->anchoredPosition().x, -(2700 - 1000));
}

TEST_F(Paged, ASidewaysDragSnapsToTheNextPageEvenWhenItTurnsVertical) {
    Build(3);
    h.Queue(engine::InputEvent::Type::PointerDown, Screen(200, 0), 1);
    // 50 sideways against 5 up makes the drag horizontal; the later 290 up must not move the strip
    // vertically.
    h.Queue(engine::InputEvent::Type::PointerMove, Screen(150, 5), 2);
    h.Queue(engine::InputEvent::Type::PointerMove, Screen(100, 10), 3);
    h.Queue(engine::InputEvent::Type::PointerMove, Screen(90, 300), 4);
    h.Queue(engine::InputEvent::Type::PointerUp, Screen(90, 300), 5);
    h.Frames(20);
    // The finger went only 110 left, far less than half a page, yet the page turns.
    EXPECT_EQ(c->currentPageIndex, 1);
    EXPECT_FLOAT_EQ(PageLeft(1), 100);
    EXPECT_FLOAT_EQ(strip->anchoredPosition().y, 0);
    // Two more swipes left: the last page, and it stays the last.
    for (int i = 0; i < 2; ++i) {
        h.Drag(Screen(200, 0), Screen(0, 0), 4);
        h.Frames(20);
    }
    EXPECT_EQ(c->currentPageIndex, 2);
    // The indicator of the current page is lit, the others not.
    EXPECT_TRUE(c->toggles[2]->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(c->toggles[0]->transform()->GetChild(0)->gameObject()->activeSelf());
}

TEST_F(Paged, MovesTakeTenStepsOverFiveFramesOrTwentyFiveOverThirteen) {
    Build(3);
    for (bool longer : {false, true}) {
        SCOPED_TRACE(longer);
        c->LocateTargetHorizontalItem(0, 0, false, false);
        c->LocateTargetHorizontalItem(2, 0, true, longer);
        // The loop compares exactly, so the last step has to land on this value and not merely
        // near it; otherwise the cap of 40 frames ends the loop.
        const float target = -(2700 - 1000);
        int frames = 1;  // the first two steps ran inside the call
        while (strip->anchoredPosition().x != target && frames < 40) h.Frame(), ++frames;
        // Two steps run per frame. After the two in the call, 8 more take 4 frames, and 23 more
        // take 12, the last with a single step.
        EXPECT_EQ(frames, longer ? 13 : 5);
    }
}

TEST_F(Paged, AutomaticPagingGoesBackAndForthAndTheIndicatorRowIsCentred) {
    Build(3);
    // One page a second, sampled once a second: from page 0 the direction turns round at page 2
    // and again at page 0.
    c->StartAutoScroll(1);
    std::vector<int> visited;
    for (int i = 0; i < 6; ++i) {
        h.Seconds(1);
        visited.push_back(c->currentPageIndex);
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 1, 0, 1, 2}));
    c->StopAutoScroll();
    // Five indicators 40 wide in a 600-wide row: (600 - (1.5*40*5 + 0.2*40*4)) / 2 = 134.
    c->UpdateTogglesLayout(5);
    EXPECT_EQ(row->GetComponent<engine::HorizontalLayoutGroup>()->padding.left, 134);
    EXPECT_EQ(row->GetComponent<engine::HorizontalLayoutGroup>()->padding.right, 134);
}
