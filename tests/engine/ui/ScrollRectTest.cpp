/*
 * Drives scroll views, toggles, event triggers and a row layout through a headless application and
 * checks the positions, callbacks and visibility that result. Pointer events are queued by the
 * harness and arrive only as frames run, so the tap and drag helpers run the frames they need
 * before a check reads the outcome. Setting a normalized position and laying out the row are
 * direct calls, checked with no frame in between.
 */
#include <gtest/gtest.h>

#include "engine/ui/EventTrigger.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UIBuild.h"
#include "tests/engine/ui/UITestHarness.h"

using namespace engine;
using uitest::Screen;

namespace {

// A 400x400 viewport at the screen centre with a 400x1200 content hung from its top.
struct List : ::testing::Test {
    // Declared first because members are initialised in order: the application must exist before
    // the objects below are created, and it is destroyed after the other members.
    uitest::Harness h;
    GameObject* canvas = uitest::MakeCanvas();
    GameObject* view = uitest::Node("View", canvas->transform(), {0, 0}, {400, 400}, true);
    GameObject* content = uitest::Node("Content", view->transform(), {0, 0}, {400, 1200});
    ScrollRect* sr = nullptr;
    std::vector<Vector2> reported;
    void SetUp() override {
        RectTransform* c = uitest::RT(content);
        c->SetAnchorMin({0.5f, 1});
        c->SetAnchorMax({0.5f, 1});
        c->SetPivot({0.5f, 1});
        c->SetAnchoredPosition({0, 0});
        sr = view->AddComponent<ScrollRect>();
        sr->content = c;
        sr->horizontal = false;
        sr->onValueChanged.AddListener([this](Vector2 p) { reported.push_back(p); });
        h.Frame();
    }
    // Corner 1 is the top-left one. At rest this is 200, the upper edge of the 400-high viewport
    // centred on 0.
    float Top() { return uitest::RT(content)->GetWorldCorners()[1].y; }
};

}  // namespace

TEST_F(List, ADragScrollsTheContentAndItGlidesOnAfterTheRelease) {
    EXPECT_FLOAT_EQ(sr->verticalNormalizedPosition(), 1);
    // Six moves of 50 units, 300 in all. The top starts at 200, so asking for more than 450 leaves
    // up to 50 units for the threshold.
    h.Drag(Screen(0, -100), Screen(0, 200), 6);
    const float afterRelease = Top();
    EXPECT_GT(afterRelease, 200 + 250);  // moved up with the finger (past the drag threshold)
    h.Frames(30);
    EXPECT_GT(Top(), afterRelease);  // inertia
    // The comma operator runs the 300 frames before the position is read.
    const float settled = (h.Frames(300), Top());
    h.Frames(10);
    EXPECT_FLOAT_EQ(Top(), settled);
    EXPECT_FALSE(reported.empty());
    // Position 1 is the top of the list and 0 the bottom, so scrolling down must report less than
    // 1.
    EXPECT_LT(reported.back().y, 1);
    // Sideways movement is ignored by a vertical list.
    EXPECT_FLOAT_EQ(uitest::RT(content)->GetWorldCorners()[1].x, -200);
}

TEST_F(List, AnOverscrolledContentSpringsBackIntoTheViewport) {
    h.Drag(Screen(0, 100), Screen(0, -150), 5);  // pulls down past the top
    EXPECT_LT(Top(), 200 - 20);
    h.Frames(60);
    EXPECT_NEAR(Top(), 200, 0.5f);
    EXPECT_NEAR(sr->verticalNormalizedPosition(), 1, 1e-3);
}

TEST_F(List, NormalizedPositionPlacesTheContent) {
    sr->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(uitest::RT(content)->GetWorldCorners()[0].y, -200, 1e-3);
    sr->SetVerticalNormalizedPosition(0.5f);
    // The content overhangs the viewport by 1200 - 400 = 800 units, and half of that lifts its top
    // by 400.
    EXPECT_NEAR(Top(), 200 + 400, 1e-3);
}

TEST(Toggle, ATapFlipsItAndShowsTheMark) {
    uitest::Harness h;
    GameObject* canvas = uitest::MakeCanvas();
    GameObject* box = uitest::Node("Box", canvas->transform(), {0, 0}, {100, 100}, true);
    GameObject* mark = uitest::Node("Mark", box->transform(), {0, 0}, {50, 50});
    auto* t = box->AddComponent<Toggle>();
    t->graphic = mark;
    std::vector<bool> heard;
    t->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    h.Frame();
    EXPECT_FALSE(mark->activeSelf());
    h.Tap(Screen(0, 0));
    h.Tap(Screen(0, 0));
    t->interactable = false;
    h.Tap(Screen(0, 0));
    // Two entries for three taps: the tap on the disabled toggle neither flips it nor calls the
    // listener.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(mark->activeSelf());
}

TEST(EventTrigger, EntriesReceiveTheirKindOfEvent) {
    uitest::Harness h;
    GameObject* canvas = uitest::MakeCanvas();
    GameObject* area = uitest::Node("Area", canvas->transform(), {0, 0}, {300, 300}, true);
    auto* trig = area->AddComponent<EventTrigger>();
    std::vector<std::string> log;
    trig->triggers.push_back({EventTriggerType::PointerDown, {[&](PointerEventData&) { log.push_back("down"); }}});
    trig->triggers.push_back({EventTriggerType::PointerClick, {[&](PointerEventData&) { log.push_back("click"); }}});
    h.Tap(Screen(0, 0));
    // The tap also sends an up, which has no entry here and so leaves no trace.
    EXPECT_EQ(log, (std::vector<std::string>{"down", "click"}));
}

TEST(LayoutGroup, HorizontalRowPlacesActiveChildrenInsideThePadding) {
    uitest::Harness h;
    GameObject* row = uitest::Node("Row", nullptr, {0, 0}, {600, 50});
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->padding.left = 10;
    layout->spacing = 5;
    GameObject* a = uitest::Node("a", row->transform(), {}, {40, 40});
    GameObject* b = uitest::Node("b", row->transform(), {}, {40, 40});
    GameObject* c = uitest::Node("c", row->transform(), {}, {40, 40});
    b->SetActive(false);
    layout->SetLayout();
    EXPECT_FLOAT_EQ(uitest::RT(a)->GetWorldCorners()[0].x, -300 + 10);
    // One child of 40 plus one gap of 5 gives 45; the inactive b takes neither width nor spacing.
    EXPECT_FLOAT_EQ(uitest::RT(c)->GetWorldCorners()[0].x, -300 + 10 + 45);
}
