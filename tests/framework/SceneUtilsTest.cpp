/*
 * Checks scene, copy and animation helpers by running them on small hand-built scenes. The harness
 * supplies taps and frames, and lambdas count or record what the helpers cause. Frame counts
 * matter in the particle test, where an action must come neither early nor twice.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipAnimation.h"
#include "framework/helpers/Clone.h"
#include "framework/HelperScreen.h"
#include "framework/helpers/Utils.h"
#include "tests/engine/ui/UIBuild.h"
#include "tests/engine/ui/UITestHarness.h"

namespace {
// The flag is set by hand, so a test decides in which frame the effect counts as stopped.
struct Effect : engine::Component {
    bool stopped = false;
    bool isStopped() const { return stopped; }
};
struct Record {
    std::string name;
    std::vector<int> values;
    bool operator==(const Record&) const = default;
};
// Gives Record its JSON conversions. A field that is not listed here is left out of the JSON in
// both directions.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, name, values)

std::shared_ptr<engine::AnimationClip> Grow() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "grow";
    engine::AnimationCurve c;
    // The end values 2 and 5 differ from each other and from the 0 the test starts with, so a
    // sampled value tells which end of the clip was applied.
    c.AddKey(0, 2);
    c.AddKey(1, 5);
    clip->SetCurve("scale", c);
    return clip;
}
}  // namespace

TEST(HelperScene, TriggerEventsAndParticleWaits) {
    uitest::Harness h;
    engine::GameObject* canvas = uitest::MakeCanvas();
    engine::GameObject* bubble = uitest::Node("Bubble", canvas->transform(), {0, 0}, {200, 200}, true);
    auto* trigger = bubble->AddComponent<engine::EventTrigger>();
    int downs = 0;
    Helper::AddTriggerEvent(trigger, engine::EventTriggerType::PointerDown,
                            [&](engine::PointerEventData&) { ++downs; });
    h.Tap(uitest::Screen(0, 0));
    EXPECT_EQ(downs, 1);

    auto* a = engine::GameObject::Create("fxA")->AddComponent<Effect>();
    auto* b = engine::GameObject::Create("fxB")->AddComponent<Effect>();
    int done = 0;
    // The action has to wait for both effects: stopping only a, below, must not trigger it.
    Helper::ParticleSystemDoCompletement<Effect>({a, b}, [&] { ++done; });
    h.Frames(3);
    a->stopped = true;
    h.Frames(3);
    EXPECT_EQ(done, 0);
    b->stopped = true;
    h.Frame();  // seen stopped at the end of this frame
    EXPECT_EQ(done, 0);
    h.Frame();  // and the action one frame later
    EXPECT_EQ(done, 1);
    h.Frames(3);
    EXPECT_EQ(done, 1);
    // An empty list: one frame later.
    Helper::ParticleSystemDoCompletement<Effect>({}, [&] { ++done; });
    // Still 1 right after the call: even with nothing to wait for, the action does not run inside
    // it.
    EXPECT_EQ(done, 1);
    h.Frame();
    EXPECT_EQ(done, 2);
}

TEST(HelperScene, DeepCopySharesNothing) {
    Record r{"fish", {1, 2, 3}};
    Record copy = Helper::DeepCopy(r);
    EXPECT_EQ(copy, r);
    // Growing the copy's vector would show in r if the two shared storage.
    copy.values.push_back(4);
    EXPECT_EQ(r.values.size(), 3u);
    EXPECT_FALSE(Clone::DeepCopy<Record>(nullptr));
    Helper::TestBolin();
}

TEST(MakerUtils, ClipShortcutsAndStretch) {
    uitest::Harness h;
    auto* anim = engine::GameObject::Create("card")->AddComponent<engine::ClipAnimation>();
    float scale = 0;
    // Ignores both names and keeps the last value written, which is enough as the clip has a
    // single curve.
    anim->binding = [&](const std::string&, const std::string&, float v) { scale = v; };
    anim->AddClip(Grow());
    // Writes the curve's value at time 0, which is 2, and must not leave the clip playing.
    QuorlyGame::Utils::ShowFirstFrame(anim);
    EXPECT_FLOAT_EQ(scale, 2);
    EXPECT_FALSE(anim->isPlaying());
    int ended = 0;
    QuorlyGame::Utils::PlayAnim(anim, "grow", [&] { ++ended; });
    h.Seconds(0.5);
    EXPECT_GT(scale, 2);
    EXPECT_EQ(ended, 0);
    // 0.5 + 0.6 = 1.1 s in total, just past the end of the one-second clip, so the callback has
    // run once.
    h.Seconds(0.6);
    EXPECT_FLOAT_EQ(scale, 5);
    EXPECT_EQ(ended, 1);
    QuorlyGame::Utils::PlayAnims(anim, "grow", 0.5f, -1);  // backwards from the middle
    // Half a second would be enough to get from the middle back to the start, where the curve
    // gives 2.
    h.Seconds(1);
    EXPECT_FLOAT_EQ(scale, 2);

    engine::GameObject* parent = uitest::Node("p", nullptr, {0, 0}, {300, 200});
    // The child starts with an offset, a small size and, below, a scale of 2, so that each value
    // the stretch resets is visibly wrong beforehand.
    engine::GameObject* child = uitest::Node("c", parent->transform(), {40, 50}, {10, 10});
    child->transform()->SetLocalScale({2, 2, 2});
    QuorlyGame::Utils::StretchRectTransform(child);
    // A null object must be accepted without effect.
    QuorlyGame::Utils::StretchRectTransform(static_cast<engine::GameObject*>(nullptr));
    EXPECT_FLOAT_EQ(uitest::RT(child)->rect().width, 300);
    EXPECT_EQ(child->transform()->localPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(child->transform()->localScale(), (engine::Vector3{1, 1, 1}));
}
