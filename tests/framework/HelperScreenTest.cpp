#include <gtest/gtest.h>

#include "engine/ui/StateAnimator.h"
#include "framework/HelperScreen.h"
#include "tests/framework/ui/UITestScene.h"

TEST(HelperScreen, ShapeTestsAndFactors) {
    struct Case {
        int w, h;
        bool widthFit, fringeFit;
        float widthFitPer, fringeFitPer;
    };
    const Case cases[] = {
        {1080, 1920, false, false, 0, 1},
        {1080, 2160, false, true, -0.125f, 2 / 1.7777778f},
        {1440, 1920, true, false, 0.25f, (1920.0f / 1440) / 1.7777778f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        uitest::Harness h(c.w, c.h);
        EXPECT_EQ(Helper::IsWidthFit(), c.widthFit);
        EXPECT_EQ(Helper::IsFringeFit(), c.fringeFit);
        EXPECT_NEAR(Helper::GetWidthFitPer(), c.widthFitPer, 1e-6);
        EXPECT_NEAR(Helper::GetFringeFitPer(), c.fringeFitPer, 1e-6);
        // The scaler fits wide screens by height, narrow ones by width.
        CanvasScalerEx scaler;
        scaler.ComputeScale({static_cast<float>(c.w), static_cast<float>(c.h)});
        EXPECT_EQ(scaler.matchWidthOrHeight, c.widthFit ? 1.0f : 0.0f);
    }
}

TEST(HelperScreen, TankAndScreenConversions) {
    uitest::Scene s(uitest::SceneOptions{.initPanels = false});
    const float W = 1080, H = 1920;
    // The point straight ahead of the tank camera is the design-space centre; the
    // bottom-left corner of the view is (-720, -(1440 H / W) / 2).
    EXPECT_NEAR(Helper::GetScreenPosBy3DPos({0, 0, 0}).x, 0, 1e-3);
    EXPECT_NEAR(Helper::GetScreenPosBy3DPos({0, 0, 0}).y, 0, 1e-3);
    engine::Camera* tank = GameController::Instance().mainCamera.Get();
    engine::Vector3 corner = tank->ScreenToWorldPoint({0, 0, 10});
    EXPECT_NEAR(Helper::GetScreenPosBy3DPos(corner).x, -720, 1e-2);
    EXPECT_NEAR(Helper::GetScreenPosBy3DPos(corner).y, -(1440 * H / W) / 2, 1e-2);
    // Ratios round-trip to the screen point.
    engine::Vector3 p{1.5f, -2, 4};
    engine::Vector3 sp = tank->WorldToScreenPoint(p);
    engine::Vector2 back = Helper::ScreenRatioToScreenPoint(Helper::WorldPosToScreenPointRatio(p));
    EXPECT_NEAR(back.x, sp.x, 1e-2);
    EXPECT_NEAR(back.y, sp.y, 1e-2);
    // The side of the screen: exactly the middle counts as left.
    engine::Vector3 middle = tank->ScreenToWorldPoint({W / 2, 300, 10});
    EXPECT_EQ(Helper::Check3DPosLocateScreenDir(middle), -1);
    EXPECT_EQ(Helper::Check3DPosLocateScreenDir(tank->ScreenToWorldPoint({W / 2 + 2, 300, 10})), 1);
    // A screen ratio of the top edge's centre lands at the upper tank half's depth.
    engine::Vector3 top = Helper::Get3DPosByScreenRatio({0, 1});
    EXPECT_NEAR(top.z, 10 * 0.5f, 1e-4);
    EXPECT_NEAR(top.y, GameController::Instance().ConfinePos().y * 1.5f, 1e-4);
}

TEST(HelperScreen, ColoursTextsAndLists) {
    EXPECT_EQ(Helper::ColorToHex({1, 1, 1, 1}), "FFFFFFFF");
    EXPECT_EQ(Helper::ColorToHex({0.5f, 0, 1, 0.5f}), "8000FF80");  // 127.5 rounds to even: 128
    engine::Color red = Helper::HexToColor("#FF000080");
    EXPECT_EQ(red, (engine::Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(Helper::HexToColor("0x00FF00"), (engine::Color{0, 1, 0, 1}));
    engine::LogCapture capture;
    EXPECT_EQ(Helper::HexToColor("12"), (engine::Color{0, 0, 0, 1}));
    EXPECT_TRUE(capture.Contains("HexToColor"));
    EXPECT_EQ(Helper::Reverse("abc"), "cba");
    EXPECT_FALSE(Helper::IsRepeat({"a", "b"}));
    EXPECT_TRUE(Helper::IsRepeat({"a", "b", "a"}));
    EXPECT_TRUE(capture.Contains("重复： a"));
}

TEST(HelperScreen, AnimatorDoCompletementWaitsForTheStateOrGivesUp) {
    uitest::Harness h;
    engine::GameObject* go = engine::GameObject::Create("Anim");
    auto* a = go->AddComponent<engine::StateAnimator>();
    a->states = {{"Idle", 0}, {"Out", 1}};
    int calls = 0;
    // A state that never starts: the action runs anyway after 59 readings (about a second).
    Helper::AnimatorDoCompletement(a, "Out", [&] { ++calls; });
    h.Frames(57);
    EXPECT_EQ(calls, 0);
    h.Frames(3);
    EXPECT_EQ(calls, 1);
    // A state already half played: the action runs when it reaches its end.
    a->Play("Out");
    h.Seconds(0.5);
    Helper::AnimatorDoCompletement(a, "Out", [&] { ++calls; });
    h.Seconds(0.45);
    EXPECT_EQ(calls, 1);
    h.Seconds(0.1);
    EXPECT_EQ(calls, 2);
    // An empty name never calls.
    Helper::AnimatorDoCompletement(a, "", [&] { ++calls; });
    h.Seconds(2);
    EXPECT_EQ(calls, 2);
}
