// The swimming rules of the home tank and the school's swimming: the depth areas and
// the height rule, where a wandering fish aims, the tank test at its exact edges, the
// way off an obstacle, the area balancing, the crossings behind the cards in a deal,
// and long runs of a full tank at home and through deals.
#include "aquarium/FishMoveRule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "aquarium/FishBase.h"
#include "aquarium/FishMoveRuleManager.h"
#include "data/LayerDefine.h"
#include "data/records/ClientManager.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/time/CalendarClock.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "framework/GameController.h"
#include "framework/helpers/HelperTime.h"
#include "framework/ScheduleManager.h"
#include "screens/GuideManager.h"
#include "tests/data/DataTestSupport.h"

using engine::Vector3;
using Area = FishMoveRule::Area;

namespace {

// The tank of the tests: camera at depth -10, view half-size (3, 5.77) at depth 0.
constexpr float kX = 3, kY = 5.77f, kD = 10;

class SwimFixture : public ::testing::Test, public data_test::DataFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadConfig());
        ASSERT_TRUE(ClientManager::Instance().Init());
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->transform()->SetLocalPosition({0, 0, -kD});
        GameController& gc = GameController::Instance();
        gc.mainCamera = cam->AddComponent<engine::Camera>();
        gc.mConfinePos = {kX, kY};
        gc.mSceneState = eSceneState::main;
        gc.fishPart = engine::GameObject::Create("FishPart");
        gc.HungerBarPart = engine::GameObject::Create("HungerBarPart");
        schedule = engine::GameObject::Create("ScheduleManager")->AddComponent<ScheduleManager>();
        schedule->SetInitedForTest(true);
        FishMoveRuleManager::Instance().Init();
        // A fish body as the probe sees it: a sphere, with the mouth at its front.
        FishBase::modelMaker = [](const FishInfo& info, engine::Transform* parent) {
            engine::GameObject* model = engine::GameObject::Create("fish" + std::to_string(info.id), parent);
            model->AddComponent<engine::SphereCollider>()->radius = 0.35f;
            engine::GameObject::Create("mouth", model->transform())->transform()->SetLocalPosition({0, 0, 0.4f});
            return model;
        };
    }
    void TearDown() override {
        FishBase::modelMaker = nullptr;
        engine::World::Get().Clear();
        engine::TweenManager::KillAll();
    }
    void Step(float dt) {
        schedule->Step(dt);
        engine::TweenManager::Update(dt, dt);
    }
    void Run(float seconds, float dt = 1.0f / 60) {
        for (float t = 0; t < seconds; t += dt) Step(dt);
    }
    // A saved fish fed `agoSeconds` ago with `hunger`, made by the tank set-up.
    static FishBase* Fish(int id, const std::string& uid, int hunger = 50, std::int64_t agoSeconds = 0) {
        FishData data(uid, id, uid);
        data.hunger = hunger;
        data.eatTime = std::to_string(Helper::GetTimeStamp() - agoSeconds);
        ClientManager::Instance().mFishDataDict.Set(uid, data);
        FishInfo info;
        info.id = id;
        return FishBase::CreateInstance(info, data);
    }
    static void Place(FishBase* f, Vector3 p, Vector3 facing = {0, 0, 1}) {
        engine::DOKill(f->trans());
        f->trans()->SetLocalPosition(p);
        f->trans()->SetLocalRotation(RotateFlag::LookRotation(facing));
    }
    static TankView View() { return TankView{kX, kY, kD}; }
    ScheduleManager* schedule = nullptr;
};

