#include <gtest/gtest.h>

#include "framework/uilib/HorizontalScrollControl.h"
#include "tests/engine/ui/UITestHarness.h"
#include "tests/framework/uilib/ScrollListsTest.h"

using uitest::Screen;

TEST(VerticalScrollControl, TheVisibleWindowFollowsTheScrollAndTouchesOnlyItsItems) {
    uitest::Harness h;
    engine::GameObject* canvas = uitest::MakeCanvas();
    uitest::VerticalList l(canvas->transform(), 1000);
    h.Frame();
    EXPECT_EQ(l.list->canShowVerticalItemNum, 7);  // 1000 / (180 + 20) + 2
    l.list->DoSetItemsVisible();

    struct Case {
        float contentY;  // the items' parent, scrolled up by this much
        int first, last;
    };
    // The band is (90 - 7 * 200, 90): 7 items; an item exactly at an end is hidden.
    for (Case c : {Case{0, 0, 6}, Case{180, 1, 6}, Case{400, 2, 8}, Case{100000, 500, 506}}) {
        SCOPED_TRACE(c.contentY);
        l.content->SetAnchoredPosition({0, c.contentY});
        const std::size_t before = l.list->window().touched;
        l.list->DoSetItemsVisible();
        EXPECT_LT(l.list->window().touched - before, 20u);
        for (int i : {c.first - 1, c.first, c.last, c.last + 1}) {
            if (i < 0) continue;
            EXPECT_EQ(l.Shown(i), i >= c.first && i <= c.last) << "item " << i;
        }
        EXPECT_EQ(static_cast<int>(l.list->window().shown().size()), c.last - c.first + 1);
    }
}

TEST(VerticalScrollControl, AScriptedDragUpdatesTheWindowThroughTheScrollView) {
    uitest::Harness h;
    engine::GameObject* canvas = uitest::MakeCanvas();
    uitest::VerticalList l(canvas->transform(), 200);
    h.Frame();
    l.list->DoSetItemsVisible();
    h.Drag(Screen(0, -300), Screen(0, 300), 6);
    h.Frames(120);
    const float y = l.content->anchoredPosition().y;
    ASSERT_GT(y, 500);
    // Item i stands at y - 90 - 200 i: shown while that lies inside (90 - 1400, 90).
    for (int i = 0; i < 200; ++i) {
        const float p = y - 90 - 200.0f * i;
        EXPECT_EQ(l.Shown(i), p > -1310 && p < 90) << "item " << i;
    }
}

TEST(HorizontalScrollControl, TheFirstClearMovementDecidesWhichListScrolls) {
    uitest::Harness h;
    engine::GameObject* canvas = uitest::MakeCanvas();
    uitest::VerticalList outer(canvas->transform(), 10);
    // A row of 10 items of 200 (20 apart) in a 600-wide viewport, in the first item of the list.
    engine::GameObject* rowView = uitest::Node("Row", outer.content->GetChild(0), {0, 0}, {600, 180}, true);
    engine::GameObject* rowItems = uitest::Node("RowItems", rowView->transform(), {0, 0}, {2200, 180});
    auto* rrt = uitest::RT(rowItems);
    rrt->SetAnchorMin({0, 0.5f});
    rrt->SetAnchorMax({0, 0.5f});
    rrt->SetPivot({0, 0.5f});
    rrt->SetAnchoredPosition({0, 0});
    for (int i = 0; i < 10; ++i) {
        engine::GameObject* it = uitest::Node("c" + std::to_string(i), rowItems->transform(), {}, {200, 180});
        uitest::RT(it)->SetAnchorMin({0, 0.5f});
        uitest::RT(it)->SetAnchorMax({0, 0.5f});
        uitest::RT(it)->SetAnchoredPosition({100.0f + 220.0f * i, 0});
        uitest::Node("look", it->transform(), {}, {200, 180});
    }
    auto* rowScroll = rowView->AddComponent<engine::ScrollRect>();
    rowScroll->content = rrt;
    rowScroll->inertia = false;
    outer.scroll->inertia = false;
    auto* row = rowView->AddComponent<QuorlyGame::HorizontalScrollControl>();
    row->mScrollRect = rowScroll;
    row->viewPort = uitest::RT(rowView);
    row->itemsParent = rrt;
    row->horizontalItemwidth = 200;
    row->horizontalItemSpacing = 20;
    row->verticalScroll = outer.list;
    h.Frame();
    EXPECT_EQ(row->canShowHorizontalItemNum, 4);  // 600 / 220 + 2

    // The row sits at the top of the list's viewport: its centre is 90 below the top (y 500).
    const engine::Vector2 onRow = Screen(0, 410);
    // Starts sideways, then turns up: the row scrolls for the whole drag, the list not at all.
    h.Queue(engine::InputEvent::Type::PointerDown, onRow, 1);
    h.Queue(engine::InputEvent::Type::PointerMove, {onRow.x - 60, onRow.y + 5}, 2);
    h.Queue(engine::InputEvent::Type::PointerMove, {onRow.x - 120, onRow.y + 10}, 3);
    h.Queue(engine::InputEvent::Type::PointerMove, {onRow.x - 130, onRow.y + 300}, 4);
    h.Queue(engine::InputEvent::Type::PointerUp, {onRow.x - 130, onRow.y + 300}, 5);
    h.Frames(20);
    EXPECT_LT(rrt->anchoredPosition().x, -50);
    EXPECT_NEAR(outer.content->anchoredPosition().y, 0, 1e-3);
    EXPECT_FALSE(row->window().shown().empty());

    // Starts upwards: the list scrolls and the row stays.
    const float rowX = rrt->anchoredPosition().x;
    h.Drag(onRow, {onRow.x + 10, onRow.y + 250}, 5);
    EXPECT_GT(outer.content->anchoredPosition().y, 100);
    EXPECT_FLOAT_EQ(rrt->anchoredPosition().x, rowX);
}
