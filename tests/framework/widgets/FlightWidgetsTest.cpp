// The coin-burst bench started by a tap on its button, the two motion helpers,
// and the mask animation writing its material vector.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/random/Random.h"
#include "engine/render/RenderModel.h"
#include "framework/widgets/FlyItemController.h"
#include "framework/widgets/MaskEffects.h"
#include "framework/widgets/MotionFlags.h"
#include "tests/engine/ui/UIBuild.h"
#include "tests/engine/ui/UITestHarness.h"

using namespace engine;

TEST(FlyItemController, AStartTapBurstsCoinsThatLandSpreadOnTheTargetAndVanish) {
    uitest::Harness h;
    Random::InitState(7);
    GameObject* canvas = uitest::MakeCanvas();
    GameObject* source = uitest::Node("CoinSource", canvas->transform(), {0, -600}, {10, 10});
    GameObject* end = uitest::Node("CoinEnd", canvas->transform(), {0, 700}, {400, 120});
    GameObject* start = uitest::Node("StartButton", canvas->transform(), {300, -800}, {200, 100}, true);
    auto* bench = canvas->AddComponent<FlyItemController>();
    bench->CoinSource = source->transform();
    bench->CoinEnd = end->transform();
    bench->CoinEndRect = uitest::RT(end);
    bench->StartButton = start->AddComponent<Button>();
    h.Frame();
    h.Tap(uitest::Screen(300, -800));
    h.Frame();
    ASSERT_EQ(bench->CoinsAlive(), 50);
    for (Transform* c : source->transform()->children())
        EXPECT_LE(Vector3::Distance(c->localPosition(), {}), bench->Radius + 1e-3f);
    // Landing points drawn afterwards keep to the spread rules.
    h.Seconds(0.2);
    EXPECT_LE(bench->_extremeYPoint, 50 / 3);
    EXPECT_LE(bench->_extremeXPoint, 50 / 3);
    for (int i = 0; i < 40; ++i) {
        Vector3 p = bench->EndPoint({static_cast<float>(i * 10 - 200), -600, 0});
        EXPECT_LE(std::fabs(p.y - 700), 39.0f);
        EXPECT_GE(p.x, -200 + 70.0f);  // inside the edges, or near the centre
        EXPECT_LE(p.x, 200 - 100.0f);
    }
    EXPECT_LE(bench->_extremeYPoint, 50 / 3);
    // Every flight (at most 1.35 s) and its fade end with the coin gone.
    h.Seconds(1.5);
    EXPECT_EQ(bench->CoinsAlive(), 0);
}

TEST(UIMoveFlag, SpeedsUpCruisesAndCallsBackOnceNearTheTarget) {
    uitest::Harness h;
    GameObject* go = GameObject::Create("Flag");
    auto* flag = go->AddComponent<UIMoveFlag>();
    int arrived = 0;
    flag->MoveTo({0, 600, 0}, 1.0f, [&] { ++arrived; });
    // The trapezoid: peak = 600 / 0.7 s; half the peak halfway through the speeding up.
    EXPECT_NEAR(flag->SpeedAt(0.15f), 600 / 0.7f / 2, 1e-2f);
    EXPECT_NEAR(flag->SpeedAt(0.5f), 600 / 0.7f, 1e-2f);
    h.Seconds(0.8);
    EXPECT_EQ(arrived, 0);
    EXPECT_GT(go->transform()->position().y, 400);
    h.Seconds(0.4);
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(go->transform()->position().y, 600, 10);
    EXPECT_FALSE(flag->moving());
    h.Seconds(0.2);
    EXPECT_EQ(arrived, 1);
}

TEST(UIRotateFlag, TurnsToPointAtTheTargetAndSnapsAtTheEnd) {
    uitest::Harness h;
    GameObject* go = GameObject::Create("Flag");
    GameObject* target = GameObject::Create("Target");
    target->transform()->SetPosition({-300, 0, 0});  // to the left: up turns 90 degrees
    auto* flag = go->AddComponent<UIRotateFlag>();
    bool done = false;
    flag->RotateTo(target->transform(), [&] { done = true; });
    h.Frame();
    const float first = UIRotateFlag::Angle(go->transform()->rotation(), Quaternion::Euler(0, 0, 90));
    EXPECT_GT(first, 80);  // a small first step: the rate starts at 1
    h.Frames(30);
    ASSERT_TRUE(done);
    EXPECT_FALSE(flag->rotating());
    const Vector3 up = go->transform()->TransformDirection({0, 1, 0});
    EXPECT_NEAR(up.x, -1, 1e-4f);
    EXPECT_NEAR(up.y, 0, 1e-4f);
}

TEST(UIMaskAnimation, WritesItsScaleOffsetIntoItsGraphicsMaterialEachFrame) {
    uitest::Harness h;
    GameObject* canvas = uitest::MakeCanvas();
    GameObject* tag = uitest::Node("NewTag", canvas->transform(), {0, 0}, {100, 50}, true);
    auto* effect = tag->AddComponent<NewTagEffect>();
    auto* anim = tag->AddComponent<UIMaskAnimation>();
    ASSERT_NE(effect->mMat, nullptr);
    anim->ScaleOffset = {1, 1, -0.5f, 0};
    h.Frame();
    EXPECT_EQ(effect->mMat->GetVector("_ScaleOffset"), (Vector4{1, 1, -0.5f, 0}));
    anim->ScaleOffset.z = 0.25f;
    h.Frame();
    RenderList list;
    RenderModel::Build(list);
    ASSERT_EQ(list.ui.size(), 1u);
    EXPECT_EQ(list.ui[0].shader, "UI/ShineMask");
    ASSERT_EQ(list.ui[0].shaderParams.size(), 1u);
    EXPECT_EQ(list.ui[0].shaderParams[0].second, (Vector4{1, 1, 0.25f, 0}));
    // A copy of the tag animates a material of its own.
    GameObject* copy = GameObject::Instantiate(tag);
    copy->GetComponent<UIMaskAnimation>()->ScaleOffset = {2, 2, 0, 0};
    h.Frame();
    EXPECT_EQ(effect->mMat->GetVector("_ScaleOffset"), (Vector4{1, 1, 0.25f, 0}));
}