TEST(TankViewTest, DepthAreasAndTheHeightRule) {
    const TankView v{kX, kY, kD};
    EXPECT_FLOAT_EQ(v.F(), -5);
    EXPECT_FLOAT_EQ(v.B(), 5);
    EXPECT_FLOAT_EQ(v.w(-5), 1.5f);
    EXPECT_FLOAT_EQ(v.h(5), kY * 1.5f);
    struct AreaCase {
        int area;
        bool known;
        float near, far;
    } areas[] = {{Area::Bottom, true, -4, -1.5f}, {Area::Top, true, -5, 1}, {Area::Back, true, 1, 5}, {7, false, 0, 0}};
    for (const AreaCase& c : areas) {
        float range[2] = {99, 99};
        EXPECT_EQ(FishMoveRule::AreaDepths(c.area, v, range), c.known) << c.area;
        if (!c.known) continue;
        EXPECT_FLOAT_EQ(range[0], c.near) << c.area;
        EXPECT_FLOAT_EQ(range[1], c.far) << c.area;
    }
    struct PointCase {
        Vector3 p;
        int area;
    } points[] = {{{0, 0, -3}, Area::Bottom},
                  {{0, -1, 4}, Area::Bottom},
                  {{0, 0.1f, -0.1f}, Area::Top},
                  {{0, 0.1f, 0}, Area::Back}};
    for (const PointCase& c : points) EXPECT_EQ(FishMoveRule::CurrentArea(c.p), c.area) << c.p.y << " " << c.p.z;

    // Heights drawn by each area's rule stay in the rule's ranges and reach both bands of
    // the floor rule.
    engine::Random::InitState(3);
    const float z = -3;
    const float h = v.h(z), low = -0.6f * h;
    bool lowBand = false, highBand = false;
    for (int i = 0; i < 400; ++i) {
        const float top = FishMoveRule::HeightRule(Area::Top, z, v);
        EXPECT_GE(top, 1);
        EXPECT_LE(top, h - 2);
        const float back = FishMoveRule::HeightRule(Area::Back, 4, v);
        EXPECT_GE(back, 4 / 2.5f);
        EXPECT_LE(back, v.h(4) - 2);
        const float bottom = FishMoveRule::HeightRule(Area::Bottom, z, v);
        const bool inLow = bottom >= low + 0.75f - 1e-4f && bottom <= 1e-4f;
        const bool inHigh = bottom >= low + 1.5f - 1e-4f && bottom <= 1.5f + 1e-4f;
        EXPECT_TRUE(inLow || inHigh) << bottom;
        lowBand |= bottom < low + 1.5f;
        highBand |= bottom > 0;
    }
    EXPECT_TRUE(lowBand && highBand);
    // Near the front the floor ratio stops at -1, behind depth 0 at 0.8 of the height
    // (where the bounds of each draw come in the other order).
    for (int i = 0; i < 50; ++i) {
        EXPECT_GE(FishMoveRule::HeightRule(Area::Bottom, -6, v), -1 * v.h(-6) + 0.75f - 1e-4f);
        const float back = FishMoveRule::HeightRule(Area::Bottom, 4.5f, v);
        EXPECT_GE(back, -1e-4f);
        EXPECT_LE(back, 0.8f * v.h(4.5f) + 1.5f + 1e-4f);
    }
    EXPECT_EQ(FishMoveRule::HeightRule(9, z, v), 0);
}

