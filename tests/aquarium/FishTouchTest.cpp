// Taps in a small tank. A fish counts taps only in `wander` and `enter` and while no
// reaction runs, lets every tenth counted tap go and reports each reaction once; a
// speed burst's turn rate follows its own time (the same at every frame rate) and
// never goes below zero. A touch on a decoration ripples the water.
#include <gtest/gtest.h>

#include <cmath>

#include "aquarium/ArchitectureBase.h"
#include "aquarium/FishBase.h"
#include "effects/AddRipper.h"
#include "engine/ui/EventTrigger.h"
#include "framework/ui/UIManager.h"
#include "data/records/ClientManager.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "framework/GameController.h"
#include "framework/ScheduleManager.h"
#include "screens/GuideManager.h"
#include "tests/data/DataTestSupport.h"
#include "tests/support/AnalyticsRecorder.h"

namespace {

class FishTouch : public ::testing::Test, public data_test::DataFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadConfig());
        ASSERT_TRUE(ClientManager::Instance().Init());
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetLocalPosition({0, 0, -10});
        GameController& gc = GameController::Instance();
        gc.mainCamera = cam->AddComponent<engine::Camera>();
        gc.mConfinePos = {3, 5.77f};
        gc.fishPart = engine::GameObject::Create("FishPart");
        gc.HungerBarPart = engine::GameObject::Create("HungerBarPart");
        schedule = engine::GameObject::Create("ScheduleManager")->AddComponent<ScheduleManager>();
        schedule->SetInitedForTest(true);
        engine::Random::InitState(5);
    }
    void TearDown() override {
        engine::TweenManager::KillAll();
        engine::World::Get().Clear();
    }
    FishBase* Fish(int id) {
        const std::string uid = "17000000" + std::to_string(id);
        FishData data(uid, id, uid);
        data.eatTime = "0";
        ClientManager::Instance().mFishDataDict.Set(uid, data);
        FishInfo info;
        info.id = id;
        FishBase* fish = FishBase::CreateInstance(info, data);
        fish->SetState(eFishState::wander);
        return fish;
    }
    // Frame time for the fish's tick and the tweens, in frames of 1/fps s.
    void Run(float seconds, int fps = 60) {
        for (float t = 0; t < seconds; t += 1.0f / fps) {
            schedule->Step(1.0f / fps);
            engine::TweenManager::Update(1.0f / fps, 1.0f / fps);
        }
    }
    int Taps() const { return static_cast<int>(recorder.Names(AnalyticsChannel::Main, "event").size()); }
    static void Tap(FishBase* fish) {
        engine::PointerEventData e;
        fish->fishTouchFlag().OnTouch(e);
    }

    ScheduleManager* schedule = nullptr;
    testsupport::AnalyticsRecorder recorder;
};

TEST_F(FishTouch, OnlyAFreeWanderingOrEnteringFishCountsTapsAndTheTenthIsLetGo) {
    FishBase* fish = Fish(2);
    FishTouchFlag& touch = fish->fishTouchFlag();
    ASSERT_TRUE(touch.mEventTrigger) << "the model takes pointer events";
    for (eFishState busy :
         {eFishState::exit, eFishState::behavior, eFishState::eat, eFishState::guide, eFishState::createFish}) {
        SCOPED_TRACE(EnumName(busy));
        fish->SetStateDirect(busy);
        Tap(fish);
        EXPECT_EQ(touch.mTouchFishNum, 0);
    }
    fish->SetStateDirect(eFishState::wander);
    EXPECT_EQ(Taps(), 0);

    for (int n = 1; n <= 11; ++n) {
        SCOPED_TRACE(n);
        fish->SetStateDirect(n % 2 ? eFishState::wander : eFishState::enter);
        ASSERT_TRUE(touch.mIsCanTouch);
        Tap(fish);
        // A tap during a reaction neither reacts nor counts.
        if (!touch.mIsCanTouch) {
            const int counted = touch.mTouchFishNum;
            Tap(fish);
            EXPECT_EQ(touch.mTouchFishNum, counted);
        }
        EXPECT_EQ(Taps(), n < 10 ? n : n - 1) << "the tenth tap is let go";
        Run(2);
    }
    for (const auto& r : recorder.Of(AnalyticsChannel::Main, "event")) {
        EXPECT_EQ(r.name, "fish_tap");
        EXPECT_EQ(r.properties["fish_id"], "2");
        const std::string action = r.properties["fish_action"];
        EXPECT_TRUE(action == "0" || action == "1" || action == "2") << action;
    }
}

TEST_F(FishTouch, AGrowthScalesTheFishUpAndBackAndIsNotRestartedWhileItRuns) {
    FishBase* fish = Fish(4);
    FishTouchFlag& touch = fish->fishTouchFlag();
    touch.Growth();
    EXPECT_FALSE(touch.mIsCanTouch);
    Run(1.5f);
    EXPECT_NEAR(fish->MiddleTrans()->localScale().x, 1.5f, 1e-4f);
    touch.Growth();  // while it runs: nothing
    Run(1.4f);
    EXPECT_NEAR(fish->MiddleTrans()->localScale().x, 1.5f, 1e-4f) << "held until 3 s after the start";
    Run(1.2f);
    EXPECT_NEAR(fish->MiddleTrans()->localScale().x, 1.0f, 1e-4f);
    EXPECT_TRUE(touch.mIsCanTouch);
    EXPECT_FALSE(touch.mTween);

    touch.Roll();
    EXPECT_TRUE(touch.mTween);
    Run(1.1f);
    EXPECT_FALSE(touch.mTween);
    EXPECT_TRUE(touch.mIsCanTouch);
}

