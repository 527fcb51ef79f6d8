// Effect views kept until their particle systems have stopped (keys that are taken,
// systems that are never counted, the release at the last stop), the clip effects of
// AnimationClipInfo, and every effect template of the tank loading.
#include <gtest/gtest.h>

#include "effects/ParticleSystemController.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/template/Template.h"
#include "framework/ScheduleManager.h"
#include "framework/ViewManager.h"
#include "tests/engine/ui/UITestHarness.h"

namespace {

using Assets::Scripts::Utilities::ParticleSystemController;
using Assets::Scripts::Utilities::ParticleSystemInfo;

// SetUp registers the effect under this path and the test creates its views from it, so both must
// use the same string.
constexpr const char* kFx = "Effects/TestBubbles";

// The harness is declared first, so it is constructed before the two singleton references are
// taken. Views that the controller hands to its release hook are collected in order, which lets a
// test check both which view went and when.
struct Effects : ::testing::Test {
    uitest::Harness h;
    ViewManager& vm = ViewManager::Instance();
    ParticleSystemController& psc = ParticleSystemController::Instance();
    std::vector<ViewNormal*> released;
    void SetUp() override {
        // Three systems that stop one after another, an "eff_0" and an inactive one.
        engine::Resources::SetOverride(kFx, R"({"name": "fx", "components": [{"type": "Transform"}], "children": [
            {"name": "a", "components": [{"type": "Transform"}, {"type": "ParticleSystem", "loop": false, "duration": 0.2, "startLifetime": 0.1, "rateOverTime": 20}]},
            {"name": "b", "components": [{"type": "Transform"}, {"type": "ParticleSystem", "loop": false, "duration": 0.4, "startLifetime": 0.1, "rateOverTime": 20}]},
            {"name": "c", "components": [{"type": "Transform"}, {"type": "ParticleSystem", "loop": false, "duration": 0.6, "startLifetime": 0.1, "rateOverTime": 20}]},
            {"name": "eff_0", "components": [{"type": "Transform"}, {"type": "ParticleSystem", "loop": false, "duration": 0.1}]},
            {"name": "off", "active": false, "components": [{"type": "Transform"}, {"type": "ParticleSystem"}]}]})");
        auto* schedule = engine::GameObject::Create("ScheduleManager")->AddComponent<ScheduleManager>();
        schedule->SetStartupSteps({});
        ASSERT_TRUE(vm.Init().Result());
        // The hook is static while the lambda captures this fixture, so it must not outlive the
        // test; TearDown clears it.
        ParticleSystemController::releaseView = [this](ViewNormal* v) { released.push_back(v); };
    }
    void TearDown() override { ParticleSystemController::releaseView = nullptr; }
    // Fills in just the view; the live count is left to the controller, which sets it once
    // tracking starts.
    ParticleSystemInfo Info(ViewNormal* v) {
        ParticleSystemInfo info;
        info.viewNormal = v;
        return info;
    }
};

// Adding a record does not start tracking: that begins with DestroyAfterAllParticleFinished, and
// just for the key it is given. Each counted system that stops lowers liveCount by one, and the
// stop that brings it to zero releases the view and erases the record.
TEST_F(Effects, AViewIsReleasedAtTheLastCountedStopAndTakenKeysGetVariants) {
    ViewNormal* first = vm.CreateView(kFx);
    ViewNormal* second = vm.CreateView(kFx);
    ViewNormal* third = vm.CreateView(kFx);
    psc.AddParticleInfo("effects_fishbubble4", Info(first));
    psc.AddParticleInfo("effects_fishbubble4", Info(second));
    psc.AddParticleInfo("effects_fishbubble4", Info(third));
    // A taken key grows by one digit per collision and keeps the digits it has: the second record
    // gets "1" appended, the third finds that key taken too and gets "2" behind it, hence "412"
    // and not "42".
    EXPECT_TRUE(psc.ParticleSystems().count("effects_fishbubble41"));
    EXPECT_TRUE(psc.ParticleSystems().count("effects_fishbubble412"));

    psc.DestroyAfterAllParticleFinished("effects_fishbubble4");
    EXPECT_EQ(psc.ParticleSystems()["effects_fishbubble4"].liveCount, 3)
        << "eff_0 and inactive systems are not counted";
    // Long enough for a (0.2 s of emission plus 0.1 s of particle life) but short of b's 0.4 s, so
    // one of three counts is gone.
    h.Frames(18);  // a has stopped, b and c still run
    EXPECT_TRUE(released.empty());
    EXPECT_EQ(psc.ParticleSystems()["effects_fishbubble4"].liveCount, 2);
    // Outlasts c, the longest system, so the last two counts go and the view is released once.
    h.Frames(40);
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(released[0], first) << "the first key addresses the first record";
    EXPECT_FALSE(psc.ParticleSystems().count("effects_fishbubble4"));

    // A record never tracked is never released; an unknown key changes nothing.
    psc.DeleteParticleLiveNum("no such effect");
    h.Frames(60);
    EXPECT_EQ(released.size(), 1u);
    EXPECT_TRUE(psc.ParticleSystems().count("effects_fishbubble41"));
}