TEST_F(SwimFixture, AWanderTargetLiesInTheAssignedAreaAndASmallSchoolKeepsOffTheSides) {
    engine::Random::InitState(11);
    std::vector<FishBase*> fish;
    for (int i = 0; i < 3; ++i) fish.push_back(Fish(2, "1700000" + std::to_string(i)));
    FishBase* f = fish[0];
    Place(f, {0, 1, 0});
    f->SetStateDirect(eFishState::wander);
    FishMoveRule& rule = *f->moveRule();
    auto check = [&](int area, float inset) {
        for (int i = 0; i < 60; ++i) {
            const Vector3 t = rule.GetTargetPos();
            float range[2];
            FishMoveRule::AreaDepths(area, View(), range);
            ASSERT_GE(t.z, range[0]);
            ASSERT_LE(t.z, range[1]);
            const float w = View().w(t.z);
            ASSERT_GE(t.x, -w + inset - 1e-4f);
            ASSERT_LE(t.x, w - inset + 1e-4f);
            ASSERT_EQ(rule.mArea, area);
        }
    };
    rule.SetTargetArea(Area::Top);
    check(Area::Top, 1);
    // A new assignment takes effect at the next choice only.
    rule.SetTargetArea(Area::Back);
    EXPECT_EQ(rule.mArea, Area::Top);
    check(Area::Back, 1);
    fish.push_back(Fish(2, "17000009"));
    rule.SetTargetArea(Area::Bottom);
    check(Area::Bottom, 0);

    // An entering fish swims the entry profile: over 24 units, time scale 2, end speed 1.5.
    f->SetStateDirect(eFishState::enter);
    Place(f, {0, 0, -4});
    rule.SetTargetArea(Area::Back);
    for (int i = 0; i < 20; ++i) {
        const Vector3 t = rule.GetTargetPos();
        const float dist = (t - Vector3{0, 0, -4}).Magnitude();
        EXPECT_NEAR(rule.mTarTime, std::sqrt(dist / 6), 1e-4f);
        EXPECT_FLOAT_EQ(rule.mTarSpeed, 1.5f);
        EXPECT_FLOAT_EQ(f->speedFlag().mMinSpeed, 1.5f);
        EXPECT_GE(f->speedFlag().mTotalTime, rule.mTarTime - 1e-4f);
        EXPECT_LE(f->speedFlag().mTotalTime, 2 * rule.mTarTime + 1e-4f);
    }
    // Before the first feeding no fish comes forward, and the chance divisor is reset.
    EXPECT_EQ(rule.mForwardPlayerRate, 2);
    // A destroyed fish gets the origin and starts no swim.
    FishBase* gone = fish[1];
    gone->OnDestroy();
    EXPECT_EQ(gone->moveRule()->GetTargetPos(), (Vector3{0, 0, 0}));
}

TEST_F(SwimFixture, AFedFishNearTheFloorComesForwardOnlyWhileItMoves) {
    data_test::Run(GuideManager::Instance().Init());
    GuideManager::Instance().SetGuideEvent(GuideManager::GuideEvent::GuideToFeed, "1");
    FishBase* f = Fish(2, "17050000");
    f->Pause();
    f->SetStateDirect(eFishState::wander);
    FishMoveRule& rule = *f->moveRule();
    EXPECT_EQ(rule.mForwardPlayerRate, 4);
    Place(f, {1, -1, -3});
    f->speedFlag().SetCurSpeed(1);
    f->speedFlag().RemoveCallback();
    rule.mForwardPlayerRate = 1;  // the draw in [0, 1) always picks it
    EXPECT_EQ(rule.GetTargetPos(), (Vector3{1, -1, -5})) << "toward the viewer, on its heading";
    EXPECT_EQ(rule.mForwardPlayerRate, 3);
    // A stopped fish gets a swim of its own instead.
    rule.mForwardPlayerRate = 1;
    f->speedFlag().SetCurSpeed(0);
    const Vector3 t = rule.GetTargetPos();
    EXPECT_NE(t.z, -5);
    EXPECT_TRUE(f->speedFlag().IsVarSpeeding());
}

TEST_F(SwimFixture, APathSwimFollowsTheCurveAndEndsAtTheTarget) {
    FishBase* f = Fish(2, "17060000");
    f->Pause();
    Place(f, {-2, 0, -3});
    int done = 0;
    f->moveRule()->ToMoveByTargetPos({0, -1, -7.5f}, [&] { ++done; });
    const float seconds = 0.3f * (Vector3{0, -1, -7.5f} - Vector3{-2, 0, -3}).Magnitude();
    Run(seconds * 0.5f);
    // Half way along, facing on along the curve (toward the viewer and to the right).
    const Vector3 facing = f->trans()->localRotation() * Vector3{0, 0, 1};
    EXPECT_LT(facing.z, 0);
    EXPECT_EQ(done, 0);
    Run(seconds * 0.5f + 0.05f);
    EXPECT_EQ(done, 1);
    const Vector3 end = f->trans()->localPosition();
    EXPECT_NEAR((end - Vector3{0, -1, -7.5f}).Magnitude(), 0, 1e-3f);
}

