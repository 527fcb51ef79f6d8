// The scene entities and the fish entity: an entity's life (registry, destroy once,
// its timer), a fish made by the tank set-up (start point, state, shadow and hunger
// bar, the shared saved record), its hunger check and its idle swim into the tank.
#include <gtest/gtest.h>

#include <cmath>

#include "aquarium/ArchitectureBase.h"
#include "aquarium/BehaviorManager.h"
#include "aquarium/FishBase.h"
#include "data/CommonDefine.h"
#include "data/records/ClientManager.h"
#include "data/LayerDefine.h"
#include "data/tables/DataManager.h"
#include "engine/core/World.h"
#include "engine/events/Messenger.h"
#include "engine/routine/Scheduler.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/time/CalendarClock.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"
#include "framework/GameController.h"
#include "framework/helpers/HelperTime.h"
#include "framework/ScheduleManager.h"
#include "tests/data/DataTestSupport.h"

namespace {

// The smallest concrete Thing: it counts the updates that reach it and opens up the tick start and
// the root object, so a test can check the base class's life cycle without a fish or a decoration.
class Probe : public Thing {
public:
    ThingType type() const override { return ThingType::thing; }
    void Update(float) override { ++ticks; }
    void Tick() { StartTick(); }
    // Puts an existing object in place before Init is called, which lets two probes share one
    // root.
    void SetRoot(engine::GameObject* go) { mGO = go; }
    int ticks = 0;
};

// Builds by hand what a fish needs around it: the config, the player state, a tagged main camera,
// the parents for fish and hunger bars, and a schedule manager that is stepped by the test itself.
// Time passes only when a test asks for it, through Run, Step or its own frame loop.
class AquariumFixture : public ::testing::Test, public data_test::DataFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadConfig());
        ASSERT_TRUE(ClientManager::Instance().Init());
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        // The camera stands 10 in front of the plane z = 0. The visible half width at depth z is
        // therefore the one at z = 0 times (z + 10) / 10, and the expected positions in the tests
        // are worked out that way.
        cam->transform()->SetLocalPosition({0, 0, -10});
        GameController& gc = GameController::Instance();
        gc.mainCamera = cam->AddComponent<engine::Camera>();
        // Half width and half height of the visible tank at z = 0. Nearer depths shrink them: at z
        // = -5 they are 1.5 and 2.885.
        gc.mConfinePos = {3, 5.77f};
        gc.mSceneState = eSceneState::main;
        gc.fishPart = engine::GameObject::Create("FishPart");
        gc.HungerBarPart = engine::GameObject::Create("HungerBarPart");
        schedule = engine::GameObject::Create("ScheduleManager")->AddComponent<ScheduleManager>();
        schedule->SetInitedForTest(true);
    }
    void TearDown() override {
        // Objects and tweens are kept in separate places, so both are emptied; a tween left
        // running would carry over into the next test.
        engine::World::Get().Clear();
        engine::TweenManager::KillAll();
    }
    // Walks the timers and the tweens for `seconds` of frame time in 1/60 s frames.
    void Run(float seconds) {
        // The loop compares a running float sum, so rounding can add one frame to a span.
        for (float t = 0; t < seconds; t += 1.0f / 60) Step(1.0f / 60);
    }
    void Step(float dt) {
        // Entity ticks come first, then the tweens, with the same dt. Component updates and
        // scheduler routines are not run from here, which is why the decoration tests build their
        // own frames.
        schedule->Step(dt);
        engine::TweenManager::Update(dt, dt);
    }
    static FishInfo Info(int id) {
        FishInfo info;
        info.id = id;
        return info;
    }
    // A fish whose record the player state holds, fed `agoSeconds` ago with `hunger`.
    static FishBase* SavedFish(const std::string& uid, int hunger, std::int64_t agoSeconds) {
        // The record enters the dictionary under its uid before the fish is made. `data` is a
        // local that dies on return, so the record the fish goes on sharing has to be the
        // dictionary's. A negative `agoSeconds` puts the meal ahead of the clock.
        FishData data(uid, 1, uid);
        data.hunger = hunger;
        data.eatTime = std::to_string(Helper::GetTimeStamp() - agoSeconds);
        ClientManager::Instance().mFishDataDict.Set(uid, data);
        return FishBase::CreateInstance(Info(1), data);
    }
    ScheduleManager* schedule = nullptr;
};

