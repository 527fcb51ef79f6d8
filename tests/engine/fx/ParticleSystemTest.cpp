#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldRenderModel.h"
#include "engine/template/Template.h"
#include "tests/engine/ui/UITestHarness.h"

using namespace engine;

namespace {
// A system that emits nothing by itself: each test switches on what it needs.
ParticleSystem* Quiet(const char* name, Transform* parent = nullptr) {
    auto* ps = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
    ps->rateOverTime = 0;
    ps->startLifetime = 1;
    ps->loop = false;
    ps->duration = 1;
    return ps;
}
}  // namespace

TEST(ParticleSystem, RateAndLifetimeSetTheLivingCount) {
    struct Case {
        float rate, lifetime, seconds;
        int alive;
    };
    // 60 frames a second; particles live `lifetime`, so the living ones are those of the last lifetime.
    const Case cases[] = {{10, 5, 1, 10}, {10, 0.5f, 2, 5}, {30, 0.25f, 1, 8}, {0, 5, 1, 0}};
    for (const Case& c : cases) {
        uitest::Harness h;
        ParticleSystem* ps = Quiet("Bubbles");
        ps->rateOverTime = c.rate;
        ps->startLifetime = c.lifetime;
        ps->loop = true;
        h.Seconds(c.seconds);
        EXPECT_NEAR(ps->particleCount(), c.alive, 1) << c.rate << "/s for " << c.seconds << " s";
        for (const auto& p : ps->particles()) EXPECT_LT(p.age, c.lifetime);
    }
}

TEST(ParticleSystem, BurstsFireAtTheirTimesAndCycles) {
    uitest::Harness h;
    ParticleSystem* ps = Quiet("Hearts");
    ps->startLifetime = 10;
    ps->duration = 2;
    ps->bursts = {{0, 7, 1, 0.01f}, {0.5f, 3, 2, 0.25f}};
    h.Frame();
    EXPECT_EQ(ps->particleCount(), 7);
    h.Seconds(0.45);
    EXPECT_EQ(ps->particleCount(), 7);
    h.Seconds(0.05);
    EXPECT_EQ(ps->particleCount(), 10);
    h.Seconds(0.25);
    EXPECT_EQ(ps->particleCount(), 13);
    h.Seconds(1.5);
    EXPECT_EQ(ps->particleCount(), 13);  // two cycles only, and no loop
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
}

TEST(ParticleSystem, StopActionRunsOnceWhenTheLastParticleDies) {
    uitest::Harness h;
    ParticleSystem* ps = Quiet("Star");
    ps->loop = true;
    ps->rateOverTime = 20;
    int stops = 0;
    ps->SetStopAction([&](ParticleSystem& s) {
        EXPECT_EQ(&s, ps);
        ++stops;
    });
    h.Seconds(2);
    EXPECT_EQ(stops, 0);  // a looping system never ends by itself
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive());  // its particles still fly
    h.Seconds(0.9);
    EXPECT_EQ(stops, 0);
    h.Seconds(0.2);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_TRUE(ps->isStopped());
    h.Seconds(1);
    EXPECT_EQ(stops, 1);

    // A system that does not loop ends after its duration and its last particle's life.
    ps->loop = false;
    ps->duration = 0.5f;
    ps->Play();
    h.Seconds(1.4);
    EXPECT_EQ(stops, 1);
    h.Seconds(0.2);
    EXPECT_EQ(stops, 2);

    // Stopped and cleared at once: the action follows in the next advance.
    ps->Play();
    h.Frame();
    ps->Stop(true, true);
    EXPECT_EQ(ps->particleCount(), 0);
    h.Frame();
    EXPECT_EQ(stops, 3);
}

TEST(ParticleSystem, IsAliveLooksAtTheWholeTree) {
    uitest::Harness h;
    ParticleSystem* root = Quiet("Effect");
    ParticleSystem* child = Quiet("Sparks", root->transform());
    child->startLifetime = 2;
    child->bursts = {{0, 4, 1, 0.01f}};
    root->Stop(false);
    h.Seconds(1.5);
    EXPECT_FALSE(root->IsAlive(false));
    EXPECT_TRUE(root->IsAlive(true));
    EXPECT_EQ(ParticleSystem::InSubtree(root->gameObject()).size(), 2u);
    // Stopping and clearing the tree ends both.
    root->Stop(true, true);
    EXPECT_FALSE(root->IsAlive(true));
    // A switched-off effect plays from the start when switched on again.
    root->gameObject()->SetActive(false);
    root->gameObject()->SetActive(true);
    h.Frame();
    EXPECT_EQ(child->particleCount(), 4);
}

