/*
 * Plays simple clips on a ClipPlayer and reads back the values and event texts it hands out. The
 * clips are straight ramps of one property, so the expected value at a given moment can be worked
 * out by hand, and the test harness supplies the passing of time. Blending, the end hook, events
 * and loading by resource path are covered in turn.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/GameObject.h"
#include "engine/fx/ClipPlayer.h"
#include "engine/template/Template.h"
#include "tests/engine/ui/UITestHarness.h"

using namespace engine;

namespace {
// A clip moving ":x" from `from` to `to` over `length` seconds.
std::shared_ptr<AnimationClip> Ramp(const char* name, float from, float to, float length, bool loop = false) {
    // The slope on both sides of each key makes the curve a straight line. Length must not be 0,
    // since the slope divides by it; the clip's own length follows from the last key. With no path
    // set, values arrive under ":x".
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->loop = loop;
    AnimationCurve curve;
    float slope = (to - from) / length;
    curve.AddKey(Keyframe{0, from, slope, slope});
    curve.AddKey(Keyframe{length, to, slope, slope});
    c->SetCurve("x", curve);
    return c;
}

// Members are initialised in the order written, so the harness exists before the fish is created.
// The callbacks hold a pointer to this struct, so it must stay where it is.
struct Player {
    uitest::Harness h;
    ClipPlayer* p = GameObject::Create("Fish")->AddComponent<ClipPlayer>();
    std::map<std::string, float> values;
    std::vector<std::string> events;
    Player() {
        p->SetBinding(
            [this](const std::string& path, const std::string& prop, float v) { values[path + ":" + prop] = v; });
        p->SetEventHandler([this](const std::string& text) { events.push_back(text); });
    }
};
}  // namespace

TEST(ClipPlayer, CrossFadeBlendsThePreviousClipOut) {
    Player t;
    t.p->clips = {Ramp("swim", 0, 0, 1, true), Ramp("happy", 10, 10, 2)};
    EXPECT_FALSE(t.p->Play(2));  // out of range: nothing changes
    EXPECT_TRUE(t.p->Play(0));
    t.h.Frames(6);
    EXPECT_FLOAT_EQ(t.values[":x"], 0);
    EXPECT_TRUE(t.p->Play(1, 0.2f));
    EXPECT_TRUE(t.p->isCrossFading());
    t.h.Frames(6);  // 0.1 s: half way
    // Swim stays at 0 and happy at 10, so the value shows the weight directly: half of 0.2 s gives
    // 0.5 * 10 = 5.
    EXPECT_NEAR(t.values[":x"], 5, 0.01);
    t.h.Frames(6);
    EXPECT_NEAR(t.values[":x"], 10, 1e-4);
    EXPECT_FALSE(t.p->isCrossFading());
    EXPECT_EQ(t.p->currentIndex(), 1);
    EXPECT_FLOAT_EQ(t.p->length(), 2);
    EXPECT_FLOAT_EQ(t.p->ClipLength(0), 1);
}

TEST(ClipPlayer, EndHookRunsOnceAtTheEndAtTheClipsSpeed) {
    Player t;
    t.p->clips = {Ramp("swim", 0, 1, 1, true), Ramp("sayhello", 0, 4, 1)};
    int ends = 0;
    t.p->Play(1, 0.25f, [&] { ++ends; });
    t.p->SetSpeed(2);  // the playing clip's speed
    t.h.Seconds(0.45);
    EXPECT_EQ(ends, 0);
    // At speed 2, 0.45 s of real time is 0.9 of the clip, and 4 * 0.9 = 3.6. The fade is over by
    // then. One frame moves the value by about 0.13, hence the wide tolerance.
    EXPECT_NEAR(t.values[":x"], 3.6f, 0.15);
    // Now at 0.55 s, or 1.1 clip seconds: past the end, so the hook has run.
    t.h.Seconds(0.1);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(t.values[":x"], 4);  // held at its end
    t.h.Seconds(1);
    EXPECT_EQ(ends, 1);
    // A new play drops the hook of the one before.
    t.p->Play(1, 0, [&] { ++ends; });
    t.p->Play(0);
    t.h.Seconds(2);
    EXPECT_EQ(ends, 1);
    // A looping clip ends at its first cycle; the hook may start the next clip.
    t.p->Play(0, 0, [&] {
        ++ends;
        // Starting a clip from inside the hook must hold: the player may not fall back to the
        // looping clip afterwards.
        t.p->Play(1);
    });
    t.h.Seconds(1.05);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(t.p->currentIndex(), 1);
}

TEST(ClipPlayer, EventsDeliverTheirTextEachCycle) {
    Player t;
    auto clip = Ramp("think", 0, 1, 1, true);
    clip->AddEvent({0, "OnAnimationEvent", "start"});
    clip->AddEvent({0.5f, "OnAnimationEvent", "bubble"});
    t.p->clips = {clip};
    t.p->Play(0);
    t.h.Seconds(0.55);
    EXPECT_EQ(t.events, (std::vector<std::string>{"start", "bubble"}));
    // From 0.55 to 1.55 s the clip wraps once, so start comes again at 1.0 and bubble at 1.5.
    t.h.Seconds(1);
    EXPECT_EQ(t.events, (std::vector<std::string>{"start", "bubble", "start", "bubble"}));
    // A disabled player stands still.
    t.p->SetEnabled(false);
    t.h.Seconds(1);
    EXPECT_EQ(t.events.size(), 4u);
}

TEST(ClipPlayer, ClipsByResourcePathFromATemplate) {
    uitest::Harness h;
    // Overrides stand in for resource files, so the template can name its clip by path just as a
    // real one would.
    Resources::SetOverride("Anim/test_wave", R"({"name": "wave", "length": 0.5, "loop": true,
        "curves": [{"property": "Tail:localEulerAngles.y", "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 0}]}],
        "events": [{"time": 0.25, "function": "OnAnimationEvent", "string": "splash"}]})");
    Resources::SetOverride("Model/test_fish", R"({"name": "fish", "components": [{"type": "Transform"},
        {"type": "ClipPlayer", "clips": ["Anim/test_wave"], "startClip": 0}]})");
    GameObject* fish = Template::Instantiate("Model/test_fish");
    ASSERT_NE(fish, nullptr);
    auto* player = fish->GetComponent<ClipPlayer>();
    ASSERT_EQ(player->clipCount(), 1);
    EXPECT_FLOAT_EQ(player->ClipLength(0), 0.5f);
    std::vector<std::string> texts;
    player->SetEventHandler([&](const std::string& text) { texts.push_back(text); });
    // 0.3 s lies past the event at 0.25 and before the loop at 0.5, so the text arrives exactly
    // once. No Play call is made; startClip begins it.
    h.Seconds(0.3);
    EXPECT_EQ(player->currentIndex(), 0);  // the start clip plays
    EXPECT_EQ(texts, std::vector<std::string>{"splash"});

    // A clip that is not there fails the template's load, naming it.
    std::string error;
    EXPECT_EQ(Template::Parse(R"({"name": "x", "components": [{"type": "ClipPlayer", "clips": ["Anim/none"]}]})",
                              "Model/x", error),
              nullptr);
    EXPECT_NE(error.find("Anim/none"), std::string::npos) << error;
}