TEST_F(AquariumFixture, AnEntityIsRegisteredDestroyedOnceAndNoLongerTicked) {
    Probe thing;
    int handled = 0;
    ASSERT_TRUE(thing.Init({1, 2, 3}));
    const int uid = thing.uid();
    EXPECT_EQ(Thing::GetThingByUID(uid), &thing);
    EXPECT_EQ(thing.trans()->position(), (engine::Vector3{1, 2, 3}));
    thing.Tick();
    Run(0.1f);
    EXPECT_GT(thing.ticks, 0);

    // A second Init keeps the root, its uid and the registry entry.
    Probe other;
    // The uid belongs to the root object: the second probe takes it over with the root, while the
    // registry goes on answering with the probe that was entered first.
    other.SetRoot(thing.go());
    ASSERT_TRUE(other.Init({0, 0, 0}));
    EXPECT_EQ(other.uid(), uid);
    EXPECT_EQ(Thing::GetThingByUID(uid), &thing);

    // Counts a call only if it is handed this very entity, so one number checks both how often the
    // handler runs and with what.
    thing.onDestroyHandler() = [&](Thing* t) { handled += t == &thing; };
    thing.OnDestroy();
    thing.OnDestroy();
    EXPECT_EQ(handled, 1);
    // After the destroy, a lookup gives null just as for a uid that was never given out, so code
    // that holds a uid can tell that its entity is gone.
    EXPECT_EQ(Thing::GetThingByUID(uid), nullptr);
    EXPECT_EQ(Thing::GetThingByUID(123456789), nullptr);
    // The count is taken after the destroy and must stand still through a further 0.2 s of frames.
    const int ticks = thing.ticks;
    Run(0.2f);
    EXPECT_EQ(thing.ticks, ticks) << "a destroyed entity is still ticked";
}

TEST_F(AquariumFixture, AFishOfTheTankSetUpStartsOutsideAnEdgeAndEnters) {
    FishBase* fish = SavedFish("1800000000", 1, 0);
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->State(), eFishState::enter);
    ASSERT_TRUE(FishBase::fishDict && FishBase::fishDict->Contains(fish->uid()));
    // The number in the name is the entity's own uid, not the uid string of the saved record.
    EXPECT_EQ(fish->go()->name(), "Fish| uid: " + std::to_string(fish->uid()));
    EXPECT_EQ(fish->trans()->parent(), GameController::Instance().fishPart->transform());
    // At z = -2 the visible half width is 3 * 8 / 10 = 2.4. The fish waits 0.5 beyond it, at x =
    // 2.9 or -2.9; the side is drawn at random, hence the absolute value.
    const float w = 3.0f / 10 * 8;
    const engine::Vector3 p = fish->trans()->localPosition();
    EXPECT_NEAR(std::fabs(p.x), w + 0.5f, 1e-4f);
    EXPECT_EQ(p.y, 0);
    EXPECT_EQ(p.z, -2);
    ASSERT_NE(fish->MiddleTrans(), nullptr);
    EXPECT_EQ(fish->visualTrans()->parent(), fish->MiddleTrans());
    ASSERT_NE(fish->HungerBar(), nullptr);
    EXPECT_FALSE(fish->HungerBar()->activeSelf());
    ASSERT_NE(fish->HungerSlider(), nullptr);
    // The record holds 1 unit and was fed just now, so the check made at creation takes nothing
    // off and the bar shows one unit out of the maximum.
    EXPECT_FLOAT_EQ(fish->HungerSlider()->fillAmount, 1.0f / static_cast<float>(CommonDefine::maxHungerValue()));

    // The fish and the player state hold one record.
    fish->GetFishData().love = 7;
    // Written through the fish and read through the player state: if GetFishData handed out a
    // copy, the change would be missing here.
    EXPECT_EQ(ClientManager::Instance().mFishDataDict.Find("1800000000")->love, 7);

    // After its entry wait it swims into the visible tank and goes on wandering there.
    Run(6);
    const engine::Vector3 q = fish->trans()->localPosition();
    // The width allowed depends on the depth the fish has reached: 1.5 at z = -5, 3 at z = 0 and
    // 4.5 at z = 5.
    const float halfWidth = 3.0f * (q.z + 10) / 10;
    EXPECT_LT(std::fabs(q.x), halfWidth) << "x " << q.x << " at depth " << q.z;
    EXPECT_GE(q.z, -5.0f);
    EXPECT_LE(q.z, 5.0f);

    // Taken before the destroy, because the bar is asked afterwards whether it went with its fish.
    engine::GameObject* bar = fish->HungerBar();
    fish->OnDestroy();
    EXPECT_FALSE(FishBase::fishDict->Contains(fish->uid()));
    EXPECT_TRUE(bar->IsDestroyed());
    EXPECT_TRUE(ClientManager::Instance().mFishDataDict.Contains("1800000000"))
        << "the saved record went with the fish";
}