TEST_F(SwimFixture, TheTankTestAtItsExactEdges) {
    FishBase* f = Fish(2, "17100000");
    f->Pause();  // only the timers run
    f->SetStateDirect(eFishState::wander);
    FishMoveRule& rule = *f->moveRule();
    const float d = kD;
    auto floorAt = [&](float z) { return z / (d * 0.5f) * View().h(z) + 0.3f; };
    struct Case {
        const char* what;
        Vector3 at;    // where the fish is
        Vector3 next;  // the point tested
        float speed;
        bool accepted;
        float speedAfter;
        float rearmAfter;  // seconds until the test is armed again (0: stays armed)
    } cases[] = {
        {"x at w + 0.5", {0, 0, -2}, {View().w(-2) + 0.5f, 0, -2}, 1, true, 1, 0},
        {"x past w + 0.5", {0, 0, -2}, {-View().w(-2) - 0.51f, 0, -2}, 1, false, 1, 1},
        {"z at the front bound", {0, 0, -4}, {0, 0, -5}, 1, false, 1, 1},
        {"z at the back bound", {0, 2, 4}, {0, 2, 5}, 1, false, 1, 1},
        {"behind 0 below the back floor", {0, 2, 4}, {0, 4 / 2.5f + 0.19f, 4}, 1, false, 1, 1},
        {"behind 0 on the back floor", {0, 2, 4}, {0, 4 / 2.5f + 0.2f, 4}, 1, true, 1, 0},
        {"slow below the floor", {0, floorAt(-3) - 0.1f, -3}, {0, 0, -3}, 0.2f, false, 0.2f, 1.5f},
        {"moving below the floor", {0, floorAt(-3) - 0.1f, -3}, {0, 0, -3}, 0.21f, true, 0.2079f, 0},
        {"fast near the floor", {0, floorAt(-3) + 0.5f, -3}, {0, 0, -3}, 2, false, 2, 0.5f},
        {"slow near the floor", {0, floorAt(-3) + 0.29f, -3}, {0, 0, -3}, 1, false, 1, 1},
        {"clear of the floor", {0, floorAt(-3) + 0.31f, -3}, {0, 0, -3}, 1, true, 1, 0},
    };
    for (const Case& c : cases) {
        Run(2);  // any earlier rejection has re-armed
        f->SetStateDirect(eFishState::wander);
        ASSERT_TRUE(rule.mIsCanCheckTank) << c.what;
        f->trans()->SetLocalPosition(c.at);
        f->speedFlag().SetCurSpeed(c.speed);
        EXPECT_EQ(rule.InTank(c.next), c.accepted) << c.what;
        EXPECT_NEAR(f->speedFlag().CurSpeed(), c.speedAfter, 1e-5f) << c.what;
        EXPECT_EQ(rule.mIsCanCheckTank, c.rearmAfter == 0) << c.what;
        if (c.rearmAfter == 0) continue;
        // Disarmed, every point passes until the timer re-arms the test.
        EXPECT_TRUE(rule.InTank({0, 0, 100})) << c.what;
        Run(c.rearmAfter - 0.05f);
        EXPECT_FALSE(rule.mIsCanCheckTank) << c.what;
        Run(0.1f);
        EXPECT_TRUE(rule.mIsCanCheckTank) << c.what;
    }
    // Outside `wander` and `enter` every point passes.
    f->SetStateDirect(eFishState::eat);
    EXPECT_TRUE(rule.InTank({0, 0, 100}));
}