TEST_F(Effects, ClipEffectsSwitchPerClipAndPerNamedSet) {
    auto swim = std::make_shared<engine::AnimationClip>(), sleep = std::make_shared<engine::AnimationClip>();
    engine::GameObject* model = engine::GameObject::Create("model");
    engine::GameObject* bubbles = engine::GameObject::Create("bubbles", model->transform());
    engine::GameObject* zs = engine::GameObject::Create("zs", model->transform());
    engine::GameObject* hearts = engine::GameObject::Create("hearts", model->transform());
    // Hidden beforehand so that ShowEffectSet is what turns it on later.
    hearts->SetActive(false);
    auto* info = model->AddComponent<AnimationClipInfo>();
    // The component's fields have to be in place before the first frame, because that frame plays
    // the start clip through playClip and switches the effects to match it.
    info->clipEffects = {{swim, {bubbles}}, {sleep, {zs}}};
    info->namedEffectSets = {{"love", {hearts}}, {"love", {bubbles}}};
    info->startPlayAnimationClip = swim;
    const engine::AnimationClip* played = nullptr;
    info->playClip = [&](const engine::AnimationClip& c) { played = &c; };
    h.Frames(1);
    EXPECT_EQ(played, swim.get());
    EXPECT_TRUE(bubbles->activeSelf());
    EXPECT_FALSE(zs->activeSelf());

    auto other = std::make_shared<engine::AnimationClip>();
    info->PlayEffectForClip(other.get(), true, false);  // no entry: the others go off
    EXPECT_FALSE(bubbles->activeSelf());
    info->PlayEffectForClip(sleep.get(), false, true);
    EXPECT_TRUE(zs->activeSelf());
    info->HideEffectForClip(sleep.get());
    EXPECT_FALSE(zs->activeSelf());

    // A scale other than 1 makes an unwanted reset visible. The later 0.5 replaces it outright:
    // the result is 0.5, not 2 × 0.5 = 1.
    hearts->transform()->SetLocalScale({2, 2, 2});
    // The bubbles were switched off above, so they would come on here if the lookup went past the
    // first "love" entry.
    info->ShowEffectSet("love");
    EXPECT_TRUE(hearts->activeSelf());
    EXPECT_EQ(hearts->transform()->localScale(), (engine::Vector3{2, 2, 2})) << "no scale given, none changed";
    EXPECT_FALSE(bubbles->activeSelf()) << "a later set of the same name is not touched";
    info->ShowEffectSet("love", 0.5f);
    EXPECT_EQ(hearts->transform()->localScale(), (engine::Vector3{0.5f, 0.5f, 0.5f}));
    info->HideEffectSet("love");
    EXPECT_FALSE(hearts->activeSelf());

    std::string heard;
    // Without a handler the event must simply return, since an empty std::function would throw
    // when called.
    info->OnAnimationEvent("ignored");
    info->eventHandler() = [&](const std::string& m) { heard = m; };
    info->OnAnimationEvent("blink");
    EXPECT_EQ(heard, "blink");
}

TEST(EffectTemplates, EveryTankEffectLoadsWithItsParticleSystem) {
    for (const char* name :
         {"effects_fishbubble", "effects_fishbubble2", "effects_fishbubble4", "effects_fishlove1",
          "effects_fishquestion", "effects_fishsleeping", "effects_fishfeeling", "effects_bgfishsd_1"}) {
        auto t = engine::Template::Load(std::string("Effects/eff_prefab/") + name);
        ASSERT_NE(t, nullptr) << name;
        bool particles = false;
        // Just the root's own components are searched, so a template whose particle system sits on
        // a child fails here.
        for (const auto& [entry, fields] : t->root().components)
            particles = particles || entry->type == "ParticleSystem";
        EXPECT_TRUE(particles) << name;
    }
}

}  // namespace
