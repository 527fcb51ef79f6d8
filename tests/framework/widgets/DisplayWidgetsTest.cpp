/*
 * Runs small display widgets through simulated time and checks what a player would see: active
 * objects, texts, colours and positions. The tips tests share a fixture with a ready schedule
 * manager, while the others build their own harness or a whole UI scene. Objects are set up first,
 * then time is advanced by seconds or frames, and only then is the state read. Most waits are
 * chosen to fall just before and just after the moment a widget should change, so they fix its
 * timing from both sides.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "framework/widgets/FlyItemAnim.h"
#include "framework/widgets/SmallPanels.h"
#include "framework/widgets/TipsItem.h"
#include "tests/engine/ui/UIBuild.h"
#include "tests/framework/ui/UITestScene.h"

using P = UIPanelType;

namespace {
// The harness is a member, so it is constructed before SetUp creates the first game object. Each
// test gets a fresh fixture and with it a fresh harness and manager.
struct Tips : ::testing::Test {
    uitest::Harness h;
    ScheduleManager* schedule = nullptr;
    void SetUp() override {
        schedule = engine::GameObject::Create("ScheduleManager")->AddComponent<ScheduleManager>();
        // With no startup steps and the inited flag set by hand, the manager counts as ready
        // without any startup work being run.
        schedule->SetStartupSteps({});
        schedule->SetInitedForTest(true);
    }
    // The tip is returned on an inactive object, so its animator states and hide flag are in place
    // before it is first shown. The caller activates it when the timing should begin.
    TipsItem* Make(bool hideAnim) {
        engine::GameObject* go = engine::GameObject::Create("Tip");
        go->SetActive(false);
        auto* a = go->AddComponent<engine::StateAnimator>();
        a->states = {{"BubblePart_in", 0.2f}, {"BubblePart_out", 0.3f}};
        auto* tip = go->AddComponent<TipsItem>();
        tip->mIsHideAnim = hideAnim;
        return tip;
    }
};
}  // namespace

TEST_F(Tips, AutoHideAfterTheTimerWithOrWithoutTheHideAnimation) {
    struct Case {
        bool hideAnim;
        double stillShownAt, goneBy;
    };
    // The windows enclose a hide delay of 1.5 s. Without the animation the tip is gone between
    // 1.45 and 1.55 s; with it the 0.3 s out state comes on top, 1.5 + 0.3 = 1.8 s, which lies
    // between 1.7 and 1.95 s.
    for (Case c : {Case{true, 1.7, 1.95}, Case{false, 1.45, 1.55}}) {
        SCOPED_TRACE(c.hideAnim);
        TipsItem* tip = Make(c.hideAnim);
        tip->gameObject()->SetActive(true);
        const double start = engine::Time::time();
        h.Seconds(c.stillShownAt);
        EXPECT_TRUE(tip->gameObject()->activeSelf());
        // Both limits count from the activation, so the time already spent is subtracted; for the
        // animated case about 0.25 s is left to run. Using the measured time keeps frame rounding
        // in the first wait from shifting the second limit.
        h.Seconds(c.goneBy - (engine::Time::time() - start));
        EXPECT_FALSE(tip->gameObject()->activeSelf());
        engine::GameObject::Destroy(tip->gameObject());
        h.Frame();
    }
}

TEST_F(Tips, SwitchingAutoHideOnDoesNotStartTheTimerByItself) {
    TipsItem* tip = Make(false);
    // Auto-hide must be off before the activation, or showing the tip would start the timer and
    // the 3 s wait below would hide it. After ResetTimer, 1.6 s is just enough for the 1.5 s
    // delay.
    tip->SetAutoHide(false);
    tip->gameObject()->SetActive(true);
    tip->SetAutoHide(true);
    h.Seconds(3);
    EXPECT_TRUE(tip->gameObject()->activeSelf());
    tip->ResetTimer();
    h.Seconds(1.6);
    EXPECT_FALSE(tip->gameObject()->activeSelf());
}

TEST(FlyItemAnim, ChangesCountOneAfterAnotherToTheirSum) {
    uitest::Harness h;
    engine::GameObject* go = engine::GameObject::Create("txtCoin");
    auto* txt = go->AddComponent<engine::Text>();
    FlyItemAnim counter(go, ItemType::none);
    counter.SetText(10);
    txt->text = "10";
    // The changes queue up: 10 to 15 in the first half second, then 15 to 20 in the next. At 0.25
    // s only the first is running, so the number lies strictly between 10 and 15. The further 1 s
    // brings the total to 1.25 s, past the end of both.
    counter.ChangeAnim(5, 0.5f);
    counter.ChangeAnim(5, 0.5f);
    h.Seconds(0.25);
    const int midway = counter.shownNumber();
    EXPECT_GT(midway, 10);
    EXPECT_LT(midway, 15);
    h.Seconds(1);
    EXPECT_EQ(txt->text, "20");
    EXPECT_FALSE(counter.counting());
}

TEST(SmallPanels, WaitHidesThreeSecondsAfterTheLastShow) {
    uitest::Scene s;
    ASSERT_TRUE(s.initOk);
    s.ui().Show(P::Wait);
    s.h.Seconds(2);
    s.Panel(P::Wait)->Show();  // a second show while it shows restarts the count
    s.h.Seconds(2.5);
    // By now 4.5 s have passed since the first show but only 2.5 s since the second, so the panel
    // stays only if the count was restarted. One more second makes 3.5 s and passes the limit.
    EXPECT_TRUE(s.Active(P::Wait));
    s.h.Seconds(1);
    EXPECT_FALSE(s.Active(P::Wait));
}

TEST(SmallPanels, TheNoMoreMovesPanelOpensAndItsCloseButtonClosesIt) {
    uitest::Scene s;
    ASSERT_TRUE(s.initOk);
    engine::GameObject::Destroy(engine::GameObject::Find("LoadingUI"));  // the loading screen covers all
    s.ui().Show(P::NoMoreMove);
    s.h.Seconds(0.5);
    ASSERT_TRUE(s.Active(P::NoMoreMove));
    // Tap the close button where the player sees it.
    engine::Transform* ok = s.Panel(P::NoMoreMove)->transform()->Find("Content/Center/Box/btnClose");
    ASSERT_NE(ok, nullptr);
    // Corners 0 and 2 are diagonal opposites, so their average is the centre of the button.
    auto c = static_cast<engine::RectTransform*>(ok)->GetWorldCorners();
    engine::Vector3 screen = s.ui().UICamera()->WorldToScreenPoint({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2, 0});
    int clicks = 0;
    // A listener of the test's own tells a tap that missed the button from a click that failed to
    // close the panel.
    ok->gameObject()->GetComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    s.h.Tap({screen.x, screen.y});
    EXPECT_EQ(clicks, 1) << screen.x << "," << screen.y;
    s.h.Seconds(0.5);
    EXPECT_FALSE(s.Active(P::NoMoreMove));
}

#include "framework/widgets/DisplayWidgets.h"

TEST(DisplayWidgets, PathFlightTwinkleAndHalo) {
    uitest::Harness h;
    // A two-waypoint path flies straight from start to end.
    auto* path = engine::GameObject::Create("Path")->AddComponent<TweenPathItem>();
    path->paths = {{0, 0, 0}, {100, 0, 0}};
    path->tweenTimer = 1;
    engine::GameObject* prop = engine::GameObject::Create("Prop");
    bool arrived = false;
    h.Frame();
    // The stored path runs along x for 100 units, yet the flight must end at (200, 100), so the
    // path has to be fitted to the given end points. On that line y is half of x at every moment,
    // which lets the midway check hold without knowing how far the prop has come.
    path->SetMove(prop->transform(), {0, 0, 0}, {200, 100, 0}, [&] { arrived = true; });
    h.Seconds(0.5);
    const engine::Vector3 mid = prop->transform()->position();
    EXPECT_NEAR(mid.y, mid.x / 2, 1);  // on the straight line
    // The waits add up to 1.1 s, just over the flight time of 1 s. The end position is compared
    // exactly, so stopping merely near the target is not enough.
    h.Seconds(0.6);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(prop->transform()->position(), (engine::Vector3{200, 100, 0}));

    engine::GameObject* label = engine::GameObject::Create("Label");
    auto* txt = label->AddComponent<engine::Text>();
    // The text starts blue with no red at all, so a red value above 0.9 can only come from the
    // twinkle.
    txt->color = {0, 0, 1, 1};
    auto* tw = label->AddComponent<TextTwinkle>();
    tw->Init();
    tw->SetTwinkle();
    h.Seconds(0.5);
    EXPECT_GT(txt->color.r, 0.9f);
    tw->ClearTwinkle();
    // The colour is read after ClearTwinkle, so the check accepts whatever colour it leaves and
    // asks only that the red no longer changes.
    const engine::Color stopped = txt->color;
    h.Seconds(0.3);
    EXPECT_EQ(txt->color.r, stopped.r);

    engine::GameObject* halo = engine::GameObject::Create("Halo");
    auto* a = halo->AddComponent<engine::StateAnimator>();
    a->states = {{"SelectedHaloAnim", 0.5f}};
    auto* ai = halo->AddComponent<AnimInternal>();
    h.Seconds(1.4);
    EXPECT_NE(a->currentState(), "SelectedHaloAnim");
    h.Seconds(0.2);
    EXPECT_EQ(a->currentState(), "SelectedHaloAnim");
    // A small Timer shows that the count starts over when the state is played, instead of running
    // on past 1.4 s.
    EXPECT_LT(ai->Timer, 0.2f);
}
