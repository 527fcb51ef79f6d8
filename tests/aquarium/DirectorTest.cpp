// The fish-event director, the food portions and the background's fit, in a headless
// loop with a small tank: the event codes and what they leave behind (the food list,
// the pool, the area check, the in-deal swimming), the random-interval timer and the
// fish choosers, the eating held back while a pop-up waits, and the rest scale.
#include <gtest/gtest.h>

#include <memory>

#include "aquarium/BGCamera.h"
#include "aquarium/BehaviorManager.h"
#include "aquarium/FishEatFlag.h"
#include "aquarium/FishBase.h"
#include "aquarium/FishFoodBase.h"
#include "data/CommonDefine.h"
#include "data/records/ClientManager.h"
#include "effects/HelperPopWnd.h"
#include "engine/render/Camera.h"
#include "framework/GameController.h"
#include "framework/helpers/HelperTime.h"
#include "framework/PoolManager.h"
#include "framework/ScheduleManager.h"
#include "framework/ui/UIManager.h"
#include "tests/data/DataTestSupport.h"
#include "tests/engine/ui/UITestHarness.h"

namespace {

using engine::Vector3;

// Fixture for the director tests. googletest builds a new one for each test, so the members start
// fresh, but the director, pool and pop-up list are reached through static access and have to be
// put right in SetUp and TearDown.
class Director : public ::testing::Test, public data_test::DataFixture {
protected:
    void SetUp() override {
        harness = std::make_unique<uitest::Harness>();
        // A failed ASSERT here returns from SetUp only; googletest then skips the test body but
        // still runs TearDown, which therefore has to cope with a half-built scene.
        ASSERT_TRUE(LoadConfig());
        ASSERT_TRUE(ClientManager::Instance().Init());
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetLocalPosition({0, 0, -10});
        GameController& gc = GameController::Instance();
        gc.mainCamera = cam->AddComponent<engine::Camera>();
        gc.mConfinePos = {3, 5.77f};
        gc.mSceneState = eSceneState::main;
        gc.fishPart = engine::GameObject::Create("FishPart");
        gc.architecturePart = engine::GameObject::Create("ArchitecturePart");
        gc.HungerBarPart = engine::GameObject::Create("HungerBarPart");
        schedule = engine::GameObject::Create("ScheduleManager")->AddComponent<ScheduleManager>();
        schedule->SetStartupSteps({});
        schedule->SetInitedForTest(true);
        (void)PoolManager::Instance().Init();
        UIManager::Instance().onlyHomeUI = true;
        // Hooks are static, so a test starts from empty ones and installs just those it counts.
        BehaviorManager::hooks = {};
        // The first frames run only after the camera, part roots, scheduler and pool are in place,
        // so components made above get their first updates in a complete scene.
        harness->Frames(2);
    }
    // The hooks set by tests capture locals of the test body by reference. Those locals are gone
    // by now, so the hooks are dropped before the harness is torn down.
    void TearDown() override {
        Helper::PopWndList.clear();
        BehaviorManager::hooks = {};
        harness.reset();
    }
    // Makes a fish with its own record. The record goes into the client's dictionary under the
    // same uid before the instance is created, and each call gets a new uid: 1800000001 for the
    // first fish of a test, then 1800000002.
    FishBase* Fish(int id, int hunger) {
        ClientManager& client = ClientManager::Instance();
        const std::string uid = std::to_string(1800000000 + ++made);
        FishData data(uid, id, uid);
        data.hunger = hunger;
        // The last meal is stamped as now, so the hunger passed in is not paired with an old meal
        // time.
        data.eatTime = std::to_string(Helper::GetTimeStamp());
        client.mFishDataDict.Set(uid, data);
        FishInfo info;
        info.id = id;
        return FishBase::CreateInstance(info, data);
    }
    // The trailing underscore keeps the accessor apart from the fixture class, whose name it would
    // otherwise take.
    static BehaviorManager& Director_() { return BehaviorManager::Instance(); }
    std::unique_ptr<uitest::Harness> harness;
    ScheduleManager* schedule = nullptr;
    int made = 0;
};

TEST_F(Director, CodesAreIgnoredWithoutFishAndADealStartReleasesEveryPortionBackToThePool) {
    int stops = 0;
    BehaviorManager::hooks.stopGamingMove = [&] { ++stops; };
    Director_().SetState(BehaviorManager::State::eatFood, {});
    // With fish present the argument 0 raises the stop count, as the end of this test shows, so a
    // count of 0 here means the code was dropped.
    Director_().SetState(BehaviorManager::State::exitCenter, {0});
    EXPECT_TRUE(Director_().mFishFoodBases.empty()) << "no fish: no food";
    EXPECT_EQ(stops, 0);

    FishBase* a = Fish(1, 1);
    FishBase* b = Fish(3, 1);
    harness->Seconds(1);
    Director_().SetState(BehaviorManager::State::eatFood, {});
    Director_().SetState(BehaviorManager::State::eatFood, {});
    ASSERT_EQ(Director_().mFishFoodBases.size(), 2u);
    // A copy of the list, because the release below empties the director's own one while the
    // portions themselves must still be inspected.
    const std::vector<FishFoodBase*> dropped = Director_().mFishFoodBases;
    harness->Seconds(0.8);
    EXPECT_EQ(a->State(), eFishState::eat);

    // A deal starts: the fish leave, both portions go, the in-deal swimming stays.
    Director_().SetState(BehaviorManager::State::exitCenter, {1});
    EXPECT_TRUE(Director_().mFishFoodBases.empty());
    EXPECT_EQ(a->State(), eFishState::exit);
    EXPECT_EQ(b->State(), eFishState::exit);
    EXPECT_EQ(stops, 0);
    for (FishFoodBase* food : dropped) {
        EXPECT_FALSE(food->IsInWater());
        EXPECT_FALSE(food->isDestroyed()) << "a released portion waits in the pool";
        EXPECT_FALSE(food->go()->activeSelf());
        EXPECT_TRUE(food->Pellets().empty()) << "its pellets went with the release";
    }
    // The next drop reuses a pooled portion instead of leaving another one behind.
    Director_().SetState(BehaviorManager::State::enterCenter, {});
    Director_().SetState(BehaviorManager::State::eatFood, {});
    ASSERT_EQ(Director_().mFishFoodBases.size(), 1u);
    // Either portion will do: the order in which the pool hands objects back is not part of the
    // check.
    EXPECT_TRUE(Director_().mFishFoodBases[0] == dropped[0] || Director_().mFishFoodBases[0] == dropped[1]);
    EXPECT_TRUE(Director_().mFishFoodBases[0]->go()->activeSelf());
    // The win and giving up end the in-deal swimming; a code without its argument does nothing.
    Director_().SetState(BehaviorManager::State::exitCenter, {});
    // The portion just dropped is still listed, so the code without an argument released nothing.
    EXPECT_EQ(Director_().mFishFoodBases.size(), 1u);
    Director_().SetState(BehaviorManager::State::exitCenter, {0});
    EXPECT_EQ(stops, 1);
}

TEST_F(Director, EachEnterCenterRestartsTheTwoSecondAreaCheck) {
    int checks = 0;
    BehaviorManager::hooks.checkArea = [&](float) { ++checks; };
    Fish(1, 1);
    Director_().SetState(BehaviorManager::State::enterCenter, {});
    harness->Seconds(1);
    Director_().SetState(BehaviorManager::State::enterCenter, {});
    // At 2.5 s in all, the first count would have ended at 2 s, but the second has run only 1.5 s.
    // The further 0.6 s brings it to 2.1 s, just past its end.
    harness->Seconds(1.5);
    EXPECT_EQ(checks, 0) << "the first count was restarted";
    harness->Seconds(0.6);
    EXPECT_EQ(checks, 1);
    Director_().SetState(BehaviorManager::State::exitCenter, {1});
    harness->Seconds(4);
    EXPECT_EQ(checks, 1) << "the check stops when the fish leave";
}

TEST_F(Director, TheRandomIntervalTimerAndTheChoosers) {
    float time = 0, standard = 0;
    int fired = 0;
    // A standard of 0 means no interval has been drawn yet. The call draws one between half the
    // maximum and the maximum, here 15 to 30, and adds the 0.5 step to the time.
    BehaviorManager::DailyBehaviorTimer(0.5f, 30, time, standard, [&] { ++fired; });
    EXPECT_GE(standard, 15);
    EXPECT_LE(standard, 30);
    EXPECT_EQ(time, 0.5f);
    // Puts the time exactly on the limit: reaching it is enough to fire, and a new interval is
    // drawn in the same call.
    time = standard;
    BehaviorManager::DailyBehaviorTimer(0.5f, 30, time, standard, [&] { ++fired; });
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(time, 0) << "the step that fires adds nothing";
    EXPECT_GE(standard, 15);

    EXPECT_EQ(BehaviorManager::RandomSort(std::vector<int>{7}), std::vector<int>{7});
    // Repeated because the order is random: with two entries the result must be the swapped pair
    // on each try, never the input order.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(BehaviorManager::RandomSort(std::vector<int>{1, 2}), (std::vector<int>{2, 1}));

    EXPECT_EQ(Director_().ChooseFishToTalkWithUser(), nullptr);
    FishBase* wander = Fish(3, 1);
    FishBase* enter = Fish(9, 1);
    FishBase* sleeping = Fish(1, 1);
    // States are set directly so that the choice depends on known values. The fish at z 0 is in
    // the behavior state and is passed over, and the one at z 1 is taken rather than the one at z
    // 3, so depth alone does not decide.
    wander->SetStateDirect(eFishState::wander);
    wander->trans()->SetPosition({0, 0, 3});
    enter->SetStateDirect(eFishState::enter);
    enter->trans()->SetPosition({0, 0, 1});
    sleeping->SetStateDirect(eFishState::behavior);
    sleeping->trans()->SetPosition({0, 0, 0});
    EXPECT_EQ(Director_().ChooseFishToTalkWithUser(), enter);
    EXPECT_EQ(Director_().ChooseFishInWander(), wander);
    EXPECT_EQ(Director_().IsExistFish1(), sleeping);
}

TEST_F(Director, TheIdleMoodTimerRunsOnThePhysicsStepOnlyWhileThereAreFish) {
    harness->Seconds(1);
    EXPECT_EQ(Director_()._sleepOrThinkStandard, 0) << "no fish: nothing drawn";
    EXPECT_EQ(Director_()._sleepOrThinkTimer, 0);
    Fish(1, 1);
    harness->Seconds(2);
    EXPECT_GE(Director_()._sleepOrThinkStandard, 15);
    EXPECT_LE(Director_()._sleepOrThinkStandard, 30);
    // The drawn limit is at least 15, so the timer cannot have fired and restarted within these 2
    // s; the tolerance allows for whole steps.
    EXPECT_NEAR(Director_()._sleepOrThinkTimer, 2, 0.1f);
}

TEST_F(Director, NoFishEatsWhileAPopUpWaitsAndAFullFishIgnoresTheDrop) {
    const int max = CommonDefine::maxHungerValue();
    FishBase* hungry = Fish(3, 0);
    FishBase* full = Fish(9, max);
    harness->Seconds(1);
    // The list is shared by the whole program, so TearDown clears it too in case an assertion ends
    // the test early.
    Helper::PopWndList.push_back({UIPanelType::Empty, nullptr, 1});
    Director_().SetState(BehaviorManager::State::eatFood, {});
    // Much longer than the 0.8 s after which a fish was already eating in the first test, so the
    // unchanged hunger comes from the pop-up and not from a short wait.
    harness->Seconds(3);
    EXPECT_EQ(hungry->GetFishData().hunger, 0) << "a pop-up is waiting";
    EXPECT_FALSE(hungry->HungerBar()->activeSelf());
    EXPECT_FALSE(full->eatFlag()->isOnFeed);
    EXPECT_NE(full->State(), eFishState::eat);

    // Once the pop-up has gone, the next drop is eaten.
    Helper::PopWndList.clear();
    Director_().SetState(BehaviorManager::State::eatFood, {});
    harness->Seconds(4);
    EXPECT_GT(hungry->GetFishData().hunger, 0);
    EXPECT_EQ(full->GetFishData().hunger, max);
    // The bar: the fill's width for the fullness and its colour by hunger.
    EXPECT_FLOAT_EQ(FishEatFlag::BarWidth(1, max), 200.0f / max);
    // The names are compared letter by letter, so the triple l in the middle one has to stay as it
    // is.
    EXPECT_STREQ(FishEatFlag::BarSprite(0), "bar_redh35");
    EXPECT_STREQ(FishEatFlag::BarSprite(1), "bar_yelllowh35");
    EXPECT_STREQ(FishEatFlag::BarSprite(2), "bar_greenh35");
}

TEST(FishFood, TheDropPointRisesOnlyBetweenHalfAndOne) {
    // Both ends, 0.5 and 1.0, keep the lower height, and -0.8 shows that the sign counts, not just
    // the size.
    for (auto [x, y] : {std::pair{0.7f, 2.6f}, {0.5f, 2.3f}, {1.0f, 2.3f}, {-0.8f, 2.3f}}) {
        const Vector3 p = FishFoodBase::DropPoint(x);
        EXPECT_EQ(p, (Vector3{x, y, -3.3f})) << x;
    }
}

TEST(BGCameraFit, TheRestScaleWidensOnlyScreensWiderThanTheTankArt) {
    EXPECT_EQ(BGCamera::RestScale({1, 1, 1}, 1080, 1920), (Vector3{1, 1, 1}));
    // The incoming x and y of 2 are replaced rather than multiplied, while z passes through.
    EXPECT_EQ(BGCamera::RestScale({2, 2, 0.5f}, 1080, 1920), (Vector3{1, 1, 0.5f})) << "a tall screen rests at 1";
    const Vector3 wide = BGCamera::RestScale({1, 1, 0.7f}, 1080, 1800);
    // 1080 * 1.7716264 / 1800 is about 1.063, above 1, so x and y both grow to it. With a height
    // of 1920 the same sum gives about 0.997, and the scale rests at 1.
    EXPECT_NEAR(wide.x, 1080 * 1.7716264f / 1800, 1e-5f);
    EXPECT_NEAR(wide.y, 1.063f, 1e-3f);
    EXPECT_EQ(wide.z, 0.7f);
}

}  // namespace