TEST_F(AquariumFixture, TheHungerCheckTakesOneUnitPer18MinutesOnceAndClamps) {
    const int max = CommonDefine::maxHungerValue();
    // `ago` is the time since the meal in seconds, and one unit goes for each full 1080 s. So 1079
    // s takes nothing and 1080 s takes one, while ten days would take 864000 / 1080 = 800 and stop
    // at 0. A meal ahead of the clock takes nothing, and a hunger above the maximum is cut down to
    // it.
    struct Case {
        int hunger;
        std::int64_t ago;
        int expected;
    } cases[] = {
        {2, 0, 2},  {2, 1079, 2},   {2, 1080, 1},   {2, 10 * 86400, 0},
        {2, -1, 2}, {2, -86400, 2}, {max, -1, max}, {max + 5, 0, max},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Opened before the fish is made, since the first hunger check runs during creation and
        // its message would be missed otherwise. Each case has its own capture, so no message
        // carries over.
        engine::LogCapture capture;
        FishBase* fish = SavedFish("17000000" + std::to_string(n++), c.hunger, c.ago);
        EXPECT_EQ(fish->GetFishData().hunger, c.expected) << "hunger " << c.hunger << ", fed " << c.ago << " s ago";
        // The message belongs to a stored hunger above the maximum alone; a meal time ahead of the
        // clock does not bring it up.
        EXPECT_EQ(capture.Contains("改时间啦"), c.hunger > max);
        // A second check (the fish comes back) takes nothing more off.
        fish->CheckHunger();
        // The time that cost a unit must count as used up. If it did not, the case of 1080 s would
        // drop from 1 to 0 on this second check.
        EXPECT_EQ(fish->GetFishData().hunger, c.expected);
    }
    // A meal time ahead of the clock counts once the clock has passed it.
    FishBase* ahead = SavedFish("17000099", 2, -600);
    // The first 600 s only bring the clock up to the meal time; the 1080 s after it cost one unit,
    // so 2 becomes 1.
    engine::CalendarClock::Advance(std::chrono::seconds(600 + 1080));
    ahead->CheckHunger();
    EXPECT_EQ(ahead->GetFishData().hunger, 1);
}

