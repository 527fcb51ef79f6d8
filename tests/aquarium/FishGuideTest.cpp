// The tour companion of a fish in a headless loop with a small tank: a tour started
// before the interface is ready ends at its first moving step, and a finished tour's
// fish may leave `guide` through any act with the tutorials told at once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "aquarium/BehaviorManager.h"
#include "aquarium/FishBase.h"
#include "aquarium/FishGuide.h"
#include "data/records/ClientManager.h"
#include "engine/render/Camera.h"
#include "framework/GameController.h"
#include "framework/helpers/HelperTime.h"
#include "framework/PoolManager.h"
#include "framework/ScheduleManager.h"
#include "framework/ui/UIManager.h"
#include "screens/GuideController.h"
#include "tests/data/DataTestSupport.h"
#include "tests/engine/ui/UITestHarness.h"

namespace {

// Each test drives the real singletons through the harness: game time moves on only when a test
// calls `Frames`, so checks made between two calls see the same frame.
class FishGuideTest : public ::testing::Test, public data_test::DataFixture {
protected:
    // A failed ASSERT here ends the set-up and gtest skips the test body, but `TearDown` still
    // runs, so it must cope with a half-built scene.
    void SetUp() override {
        harness = std::make_unique<uitest::Harness>();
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
        auto* schedule = engine::GameObject::Create("ScheduleManager")->AddComponent<ScheduleManager>();
        // With no startup steps and the inited flag set by hand, no startup sequence has to play
        // out before the tests.
        schedule->SetStartupSteps({});
        schedule->SetInitedForTest(true);
        (void)PoolManager::Instance().Init();
        UIManager::Instance().onlyHomeUI = true;
        (void)GuideController::Instance();
        harness->Frames(2);
    }
    void TearDown() override {
        // The flag is static and outlives the harness, so a test that set it to true would
        // otherwise pass it on to the next one.
        UIManager::isInit = false;
        harness.reset();
    }
    // The uid is derived from the id (1 gives "180000001"), so two fish with the same id in one
    // test would share one record. The feeding time is set to now, which leaves no hunger time to
    // catch up on.
    FishBase* Fish(int id) {
        const std::string uid = "18000000" + std::to_string(id);
        FishData data(uid, id, uid);
        data.eatTime = std::to_string(Helper::GetTimeStamp());
        ClientManager::Instance().mFishDataDict.Set(uid, data);
        FishInfo info;
        info.id = id;
        return FishBase::CreateInstance(info, data);
    }
    // The condition is tested before each frame and once more at the end, so one that already
    // holds costs no frame. It may run several times and must have no side effects.
    bool Until(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) harness->Frames(1);
        return done();
    }
    std::unique_ptr<uitest::Harness> harness;
};

TEST_F(FishGuideTest, ATourStartedBeforeTheInterfaceIsReadyEndsAtItsFirstMovingStep) {
    UIManager::isInit = false;
    FishBase* fish = Fish(1);
    harness->Frames(2);
    fish->fishGuide()->SetLeaderBoardGuide();
    EXPECT_EQ(fish->State(), eFishState::guide);
    EXPECT_EQ(GuideController::Instance().guideFishID, fish->fishUid());
    // The approach waits 0.1 s, builds its path, and the first step gives up.
    ASSERT_TRUE(Until([&] { return fish->State() != eFishState::guide; }, 30));
    EXPECT_EQ(fish->State(), eFishState::wander);
    EXPECT_FALSE(fish->fishGuide()->mStartGuide);
    // An index of zero or less shows that the step gave up without advancing along the path.
    EXPECT_LE(fish->fishGuide()->targetPosIndex, 0);
    EXPECT_TRUE(GuideController::Instance().guideFishID.empty());
}

TEST_F(FishGuideTest, ATourOnAReadyInterfaceTakesOnePointAStepAndEndsAtItsTarget) {
    UIManager::isInit = true;
    FishBase* fish = Fish(1);
    harness->Frames(2);
    FishGuide* guide = fish->fishGuide();
    guide->SetCheckSceneGuide();
    // The path exists only after the approach's wait, so the index is read once moving has begun.
    ASSERT_TRUE(Until([&] { return guide->mStartGuide; }, 30));
    const int at = guide->targetPosIndex;
    harness->Frames(10);
    EXPECT_GT(guide->targetPosIndex, at);
    // From index 2, for example, ten frames must end between 3 and 12.
    EXPECT_LE(guide->targetPosIndex, at + 10);  // never more than one point a step
    ASSERT_TRUE(Until([&] { return !guide->mStartGuide; }, 200));
    EXPECT_EQ(guide->targetPosIndex, FishGuide::kCubicPoints);
    // Only x and z are compared; the height is left unchecked.
    const engine::Vector3 p = fish->trans()->position(), t = guide->targetSceneBtnPos;
    EXPECT_FLOAT_EQ(p.x, t.x);
    EXPECT_FLOAT_EQ(p.z, t.z);
    // `mStartGuide` covers just the moving part, so it is false here while the state stays
    // `guide`.
    EXPECT_EQ(fish->State(), eFishState::guide);  // it waits by its button
}

}  // namespace