TEST_F(FishTouch, ABurstsTurnRateFollowsItsOwnTimeAtEveryFrameRateAndStaysAtZeroOrMore) {
    int retargeted = 0;
    for (float startRate : {2.5f, 10.0f, 40.0f}) {
        for (int fps : {15, 30, 60, 144}) {
            SCOPED_TRACE(testing::Message() << "rate " << startRate << " at " << fps << " fps");
            FishBase* fish = Fish(3);
            FishTouchFlag& touch = fish->fishTouchFlag();
            fish->rotateFlag().SetRotateSpeed(startRate);
            touch.SpeedBurst();
            // A burst that drew a new swim target starts from that swim's turn rate; the
            // burst's changes are made to the rate the swim turns at.
            const float base = fish->rotateFlag().rotateSpeed();
            if (base != startRate) ++retargeted;
            float lowest = base, highest = base;
            // Only the burst's tweens run, so the rate is the burst's own:
            // +6 over the 0.1 s rise, -30 over the 0.5 s fall, held at 0.
            for (int i = 0; i < fps * 2; ++i) {
                engine::TweenManager::Update(1.0f / fps, 1.0f / fps);
                lowest = std::min(lowest, fish->rotateFlag().rotateSpeed());
                highest = std::max(highest, fish->rotateFlag().rotateSpeed());
            }
            EXPECT_GE(lowest, 0);
            EXPECT_NEAR(highest, base + 6, 1e-3f);
            EXPECT_NEAR(fish->rotateFlag().rotateSpeed(), std::max(0.0f, base - 24), 1e-3f);
            EXPECT_NEAR(fish->speedFlag().CurSpeed(), 1, 1e-4f);
            EXPECT_TRUE(touch.mIsCanTouch);
            fish->OnDestroy();
        }
    }
    // Both kinds of burst ran: with and without a new target.
    EXPECT_GT(retargeted, 0);
    EXPECT_LT(retargeted, 12);
}

TEST_F(FishTouch, ATurnTowardTheViewerSendsAFedFishNearTheFloorToTheFront) {
    data_test::Run(GuideManager::Instance().Init());
    GuideManager::Instance().SetGuideEvent(GuideManager::GuideEvent::GuideToFeed, "1");
    FishBase* fish = Fish(2);
    FishTouchFlag& touch = fish->fishTouchFlag();
    const float front = fish->moveRule()->View().F();
    // Tap until the fish turns toward the viewer (the reaction is drawn), each tap on a
    // swimming fish near the floor.
    bool turned = false;
    for (int i = 0; i < 40 && !turned; ++i) {
        engine::DOKill(fish->trans());
        fish->trans()->SetLocalPosition({1, -1, -3});
        fish->speedFlag().SetCurSpeed(1);
        fish->SetStateDirect(eFishState::wander);
        const int before = Taps();
        Tap(fish);
        const auto taps = recorder.Of(AnalyticsChannel::Main, "event");
        turned = Taps() > before && taps.back().properties["fish_action"] == "1";
        if (!turned) Run(2);
    }
    ASSERT_TRUE(turned);
    EXPECT_EQ(fish->State(), eFishState::wander);
    EXPECT_EQ(fish->TarPos(), (engine::Vector3{1, -1, front})) << "straight to the front of the tank";
    EXPECT_EQ(fish->moveRule()->mForwardPlayerRate, 3);
    EXPECT_TRUE(touch.mIsCanTouch) << "the turn does not block the next tap";
}

TEST_F(FishTouch, ATouchOnADecorationRipplesTheWater) {
    GameController& gc = GameController::Instance();
    gc.architecturePart = engine::GameObject::Create("ArchitecturePart");
    AddRipper* ripper = gc.mainCamera->gameObject()->AddComponent<AddRipper>();
    UIManager::Instance().onlyHomeUI = true;
    ArchitectureInfo info;
    info.id = 101;
    info.view = "Arch_01";
    ArchitectureData builtIn("0", 101);
    builtIn.isInit = true;
    data_test::Run(ArchitectureBase::CreateInstance(info, builtIn));
    ASSERT_TRUE(ArchitectureBase::allList && ArchitectureBase::allList->size() == 1);
    auto* trigger = ArchitectureBase::allList->front()->visualGo()->GetComponent<engine::EventTrigger>();
    ASSERT_NE(trigger, nullptr);
    engine::PointerEventData e;
    e.position = {500, 700};
    trigger->OnPointerDown(e);
    EXPECT_TRUE(ripper->mRipperPostEffects.empty()) << "the ripple comes as the finger lifts";
    trigger->OnPointerUp(e);
    EXPECT_EQ(ripper->mRipperPostEffects.size(), 1u);
    e.position = {600, 700};
    trigger->OnDrag(e);
    EXPECT_EQ(ripper->mRipperDragPostEffects.size(), 1u);
}

}  // namespace