TEST_F(AquariumFixture, ADecorationStandsAtItsTargetAndATableNameCannotLeaveTheResources) {
    GameController::Instance().architecturePart = engine::GameObject::Create("ArchitecturePart");
    ArchitectureInfo info;
    info.id = 7;
    // The view name becomes part of a template path. One that climbs out with ".." is refused and
    // logged, yet the decoration is still made and placed.
    info.view = "../../etc/passwd";
    // 0.0625 and 0.1875 are exact in binary, so at three decimals they are true halves: 62.5 goes
    // to the even 62 and 187.5 to the even 188.
    info.targetPos = {0.0625f, 0.1875f, 2};
    ArchitectureData builtIn("0", 7);
    builtIn.isInit = true;
    engine::LogCapture capture;
    data_test::Run(ArchitectureBase::CreateInstance(info, builtIn));
    EXPECT_TRUE(capture.Contains("refused template path")) << capture.Text();
    // The list is a pointer that may be null, so it is tested before its size is read.
    ASSERT_TRUE(ArchitectureBase::allList && ArchitectureBase::allList->size() == 1);
    ArchitectureBase* deco = ArchitectureBase::allList->front();
    EXPECT_EQ(deco->trans()->localPosition(), info.targetPos);
    EXPECT_EQ(deco->go()->layer(), Define::Get().ArchitectureLayer);
    EXPECT_TRUE(ClientManager::Instance().mArchitectureDataDict.size() == 0) << "a built-in decoration was saved";
    // The saved form of a position: three decimals, halves to even.
    EXPECT_EQ(ArchitectureBase::RoundedPos(info.targetPos), (std::vector<double>{0.062f, 0.188f, 2}));
}

TEST_F(AquariumFixture, AWonDecorationWaitsForTheSwitchThenArrivesSavesAndTellsTheGameOnce) {
    GameController& gc = GameController::Instance();
    gc.architecturePart = engine::GameObject::Create("ArchitecturePart");
    gc.isSwichingScene = true;
    // Loads a single table, chosen by its place in the loader list, so reordering the loaders
    // breaks the lookup of decoration 3 below.
    ASSERT_TRUE(data_test::Run(DataManager::Instance().LoadTables({DataManager::Loaders()[2]})));
    const ArchitectureInfo* info = DataManager::Instance().GetArchitectureInfo(3);
    ASSERT_NE(info, nullptr);
    ClientManager::Instance().mArchitectureDataDict.Set("w1", ArchitectureData("w1", 3));
    int heard = 0;
    // The callback holds `heard` by reference, so it is removed at the end of the test, before
    // that variable goes.
    const auto listener = engine::Messenger::AddListener("NewBuildingAnimFinished", [&] { ++heard; });
    // One frame in engine order: the clock, the starts of new components, their updates, the
    // scheduler's waiting routines and last those waiting for the end of the frame. The arrival is
    // spread over these phases, which the fixture's Step does not run.
    auto frame = [] {
        engine::Time::BeginFrame(1.0f / 60);
        engine::World::Get().RunStarts();
        engine::World::Get().RunUpdate();
        engine::Scheduler::ResumeUpdate();
        engine::Scheduler::ResumeEndOfFrame();
    };
    data_test::Run(ArchitectureBase::CreateInstance(*info, ArchitectureData("w1", 3)));
    ArchitectureBase* deco = ArchitectureBase::allList->back();
    ASSERT_NE(deco->Collider(), nullptr) << "the template's collider mark";
    // Half a second with the switch still on: the decoration must stay hidden and its record
    // without a position.
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_FALSE(deco->go()->activeSelf()) << "shown during the tank switch";
    EXPECT_FALSE(ClientManager::Instance().mArchitectureDataDict.Find("w1")->pos);

    gc.isSwichingScene = false;
    const engine::Vector3 rest{0, 0, 0};
    // The entrance moves the picture, a separate transform, while the root already stands at its
    // target. That is why the position can be saved before the animation has ended.
    engine::Transform* picture = deco->visualTrans();
    frame();
    frame();
    ASSERT_TRUE(deco->go()->activeSelf());
    EXPECT_EQ(deco->trans()->localPosition(), info->targetPos);
    EXPECT_GT(picture->localPosition().y, rest.y + 0.1f) << "the entrance starts above the rest place";
    const ArchitectureData& saved = *ClientManager::Instance().mArchitectureDataDict.Find("w1");
    EXPECT_TRUE(saved.isInit);
    // The record keeps the rounded form, so it is compared with RoundedPos and not with the raw
    // target.
    EXPECT_EQ(saved.pos, ArchitectureBase::RoundedPos(info->targetPos));
    EXPECT_EQ(BehaviorManager::Instance().state, BehaviorManager::State::newItemAppear);
    EXPECT_EQ(heard, 0) << "told before the entrance ended";
    // Two seconds of frames, enough for the entrance to end. The message must have come exactly
    // once by then, with the picture exactly back at its rest place and scale.
    for (int i = 0; i < 120; ++i) frame();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(picture->localPosition(), rest);
    EXPECT_EQ(picture->localScale(), (engine::Vector3{1, 1, 1}));
    engine::Messenger::RemoveListener(listener);
}

