#include "aquarium/FishCollider.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "aquarium/HitNeighborInfo.h"
#include "data/LayerDefine.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Log.h"
#include "engine/singleton/Singleton.h"
#include "engine/time/Time.h"
#include "framework/ScheduleManager.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// A fish as the probe sees it: root (facing +z) / "MiddleGo" / model with a sphere
// collider and the child "mouth" at its front.
struct TestFish : IFishColliderHost {
    GameObject* root = nullptr;
    GameObject* model = nullptr;
    bool avoid = false;
    std::optional<HitNeighborInfo> info;
    int lockZ = 0, unlock = 0;
    std::set<const GameObject*> entities;

    explicit TestFish(Vector3 at) {
        root = GameObject::Create("fish");
        root->transform()->SetPosition(at);
        GameObject* middle = GameObject::Create("MiddleGo", root->transform());
        model = GameObject::Create("model", middle->transform());
        model->SetLayer(Define::Get().FishLayer);
        model->AddComponent<engine::SphereCollider>()->radius = 0.5f;
        GameObject::Create("mouth", model->transform())->transform()->SetLocalPosition({0, 0, 0.5f});
        // A fin of its own ahead of the mouth: the fish never sees itself.
        GameObject* fin = GameObject::Create("fin", model->transform());
        fin->transform()->SetLocalPosition({0.25f, 0.25f, 0.58f});
        fin->SetLayer(Define::Get().FishLayer);
        fin->AddComponent<engine::SphereCollider>()->radius = 0.05f;
    }
    engine::Transform* ProbeRoot() const override { return root->transform(); }
    engine::Transform* ProbeVisual() const override { return model->transform(); }
    bool IsAvoid() const override { return avoid; }
    void SetHitInfo(const std::string& name, int layer, Vector3 entry, Vector3 normal, Vector3 point) override {
        avoid = true;
        info = HitNeighborInfo{name, entry, normal, point, layer};
    }
    void ClearHitInfo() override {
        avoid = false;
        info.reset();
    }
    void LockPosZ() override { ++lockZ; }
    void UnlockPos() override { ++unlock; }
    bool IsLiveEntity(const GameObject* go) const override { return entities.count(go) > 0; }
};

// An obstacle shaped like an entity: root / holder / visual with a box collider.
GameObject* Obstacle(const std::string& name, Vector3 at, Vector3 size, int layer) {
    GameObject* root = GameObject::Create(name);
    root->transform()->SetPosition(at);
    GameObject* holder = GameObject::Create("holder", root->transform());
    GameObject* visual = GameObject::Create("visual", holder->transform());
    visual->SetLayer(layer);
    visual->AddComponent<engine::BoxCollider>()->size = size;
    return root;
}

struct FishColliderFixture : ::testing::Test {
    void SetUp() override { engine::Log::SetStderr(false); }
    void TearDown() override {
        engine::World::Get().Clear();
        engine::SingletonRegistry::ResetAll();
        engine::Log::SetStderr(true);
    }
};