TEST_F(SwimFixture, AFishThatMeetsADecorationStopsAndTurnsOffAlongTheReflection) {
    engine::Random::InitState(5);
    FishBase* f = Fish(2, "17200000");
    Run(0.1f);
    // A decoration's wall at x = 1, the fish swimming toward it at 45 degrees.
    engine::GameObject* deco = engine::GameObject::Create("Deco");
    engine::GameObject* holder = engine::GameObject::Create("holder", deco->transform());
    engine::GameObject* wall = engine::GameObject::Create("wall", holder->transform());
    wall->transform()->SetPosition({1.5f, -1, -3});
    wall->SetLayer(Define::Get().ArchitectureLayer);
    wall->AddComponent<engine::BoxCollider>()->size = {1, 3, 3};
    f->Pause();  // ticked by hand below
    f->SetStateDirect(eFishState::wander);
    // One tick facing away: the rays miss, so the next contact is a new one.
    Place(f, {0.646f, -1, -3.5f}, {-1, 0, 0});
    f->speedFlag().SetCurSpeed(0);
    f->moveRule()->Update(1.0f / 60);
    ASSERT_FALSE(f->IsAvoid());
    // The wall 0.5 ahead: the mouth's rays reach it.
    const Vector3 facing = Vector3{1, 0, 1}.Normalized();
    Place(f, {0.646f, -1, -3.5f}, facing);
    f->speedFlag().SetCurSpeed(1);
    f->moveRule()->Update(1.0f / 60);
    EXPECT_EQ(f->trans()->localPosition(), (Vector3{0.646f, -1, -3.5f})) << "held for the tick of the contact";
    // The contact holds the fish this tick and sends it off along the reflection at once.
    ASSERT_FALSE(f->HitInfo().has_value()) << "the record is used by the new choice at once";
    const Vector3 target = f->moveRule()->mTarPos;
    const Vector3 r = Vector3{-1, 0, 1}.Normalized();
    // The hit point is on the wall (x = 1) ahead of the mouth.
    EXPECT_NEAR(target.x, 1 + 5 * r.x, 1e-3f);
    EXPECT_GT(target.z, -3.5f + 5 * r.z);
    EXPECT_LT(target.z, -3.5f + 5 * r.z + 0.6f);
    // The fish does not swim into the wall while it turns away, and then swims on.
    float furthest = 0;
    for (int i = 0; i < 180; ++i) {
        f->moveRule()->Update(1.0f / 60);
        furthest = std::max(furthest, f->trans()->localPosition().x);
    }
    EXPECT_LT(furthest, 0.75f) << "the body (0.3 round its middle) went into the wall";
    EXPECT_GT((f->trans()->localPosition() - Vector3{0.646f, -1, -3.5f}).Magnitude(), 0.5f);
}

