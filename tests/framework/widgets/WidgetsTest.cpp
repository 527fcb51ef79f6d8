/*
 * Taps and drags on a test canvas drive a click-guarded button, a toggle and a paged scroll view,
 * and the tests read back clicks, sounds, pages and opacities. Input goes through the harness at
 * screen points, so it takes the route of a real pointer and needs frames to be processed. The
 * page fixture extends the common one and adds three pages side by side. Sound counts live in the
 * global audio manager, which is reset before every test.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ScheduleManager.h"
#include "framework/widgets/ButtonItem.h"
#include "framework/widgets/DragTest.h"
#include "framework/widgets/SmallWidgets.h"
#include "tests/engine/ui/UIBuild.h"
#include "tests/engine/ui/UITestHarness.h"

using uitest::Screen;

namespace {
// Members are initialised in the order they are declared, so the harness exists before the canvas
// is made. Keep h first.
struct Widgets : ::testing::Test {
    uitest::Harness h;
    engine::GameObject* canvas = uitest::MakeCanvas();
    ScheduleManager* schedule = nullptr;
    void SetUp() override {
        schedule = engine::GameObject::Create("ScheduleManager")->AddComponent<ScheduleManager>();
        schedule->SetStartupSteps({});
        schedule->SetInitedForTest(true);
        // The audio manager outlives a single test; without the reset, plays from an earlier test
        // would be added to the exact counts checked below.
        engine::AudioManager::Get().Reset();
    }
};
}  // namespace

TEST_F(Widgets, ButtonItemTurnsTwoQuickTapsIntoOneClick) {
    engine::GameObject* go = uitest::Node("btn", canvas->transform(), {0, 0}, {200, 100}, true);
    auto* button = go->AddComponent<engine::Button>();
    auto* item = go->AddComponent<ButtonItem>();
    item->PressSoundName = "TapBtn";
    int clicks = 0, downs = 0;
    button->onClick.AddListener([&] { ++clicks; });
    item->onBtnPointerDown.AddListener([&] { ++downs; });
    struct Step {
        double waitBefore;
        int clicksAfter;
    };
    // Taps 0.3 s apart: the second is swallowed; after the 1 s wait a tap counts again.
    for (Step s : {Step{0, 1}, Step{0.3, 1}, Step{1.0, 2}}) {
        h.Seconds(s.waitBefore);
        h.Tap(Screen(0, 0));
        EXPECT_EQ(clicks, s.clicksAfter);
    }
    // The pointer-down event is not guarded: it fires for all three taps, while the click and its
    // sound come only twice.
    EXPECT_EQ(downs, 3);
    EXPECT_EQ(engine::AudioManager::Get().PlayCount("TapBtn"), 2);
    // The guard switched off: every tap is a click.
    item->btnClickWaitTime = -1;
    // The wait outlasts any guard time left from the last counted click. The two taps that follow
    // directly then both count, 2 + 2 = 4; with the guard still on, the second would be swallowed
    // and the total would be 3.
    h.Seconds(1.1);
    h.Tap(Screen(0, 0));
    h.Tap(Screen(0, 0));
    EXPECT_EQ(clicks, 4);
}

TEST_F(Widgets, MyToggleFlipsAndPlaysItsTapSound) {
    engine::GameObject* go = uitest::Node("day", canvas->transform(), {0, 0}, {100, 100}, true);
    auto* t = go->AddComponent<MyToggle>();
    h.Frame();
    h.Tap(Screen(0, 0));
    EXPECT_TRUE(t->isOn());
    EXPECT_EQ(engine::AudioManager::Get().PlayCount("TapBtn"), 1);
}

namespace {
// Three 1000-wide pages in a 1000-wide horizontal scroll view at the screen centre.
struct Pages : Widgets {
    engine::GameObject* view = nullptr;
    DragTest* drag = nullptr;
    std::vector<engine::CanvasGroup*> groups;
    int shows = 0;
    void SetUp() override {
        // The base SetUp is hidden by this override and has to be called explicitly, or the
        // schedule manager and the audio reset would be missing.
        Widgets::SetUp();
        view = uitest::Node("Help", canvas->transform(), {0, 0}, {1000, 1200}, true);
        engine::GameObject* content = uitest::Node("Content", view->transform(), {0, 0}, {3000, 1200});
        auto* crt = uitest::RT(content);
        // With the pivot on its left edge and an x of -500, the content starts at the left edge of
        // the 1000-wide view, so page 0 fills the view at the start.
        crt->SetPivot({0, 0.5f});
        crt->SetAnchoredPosition({-500, 0});
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* p = uitest::Node("Page" + std::to_string(i), content->transform(),
                                                 {-1000.0f + 1000.0f * i, 0}, {1000, 1200});
            groups.push_back(p->AddComponent<engine::CanvasGroup>());
        }
        auto* sr = view->AddComponent<engine::ScrollRect>();
        sr->content = crt;
        sr->vertical = false;
        drag = view->AddComponent<DragTest>();
        drag->UpdateShow = [this] { ++shows; };
        h.Frame();
        drag->InitPagesAlpha();
    }
    // The content is 3000 wide in a 1000-wide view, which leaves 2000 to scroll: page 0 rests at
    // 0, page 1 at 0.5 and page 2 at 1.
    float X() { return drag->scrollRect->horizontalNormalizedPosition(); }
};
}  // namespace

TEST_F(Pages, ShortSwipeSnapsBackLongSwipeTurnsAndTheLastPageStays) {
    ASSERT_EQ(drag->Sum_page(), 3);
    const float tw = drag->maxWidth / 20;  // 38 px on a 1080 screen
    struct Case {
        float dx;
        int page;
        int showsAfter;
    };
    // Short swipe (below maxWidth / 20): back to page 0, no fade, no UpdateShow.
    // Long swipes left: page 1, page 2; at the last page a swipe left stays there.
    for (Case c : {Case{-(tw - 8), 0, 0}, Case{-300, 1, 1}, Case{-300, 2, 2}, Case{-300, 2, 2}}) {
        SCOPED_TRACE(c.dx);
        // The drag is spread over several moves, and the half second after it lets the snap to a
        // page finish before anything is read.
        h.Drag(Screen(200, 0), Screen(200 + c.dx, 0), 6);
        h.Seconds(0.5);
        EXPECT_EQ(drag->Cur_page(), c.page);
        // The count runs on across the cases. It stays at 2 after the fourth swipe, so a swipe
        // that turns no page does not call UpdateShow.
        EXPECT_EQ(shows, c.showsAfter);
        EXPECT_NEAR(X(), drag->posList[c.page], 1e-3);
        EXPECT_FLOAT_EQ(groups[c.page]->alpha, 1);
    }
    // A page move by button past the end stays on the last page too.
    drag->ChangeCurPage(1, true);
    EXPECT_EQ(drag->Cur_page(), 2);
}

TEST_F(Pages, WhileDraggingTheTwoPagesOpacitiesAddUpToOne) {
    drag->LocationPage(1);
    // The opacities are set by hand to suit page 1 as the current page, so the pair starts with a
    // sum of 1.
    groups[0]->alpha = 0;
    groups[1]->alpha = 1;
    const engine::Vector2 from = Screen(0, 0);
    // The last argument is a frame offset: the press comes in frame 1 and the five moves in frames
    // 2 to 6. The loop below runs those six frames one at a time, so the sum is checked after each
    // move and not only at the end.
    h.Queue(engine::InputEvent::Type::PointerDown, from, 1);
    for (int i = 1; i <= 5; ++i) h.Queue(engine::InputEvent::Type::PointerMove, {from.x + 60.0f * i, from.y}, 1 + i);
    for (int i = 0; i < 6; ++i) {
        h.Frame();
        EXPECT_NEAR(groups[0]->alpha + groups[1]->alpha, 1, 1e-5);
    }
    EXPECT_GT(groups[0]->alpha, 0.2f);  // dragging right brings in the previous page
    // The release is at the point of the last move, 5 * 60 = 300 px right of the press, so it adds
    // no movement. That distance is well beyond a short swipe and turns back to page 0.
    h.Queue(engine::InputEvent::Type::PointerUp, {from.x + 300, from.y}, 1);
    h.Seconds(0.5);
    EXPECT_EQ(drag->Cur_page(), 0);
}