TEST_F(FishColliderFixture, AContactIsReportedOnceAndItsFirstHitIsKept) {
    TestFish fish({0, 0, 0});
    FishCollider probe(&fish);
    // A rock whose face is 0.1 ahead of the mouth, wide enough for all three rays.
    GameObject* rock = Obstacle("rock", {0, 0, 0.7f}, {2, 2, 0.2f}, Define::Get().ArchitectureLayer);

    struct Step {
        const char* what;
        std::function<void()> before;
        bool reported;
        bool avoid;
    };
    const Step steps[] = {
        // Created against the rock: recorded, but not reported until the rays have missed once.
        {"created in contact", [] {}, false, true},
        {"still in contact", [] {}, false, true},
        {"rock gone", [&] { rock->SetActive(false); }, false, false},
        {"rock back", [&] { rock->SetActive(true); }, true, true},
        {"contact lasts", [] {}, false, true},
        {"the target choice used the record", [&] { fish.ClearHitInfo(); }, false, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.before();
        EXPECT_EQ(probe.CheckAroundCollider(), s.reported);
        EXPECT_EQ(fish.avoid, s.avoid);
        EXPECT_EQ(fish.info.has_value(), s.avoid);
    }
    ASSERT_TRUE(fish.info);
    EXPECT_EQ(fish.info->hitName, "rock");  // the grandparent of the collider's object
    EXPECT_EQ(fish.info->layer, Define::Get().ArchitectureLayer);
    EXPECT_NEAR(fish.info->entryPoint.z, 0.6f, 1e-5);
    EXPECT_NEAR(fish.info->normalVec.z, -1, 1e-5);
    EXPECT_NEAR(fish.info->entryVec.z, 1, 1e-5);
}

TEST_F(FishColliderFixture, LaterRaysDoNotReplaceTheFirstRecord) {
    // The fish turned to face +x; its first ray (0.25 across, 0.25 up) passes left of
    // the mouth in the fish's frame, which is world z = -0.25.
    TestFish fish({0, 0, 0});
    fish.root->transform()->SetEulerAngles({0, 90, 0});
    FishCollider probe(&fish);
    const Vector3 mouth = fish.model->transform()->Find("mouth")->position();
    // Only the upper rays reach the "cage"; the lower ray reaches a decoration nearer.
    Obstacle("cage", mouth + Vector3{0.25f, 0.25f, 0}, {0.2f, 0.2f, 1}, Define::Get().CageLayer);
    Obstacle("shell", mouth + Vector3{0.1f, -0.25f, 0}, {0.1f, 0.1f, 0.1f}, Define::Get().ArchitectureLayer);
    probe.CheckAroundCollider();
    ASSERT_TRUE(fish.info);
    EXPECT_EQ(fish.info->hitName, "cage");
    EXPECT_EQ(fish.info->layer, Define::Get().CageLayer);
    EXPECT_NEAR(fish.info->entryVec.x, 1, 1e-5);
    EXPECT_NEAR(fish.info->normalVec.x, -1, 1e-5);
    // Off the fish's layers nothing counts.
    engine::World::Get().Clear();
    TestFish other({0, 0, 0});
    FishCollider probe2(&other);
    Obstacle("food", {0, 0, 0.7f}, {2, 2, 0.2f}, Define::Get().FoodLayer);
    probe2.CheckAroundCollider();
    EXPECT_FALSE(other.avoid);
}

TEST(HitNeighborInfo, ReflectsTheFacingOffTheSurface) {
    struct Case {
        Vector3 entry, normal, expected;
    };
    const float h = 0.70710678f;
    const Case cases[] = {
        {{0, 0, 1}, {0, 0, -1}, {0, 0, -1}},  // head-on: straight back
        {{h, 0, h}, {0, 0, -1}, {h, 0, -h}},  // glancing: mirrored in depth
        {{1, 0, 0}, {0, 0, -3}, {1, 0, 0}},   // along the surface, normal not unit: unchanged
        {{0, 2, 2}, {0, -1, 0}, {0, -h, h}},  // a long facing comes out unit length
    };
    for (const Case& c : cases) {
        HitNeighborInfo info{"x", c.entry, c.normal, {}, 0};
        Vector3 r = info.ReflectedEntry();
        EXPECT_NEAR(r.x, c.expected.x, 1e-5);
        EXPECT_NEAR(r.y, c.expected.y, 1e-5);
        EXPECT_NEAR(r.z, c.expected.z, 1e-5);
    }
}

TEST_F(FishColliderFixture, MouthTestStopsOnlyForObjectsOutsideLiveEntities) {
    ScheduleManager* sm = GameObject::Create("ScheduleManager")->AddComponent<ScheduleManager>();
    sm->SetInitedForTest(true);
    TestFish fish({0, 0, 0});
    FishCollider probe(&fish);
    GameObject* friendFish = Obstacle("friend", {0, 0, 0.7f}, {0.2f, 0.2f, 0.2f}, Define::Get().FishLayer);
    fish.entities.insert(friendFish);
    // A live entity ahead: no stop, locks cleared.
    EXPECT_FALSE(probe.CheckCollider());
    EXPECT_EQ(fish.unlock, 1);
    // Something that is no entity: stops once, locks depth, then lets the fish on for 1 s.
    friendFish->SetActive(false);
    Obstacle("glass", {0, 0, 0.7f}, {0.2f, 0.2f, 0.2f}, Define::Get().CageLayer);
    EXPECT_TRUE(probe.CheckCollider());
    EXPECT_EQ(fish.lockZ, 1);
    EXPECT_FALSE(probe.CheckCollider());
    sm->Step(0.5f);
    EXPECT_FALSE(probe.CheckCollider());
    sm->Step(0.6f);
    EXPECT_TRUE(probe.CheckCollider());
    EXPECT_EQ(fish.lockZ, 4);
}

TEST_F(FishColliderFixture, TheNKeyPushesTheFishOnlyInDeveloperBuilds) {
    TestFish fish({0, 0, 0});
    FishCollider probe(&fish);
    auto key = [](engine::InputEvent::Type type) {
        engine::Input::BeginFrame();
        engine::InputEvent e;
        e.type = type;
        e.key = 'N';
        engine::Input::Deliver(e);
    };
    key(engine::InputEvent::Type::Key);
    probe.Update(0.5f);
    engine::Input::BeginFrame();
    probe.Update(0.25f);
    key(engine::InputEvent::Type::KeyUp);
    probe.Update(0.5f);  // the tick of the release moves nothing
#ifdef MARLUNE_DEVTOOLS
    EXPECT_NEAR(fish.root->transform()->position().z, 0.75f, 1e-5);
#else
    EXPECT_NEAR(fish.root->transform()->position().z, 0, 1e-5);
#endif
    EXPECT_FALSE(probe.isKeyDown());
}

}  // namespace