TEST_F(SwimFixture, TheAvoidingChoiceMirrorsTheFacingOffTheObstacle) {
    FishBase* f = Fish(2, "17300000");
    f->SetStateDirect(eFishState::behavior);
    struct Case {
        Vector3 entry, normal, point, way;
    } cases[] = {
        {{1, 0, 1}, {-1, 0, 0}, {1, 0, -2}, {-1, 0, 1}},
        {{0, 0, 1}, {0, 0, -2}, {0, 0, 2}, {0, 0, -1}},
        {{1, 0, 0}, {-1, 0, 1}, {2, 0, -1}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        f->SetHitInfo("Deco", 0, c.entry.Normalized(), c.normal, c.point);
        const Vector3 t = f->moveRule()->GetTargetPos();
        const Vector3 r = c.way.Normalized();
        EXPECT_NEAR(t.x, c.point.x + 5 * r.x, 1e-4f);
        EXPECT_NEAR(t.z, c.point.z + 5 * r.z, 1e-4f);
        EXPECT_FALSE(f->IsAvoid());
        EXPECT_FALSE(f->HitInfo().has_value());
    }
}

TEST_F(SwimFixture, AreaBalancingMovesOneFishAtATime) {
    struct Case {
        int bottom, top, back;
        int bottomAfter, topAfter, backAfter;
    } cases[] = {
        {3, 2, 0, 4, 1, 0},  // under 6 fish: one comes down from the top
        {0, 0, 5, 0, 1, 4},  // none at the top: one of the back comes forward
        {4, 2, 0, 3, 2, 1},  // enough below: one rises, one former top fish goes back
        {6, 1, 3, 5, 3, 2},  // and with the back full, one back fish comes forward
        {2, 0, 0, 2, 0, 0},  // nobody to move
        {6, 0, 0, 5, 1, 0},  // the risen fish is not sent on to the back
    };
    int n = 0;
    for (const Case& c : cases) {
        if (FishBase::fishDict) {
            std::vector<FishBase*> old;
            for (auto& [uid, f] : *FishBase::fishDict) old.push_back(f);
            for (FishBase* f : old) f->OnDestroy();
        }
        std::vector<FishBase*> fish;
        auto add = [&](int count, int area) {
            for (int i = 0; i < count; ++i) {
                fish.push_back(Fish(2, std::to_string(1800000000 + n++)));
                fish.back()->moveRule()->SetTargetArea(area);
            }
        };
        add(c.bottom, Area::Bottom);
        add(c.top, Area::Top);
        add(c.back, Area::Back);
        FishMoveRuleManager::Instance().CheckArea(2);
        std::map<int, int> count;
        for (FishBase* f : fish) ++count[f->moveRule()->mTargetArea];
        EXPECT_EQ(count[Area::Bottom], c.bottomAfter) << c.bottom << "/" << c.top << "/" << c.back;
        EXPECT_EQ(count[Area::Top], c.topAfter) << c.bottom << "/" << c.top << "/" << c.back;
        EXPECT_EQ(count[Area::Back], c.backAfter) << c.bottom << "/" << c.top << "/" << c.back;
    }
    FishBase::fishDict.reset();
    FishMoveRuleManager::Instance().CheckArea(2);  // no fish: nothing happens
}

TEST_F(SwimFixture, CrossingsInADealStartWhereTheFishIsAndEndBeyondTheFarEdge) {
    engine::Random::InitState(21);
    FishBase* slow = Fish(1, "17400000");
    FishBase* other = Fish(5, "17400001");
    GameController::Instance().mSceneState = eSceneState::game;
    FishMoveRuleManager& manager = FishMoveRuleManager::Instance();
    Place(slow, {0, 0, -3});
    Place(other, {2, 0, -3});
    ASSERT_TRUE(manager.StartCrossing(slow));
    ASSERT_TRUE(manager.StartCrossing(other));
    EXPECT_FLOAT_EQ(slow->animFlag().speed(), 0.4f);
    EXPECT_FALSE(slow->moveRule()->IsTweenComplete);
    EXPECT_EQ(slow->trans()->localScale(), (Vector3{0.9f, 0.9f, 0.9f}));
    Run(9.9f);
    EXPECT_FALSE(slow->moveRule()->IsTweenComplete);
    Run(0.2f);
    ASSERT_TRUE(slow->moveRule()->IsTweenComplete) << "the fish with id 1 crosses in 10 s";
    const Vector3 end = slow->trans()->localPosition();
    EXPECT_NEAR(end.x, View().w(end.z) + 1.2f, 1e-3f) << "a fish at x = 0 heads for the right edge";
    EXPECT_GE(end.z, -8);
    EXPECT_LE(end.z, -2);
    const float base = -2.5f + (end.z + 8) * 0.2679492f;
    EXPECT_GE(end.y, base - 1e-4f);
    EXPECT_LE(end.y, base + 2 + 1e-4f);
    Run(10.5f);
    ASSERT_TRUE(other->moveRule()->IsTweenComplete);
    const Vector3 otherEnd = other->trans()->localPosition();
    EXPECT_NEAR(otherEnd.x, -View().w(otherEnd.z) - 1.2f, 1e-3f) << "a fish right of the middle goes left";
}

TEST_F(SwimFixture, ACrossingBlockedByTheCageIsSkippedAndTheWalkGoesOn) {
    engine::Random::InitState(8);
    FishBase* f = Fish(5, "17500000");
    GameController::Instance().mSceneState = eSceneState::game;
    // A cage across the whole right side: every draw's ray meets it.
    engine::GameObject* cage = engine::GameObject::Create("Cage");
    cage->SetLayer(Define::Get().CageLayer);
    cage->transform()->SetPosition({10, 0, -5});
    cage->AddComponent<engine::BoxCollider>()->size = {8, 40, 40};
    Place(f, {0, 0, -3});
    FishMoveRuleManager& manager = FishMoveRuleManager::Instance();
    EXPECT_FALSE(manager.StartCrossing(f));
    EXPECT_TRUE(f->moveRule()->IsTweenComplete) << "the fish waits for its next turn";
    EXPECT_FALSE(f->moveRule()->mCrossTween.IsActive());
    // The walk keeps visiting (and skipping) the fish without hanging, and ends once stopped.
    manager.StartGamingMove();
    Run(12, 1.0f / 30);
    EXPECT_TRUE(manager.WalkRunning());
    engine::GameObject::DestroyImmediate(cage);
    Run(6, 1.0f / 30);
    EXPECT_FALSE(f->moveRule()->IsTweenComplete) << "with the cage gone the fish crosses";
    manager.StopGamingMove();
    Run(6, 1.0f / 30);
    EXPECT_FALSE(manager.WalkRunning());
}

TEST_F(SwimFixture, ShowingTheCardsAgainRestartsTheOneWalk) {
    engine::Random::InitState(9);
    std::vector<FishBase*> fish;
    for (int i = 0; i < 4; ++i) fish.push_back(Fish(5, "1760000" + std::to_string(i)));
    GameController::Instance().mSceneState = eSceneState::game;
    FishMoveRuleManager& manager = FishMoveRuleManager::Instance();
    manager.StartGamingMove();
    Run(1.5f, 1.0f / 30);
    manager.StartGamingMove();
    manager.StartGamingMove();
    // One walk starts one crossing per visit: 1 s, then one fish every 3 to 5 s.
    int started = 0;
    std::vector<bool> was(fish.size(), true);
    for (int frame = 0; frame < 30 * 7; ++frame) {
        Step(1.0f / 30);
        for (size_t i = 0; i < fish.size(); ++i) {
            const bool complete = fish[i]->moveRule()->IsTweenComplete;
            if (was[i] && !complete) ++started;
            was[i] = complete;
        }
    }
    EXPECT_GE(started, 2);
    EXPECT_LE(started, 3);
    manager.StopGamingMove();
}

// A full tank of 30 fish for ten minutes of frame time: at home, then deals and the
// returns home between them. At home no fish leaves the visible box (beyond the
// clamps' reach) or stays below the floor; every state a fish enters ends in `wander`;
// the hunger is brought up to date once for the time that passed.
TEST_F(SwimFixture, ATankOf30FishForTenMinutesAtHomeAndThroughDeals) {
    engine::Random::InitState(30);
    // Two decorations the fish must swim around.
    for (Vector3 at : {Vector3{-1.5f, -2.5f, -1}, Vector3{2, -2, 2}}) {
        engine::GameObject* deco = engine::GameObject::Create("Deco");
        engine::GameObject* holder = engine::GameObject::Create("holder", deco->transform());
        engine::GameObject* box = engine::GameObject::Create("box", holder->transform());
        box->transform()->SetPosition(at);
        box->SetLayer(Define::Get().ArchitectureLayer);
        box->AddComponent<engine::BoxCollider>()->size = {1.2f, 1.2f, 1.2f};
    }
    // Three of the fish have bodies the others' rays can meet (every body makes each ray
    // dearer, and the avoidance has its own tests).
    int bodies = 0;
    FishBase::modelMaker = [&bodies](const FishInfo& info, engine::Transform* parent) {
        engine::GameObject* model = engine::GameObject::Create("fish" + std::to_string(info.id), parent);
        if (bodies++ % 10 == 0) model->AddComponent<engine::SphereCollider>()->radius = 0.35f;
        engine::GameObject::Create("mouth", model->transform())->transform()->SetLocalPosition({0, 0, 0.4f});
        return model;
    };
    GameController& gc = GameController::Instance();
    const std::int64_t fedAt = Helper::GetTimeStamp() - 1000;
    std::vector<FishBase*> fish;
    for (int i = 0; i < 30; ++i) {
        fish.push_back(Fish(i % 20 + 1, std::to_string(1900000000 + i), 2, 1000));
        ++gc.mCurFishNum;
    }
    FishMoveRuleManager& manager = FishMoveRuleManager::Instance();
    const auto areaCheck = ScheduleUpdateHandler::Of(&manager, &FishMoveRuleManager::CheckArea);
    schedule->On(2, areaCheck, 2147483647);

    const TankView v = View();
    const float dt = 0.1f;  // large fixed steps keep the ten minutes quick
    float clock = 0;
    int outside = 0;
    float worstOut = 0, worstFront = 0, worstBack = 0;
    std::vector<float> sinceWander(fish.size(), 0), longestAway(fish.size(), 0);
    std::set<eFishState> seen;
    auto frames = [&](float seconds, bool home) {
        for (float t = 0; t < seconds; t += dt) {
            Step(dt);
            clock += dt;
            if (clock >= 1) {
                clock -= 1;
                engine::CalendarClock::Advance(std::chrono::seconds(1));
            }
            for (size_t i = 0; i < fish.size(); ++i) {
                const eFishState s = fish[i]->State();
                seen.insert(s);
                sinceWander[i] = s == eFishState::wander || s == eFishState::exit ? 0 : sinceWander[i] + dt;
                if (home && s != eFishState::exit) longestAway[i] = std::max(longestAway[i], sinceWander[i]);
                if (!home || s == eFishState::exit || (sinceWander[i] > 0 && s == eFishState::enter)) continue;
                const Vector3 p = fish[i]->trans()->localPosition();
                // The clamps' reach: the side put back at w + 1, depth and floor tweened back in 0.5 s.
                const float over =
                    std::max({std::fabs(p.x) - v.w(p.z) - 1, p.z - v.B() - 0.5f, v.F() - p.z - 0.5f, p.y - v.h(p.z)});
                if (over > 0.25f) {  // one step's swim past the clamp, at these large steps
                    ++outside;
                    worstOut = std::max(worstOut, over);
                }
                // The floor the clamp lifts a fish to, near the front; further back the tank
                // test turns a fish that comes within 0.2 of the rising back floor.
                if (p.z <= 0.5f) {
                    const float g = p.z / (kD * 0.5f) * v.h(p.z) + 0.1f;
                    worstFront = std::max(worstFront, g - p.y);
                } else {
                    worstBack = std::max(worstBack, p.z / 2.5f - p.y);
                }
            }
        }
    };
    auto leaveHome = [&] {
        gc.mSceneState = eSceneState::game;
        schedule->Off(areaCheck);
        for (FishBase* f : fish) f->SetState(eFishState::exit);
        manager.StartGamingMove();
    };
    auto comeHome = [&] {
        manager.StopGamingMove();
        for (FishBase* f : fish) f->SetState(eFishState::enter);
        gc.mSceneState = eSceneState::main;
        schedule->Off(areaCheck);
        schedule->On(2, areaCheck, 2147483647);
    };
    frames(150, true);
    for (int i = 0; i < 4; ++i) fish[i]->Sleep();
    for (int i = 4; i < 8; ++i) fish[i]->Think();
    frames(60, true);
    leaveHome();
    frames(120, false);
    comeHome();
    frames(90, true);
    leaveHome();
    frames(60, false);
    comeHome();
    frames(120, true);

    EXPECT_EQ(outside, 0) << "frames with a fish out of the box, by up to " << worstOut;
    // Lifted by the clamp's tween, or turned by the tank test, before it is deep below.
    EXPECT_LT(worstFront, 0.8f);
    EXPECT_LT(worstBack, 0.8f);
    for (size_t i = 0; i < fish.size(); ++i) {
        EXPECT_EQ(fish[i]->State(), eFishState::wander) << "fish " << i;
        EXPECT_LT(longestAway[i], 30) << "fish " << i << " stayed out of `wander`";
        // 1000 s before the run and 600 s in it: one unit of hunger, taken once.
        EXPECT_EQ(fish[i]->GetFishData().hunger, 1) << "fish " << i;
        EXPECT_EQ(fish[i]->GetFishData().eatTime, std::to_string(fedAt + 1080)) << "fish " << i;
    }
    EXPECT_TRUE(seen.count(eFishState::behavior) && seen.count(eFishState::enter) && seen.count(eFishState::exit));
    // The areas were balanced: most fish near the floor, some at the top and the back.
    std::map<int, int> areas;
    for (FishBase* f : fish) ++areas[f->moveRule()->mTargetArea];
    EXPECT_GE(areas[Area::Bottom], 15);
    EXPECT_GE(areas[Area::Top] + areas[Area::Back], 3);
}

}  // namespace