TEST_F(AquariumFixture, AWonDecorationWithoutAnAnimatorStandsButIsNeitherSavedNorAnnounced) {
    GameController::Instance().architecturePart = engine::GameObject::Create("ArchitecturePart");
    ArchitectureInfo info;
    info.id = 9;
    // No template goes by this name, so the decoration gets no animator and there is no entrance
    // to wait for. It still shows at its target, but the save and the message that belong to an
    // arrival do not happen.
    info.view = "NoSuchDecoration";
    info.targetPos = {1, -1, 0};
    ClientManager::Instance().mArchitectureDataDict.Set("w2", ArchitectureData("w2", 9));
    int heard = 0;
    const auto listener = engine::Messenger::AddListener("NewBuildingAnimFinished", [&] { ++heard; });
    engine::LogCapture capture;
    data_test::Run(ArchitectureBase::CreateInstance(info, ArchitectureData("w2", 9)));
    for (int i = 0; i < 90; ++i) {
        engine::Time::BeginFrame(1.0f / 60);
        engine::World::Get().RunUpdate();
        engine::Scheduler::ResumeUpdate();
        engine::Scheduler::ResumeEndOfFrame();
    }
    ArchitectureBase* deco = ArchitectureBase::allList->back();
    EXPECT_TRUE(deco->go()->activeSelf());
    EXPECT_EQ(deco->trans()->localPosition(), info.targetPos);
    EXPECT_TRUE(capture.Contains("Decoration 9: no animator")) << capture.Text();
    EXPECT_FALSE(ClientManager::Instance().mArchitectureDataDict.Find("w2")->pos);
    EXPECT_NE(BehaviorManager::Instance().state, BehaviorManager::State::newItemAppear);
    EXPECT_EQ(heard, 0);
    engine::Messenger::RemoveListener(listener);
}

}  // namespace