TEST(ParticleSystem, ReadFromATemplate) {
    uitest::Harness h;
    Resources::SetOverride("Effects/eff_prefab/test_bubbles", R"({
        "name": "test_bubbles", "components": [{"type": "Transform"}],
        "children": [{"name": "bubbles", "components": [{"type": "Transform"},
          {"type": "ParticleSystem", "duration": 1.5, "loop": false, "startLifetime": [1, 2], "startSize": 0.3,
           "rateOverTime": 0, "bursts": [{"time": 0, "count": 5}], "shape": "Sphere", "radius": 0.5,
           "gravityModifier": -0.1, "colorOverLifetime": [{"time": 0, "color": "#FFFFFFFF"}, {"time": 1, "color": "#FFFFFF00"}],
           "sizeOverLifetime": [{"time": 0, "value": 0.5}, {"time": 1, "value": 1.2}],
           "sprite": {"sheet": "Effects/Sheet", "name": "bubble"}, "blend": "Additive", "sortingOrder": 3}]}]})");
    GameObject* fx = Template::Instantiate("Effects/eff_prefab/test_bubbles");
    ASSERT_NE(fx, nullptr);
    auto* ps = fx->transform()->Find("bubbles")->gameObject()->GetComponent<ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    EXPECT_FLOAT_EQ(ps->duration, 1.5f);
    EXPECT_EQ(ps->startLifetime, (ParticleRange{1, 2}));
    EXPECT_EQ(ps->shape, ParticleSystem::Shape::Sphere);
    EXPECT_EQ(ps->colorOverLifetime.size(), 2u);
    EXPECT_EQ(ps->sprite.name, "bubble");
    EXPECT_EQ(ps->sharedMaterial()->blend, WorldBlend::Additive);
    EXPECT_EQ(ps->sortingOrder, 3);
    h.Frame();
    EXPECT_EQ(ps->particleCount(), 5);

    // A misspelt field fails the load with the node named.
    std::string error;
    EXPECT_EQ(Template::Parse(R"({"name": "x", "components": [{"type": "ParticleSystem", "bursts": [{"tme": 0}]}]})",
                              "Effects/x", error),
              nullptr);
    EXPECT_NE(error.find("bursts"), std::string::npos) << error;
}

TEST(ParticleSystem, DrawnAsQuadsFacingTheCameraFarthestFirst) {
    uitest::Harness h;
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 0, -10});
    camGo->AddComponent<Camera>();
    ParticleSystem* ps = Quiet("Bubbles");
    ps->shape = ParticleSystem::Shape::Box;
    ps->boxSize = {4, 4, 4};
    ps->startSpeed = 0;
    ps->startSize = 0.5f;
    ps->startColor = {0.5f, 0.8f, 1, 1};
    ps->colorOverLifetime = {{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
    ps->bursts = {{0, 20, 1, 0.01f}};
    h.Frames(31);  // half of the particles' life
    WorldLayer layer;
    WorldRenderModel::Build(layer);
    ASSERT_EQ(layer.draws.size(), 1u);
    const WorldDraw& d = layer.draws[0];
    EXPECT_EQ(d.blend, WorldBlend::Alpha);
    ASSERT_EQ(d.quads.size(), 20u);
    float last = 1e9f;
    for (const WorldQuad& q : d.quads) {
        // Upright squares in a plane facing the camera, half a unit wide.
        EXPECT_FLOAT_EQ(q.corners[0].z, q.corners[2].z);
        EXPECT_NEAR(q.corners[1].x - q.corners[0].x, 0.5f, 1e-4);
        EXPECT_NEAR(q.corners[3].y - q.corners[0].y, 0.5f, 1e-4);
        EXPECT_LE(q.corners[0].z, last);
        last = q.corners[0].z;
        EXPECT_NEAR(q.color.a, 0.5f, 0.02f);
        EXPECT_FLOAT_EQ(q.color.r, 0.5f);
    }
    // The headless record keeps what is drawn and where, without the quads.
    WorldRenderModel::Build(layer, true);
    ASSERT_EQ(layer.draws.size(), 1u);
    EXPECT_TRUE(layer.draws[0].quads.empty());
    EXPECT_GT(layer.draws[0].screenRect.width, 0);
}