// A tank of 20 fish over three simulated minutes: once a fish has swum into the visible
// box it never leaves it further than the side clamp puts it back, sleeps and thinks end in `wander`, and a trip out of
// the screen and back ends in `wander` inside the box again.
TEST_F(AquariumFixture, ATankOfFishKeepsToTheVisibleBoxAndReturnsToWander) {
    // A fixed seed makes the fish take the same paths on each run, so a failure can be repeated.
    engine::Random::InitState(7);
    GameController::Instance().mCurFishNum = 3;
    std::vector<FishBase*> fish;
    for (int i = 0; i < 20; ++i) fish.push_back(SavedFish("16000000" + std::to_string(i), 50, 0));
    // Set the first time a fish is within the box and kept set from then on. Fish start beyond an
    // edge, so being outside counts as an escape only after that.
    std::vector<bool> inside(fish.size(), false);
    const float d = 10;
    // Scales the half sizes of z = 0 to the point's own depth. At z = 5 the factor is 1.5, which
    // allows x up to 4.5 and y up to 8.655; `slack` widens every side by the same amount.
    auto within = [&](engine::Vector3 p, float slack) {
        const float k = (p.z + d) / d;
        return std::fabs(p.x) <= 3.0f * k + slack && std::fabs(p.y) <= 5.77f * k + slack && p.z >= -5 - slack &&
               p.z <= 5 + slack;
    };
    int escapes = 0;
    auto frames = [&](float seconds, bool check) {
        for (float t = 0; t < seconds; t += 1.0f / 30) {
            Step(1.0f / 30);
            if (!check) continue;
            for (size_t i = 0; i < fish.size(); ++i) {
                const engine::Vector3 p = fish[i]->trans()->localPosition();
                if (within(p, 0)) inside[i] = true;
                else if (inside[i] && !within(p, 1.05f)) ++escapes;  // past the clamps' reach
            }
        }
    };
    frames(60, true);
    for (size_t i = 0; i < fish.size(); ++i) {
        EXPECT_TRUE(inside[i]) << "fish " << i << " never swam in";
        EXPECT_EQ(fish[i]->State(), eFishState::wander) << "fish " << i;
    }
    fish[0]->Sleep();
    fish[1]->Think();
    EXPECT_EQ(fish[0]->State(), eFishState::behavior);
    const engine::Vector3 held = fish[0]->trans()->localPosition();
    // Three seconds are past the end of the thinking but still within the sleep; the six that
    // follow, nine in all, are past the sleep too.
    frames(3, true);
    EXPECT_EQ(fish[0]->trans()->localPosition(), held) << "a sleeping fish stands still";
    EXPECT_EQ(fish[1]->State(), eFishState::wander);
    frames(6, true);
    EXPECT_EQ(fish[0]->State(), eFishState::wander);
    EXPECT_EQ(fish[0]->animFlag().clip(), FishAnimClip::swimming);

    // Out of the screen: each fish stays just outside its nearer edge until sent back.
    for (FishBase* f : fish) f->SetState(eFishState::exit);
    // Unchecked, because these fish leave on purpose and would be counted as escapes.
    frames(3, false);
    for (FishBase* f : fish) {
        EXPECT_EQ(f->State(), eFishState::exit);
        EXPECT_FALSE(within(f->trans()->localPosition(), 0)) << "an exit fish came back";
    }
    for (FishBase* f : fish) f->SetState(eFishState::enter);
    // The fish are outside again, so the marks are cleared; with the old ones each frame of the
    // way back would count as an escape.
    std::fill(inside.begin(), inside.end(), false);
    frames(110, true);
    for (size_t i = 0; i < fish.size(); ++i) {
        EXPECT_TRUE(inside[i]) << "fish " << i << " did not come back";
        EXPECT_EQ(fish[i]->State(), eFishState::wander) << "fish " << i;
    }
    EXPECT_EQ(escapes, 0) << "frames with a fish outside the visible box";
}

// A newly added fish slides down from the top edge, swims a short leg toward the
// middle and then wanders.
TEST_F(AquariumFixture, ANewlyAddedFishSwimsInFromTheTopAndThenWanders) {
    FishData data("1500000000", 1, "1500000000");
    data.eatTime = std::to_string(Helper::GetTimeStamp());
    ClientManager::Instance().mFishDataDict.Set(data.uid, data);
    // The last argument marks the fish as newly added: it begins in `createFish` at the top edge
    // instead of in `enter` beyond a side.
    FishBase* fish = FishBase::CreateInstance(Info(1), data, true);
    EXPECT_EQ(fish->State(), eFishState::createFish);
    EXPECT_EQ(fish->trans()->localPosition(), (engine::Vector3{0, 5.77f, -3}));
    Run(0.5f);
    // Out-sine over 1 s: sin(45 degrees) of the way to (-1, -1, -3).
    const engine::Vector3 p = fish->trans()->localPosition();
    EXPECT_NEAR(p.x, -0.7071f, 0.02f);
    // The drop is from 5.77 to -1, that is 6.77; after 0.7071 of it y is about 0.98.
    EXPECT_NEAR(p.y, 5.77f - 6.77f * 0.7071f, 0.1f);
    EXPECT_EQ(fish->State(), eFishState::createFish);
    Run(1.0f);
    // At 1.5 s the one-second slide is over and the short leg is under way, with its own speed and
    // target.
    EXPECT_FLOAT_EQ(fish->speedFlag().mMinSpeed, 1);
    EXPECT_EQ(fish->TarPos(), (engine::Vector3{1, 0, -3.5f}));
    Run(1.0f);
    EXPECT_EQ(fish->State(), eFishState::wander);
}
