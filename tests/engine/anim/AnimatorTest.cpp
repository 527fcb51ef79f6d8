/*
 * Loads one small controller from JSON, steps an Animator through frames of chosen length, and
 * checks which state it ends up in and what it reported on the way. A fixture feeds the animator's
 * callbacks into two logs: curve values into applied, events and finished clips into events,
 * stamped with a frame number. The logs keep call order, so comparing a whole list catches
 * missing, repeated and misplaced calls alike. The AnimJson tests need no animator: they hand
 * broken or unusual JSON to the loaders and check the error text or the parsed clip.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Log.h"

using namespace engine;

namespace {

// Clip lengths and event times are multiples of a quarter second, so frames of 0.25 land exactly
// on them. Close takes its clip by name from the callback given to the loader, and Empty has no
// clip, hence length 0. Out names both a trigger and a state. Idle can leave by that trigger, or
// past 0.75 of a cycle while open is set; Close is reached from other states once level is above
// 2.
const char* kController = R"({
  "parameters": [{"name": "Out", "type": "trigger"}, {"name": "open", "type": "bool"},
                 {"name": "level", "type": "int", "default": 0}, {"name": "speed", "type": "float", "default": 0.5}],
  "states": [
    {"name": "Idle", "loop": true, "clip": {"length": 1,
      "curves": [{"property": "Content/Icon:localScale.x",
                  "keys": [{"time": 0, "value": 0, "outTangent": 1}, {"time": 1, "value": 1, "inTangent": 1}]}],
      "events": [{"time": 0, "function": "Begin"}, {"time": 0.5, "function": "Half", "string": "h", "float": 1.5, "int": 3}]}},
    {"name": "Out", "clip": {"length": 0.5, "events": [{"time": 0.5, "function": "OutEnd"}]}},
    {"name": "Close", "clip": "Anim/Close"},
    {"name": "Empty"}
  ],
  "defaultState": "Idle",
  "transitions": [
    {"from": "Idle", "to": "Out", "conditions": [{"parameter": "Out", "mode": "if"}]},
    {"from": "Out", "to": "Idle", "hasExitTime": true, "exitTime": 1},
    {"from": "Any State", "to": "Close", "canTransitionToSelf": false,
     "conditions": [{"parameter": "level", "mode": "greater", "threshold": 2}]},
    {"from": "Idle", "to": "Empty", "hasExitTime": true, "exitTime": 0.75,
     "conditions": [{"parameter": "open", "mode": "if"}]}
  ]
})";

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Several tests provoke log messages, so stderr output stays off until TearDown restores
        // it.
        Log::SetStderr(false);
        auto close = std::make_shared<AnimationClip>();
        close->SetLength(2);
        // The lookup answers one name and returns null for others; it holds its own shared pointer
        // to the clip.
        controller = Animator::LoadController(kController, "Anim/Panel", [close](const std::string& name) {
            return name == "Anim/Close" ? close : nullptr;
        });
        // A fatal failure here makes GoogleTest skip the test body, so no test runs on a null
        // controller.
        ASSERT_NE(controller, nullptr);
        animator.SetController(controller);
        // Path and property are joined again with the colon that separates them in the JSON.
        // std::to_string prints six decimals, which the expected text has to match.
        animator.SetBinding([this](const std::string& path, const std::string& property, float value) {
            applied.push_back(path + ":" + property + "=" + std::to_string(value));
        });
        animator.OnEvent([this](const AnimationEvent& e) { Note(e.functionName); });
        animator.OnClipFinished([this](const std::string& state) { Note("finished " + state); });
    }
    void TearDown() override { Log::SetStderr(true); }
    // The counter goes up before the update, so what the callbacks note during the first update
    // carries @1. It keeps counting through a test: after twelve frames the next one is 13.
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            animator.Update(dt);
        }
    }
    void Note(const std::string& what) { events.push_back(what + " @" + std::to_string(frame)); }
    std::string State() const { return animator.GetCurrentStateInfo().name; }

    std::shared_ptr<AnimatorController> controller;
    Animator animator;
    std::vector<std::string> events, applied;
    int frame = 0;
};

TEST_F(AnimatorTest, LoopingClipFiresEachEventOnceEveryCycle) {
    // An event belongs to the frame whose step reaches it. Frame 2 goes from 0.25 to 0.5 and fires
    // Half; frame 3 starts at 0.5 and does not fire it again. Frame 4 lands on 1.0, which both
    // finishes the cycle and begins the next, so the finish is reported first and Begin follows in
    // the same frame.
    Frames(12, 0.25f);
    const std::vector<std::string> expected = {"Begin @1",          "Half @2",          "finished Idle @4", "Begin @4",
                                               "Half @6",           "finished Idle @8", "Begin @8",         "Half @10",
                                               "finished Idle @12", "Begin @12"};
    EXPECT_EQ(events, expected);
    // Normalised time keeps counting whole cycles for a looping clip: 12 * 0.25 s over a length of
    // 1 gives 3, not 0.
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo().normalizedTime, 3);
    // The single curve is applied once per update, after the time has advanced, so the first value
    // is that of 0.25 s and not of 0.
    ASSERT_EQ(applied.size(), 12u);
    EXPECT_EQ(applied[0], "Content/Icon:localScale.x=0.250000");

    // One long frame crosses every event of every cycle it covers.
    events.clear();
    // Playing the current state again restarts it at 0. The 2.6 s step then covers two full cycles
    // and 0.6 of a third: Begin, Half and finished twice, then Begin and Half.
    animator.Play("Idle");
    Frames(1, 2.6f);
    const std::vector<std::string> jump = {"Begin @13", "Half @13",          "finished Idle @13", "Begin @13",
                                           "Half @13",  "finished Idle @13", "Begin @13",         "Half @13"};
    EXPECT_EQ(events, jump);
}

TEST_F(AnimatorTest, EventArgumentsReachTheHandler) {
    AnimationEvent half;
    animator.OnEvent([&](const AnimationEvent& e) {
        if (e.functionName == "Half") half = e;
    });
    // Three frames reach 0.75 s, past the event at 0.5, so the copy has been filled by then.
    Frames(3, 0.25f);
    EXPECT_EQ(half.stringParameter, "h");
    EXPECT_EQ(half.floatParameter, 1.5f);
    EXPECT_EQ(half.intParameter, 3);
}

TEST_F(AnimatorTest, PlaySwitchesAtOnceAndAppliesOnTheNextUpdate) {
    Frames(1, 0.25f);
    applied.clear();
    ASSERT_TRUE(animator.Play("Out"));
    AnimatorStateInfo info = animator.GetCurrentStateInfo();
    EXPECT_EQ(info.name, "Out");
    EXPECT_EQ(info.normalizedTime, 0);
    EXPECT_EQ(info.length, 0.5f);
    // 0.25 s of a 0.5 s clip is half of it, still short of the exit time 1, so the state remains
    // Out for the checks below.
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo().normalizedTime, 0.5f);

    LogCapture log(LogLevel::Error);
    // A failed Play returns false, logs an error and leaves the current state as it was.
    EXPECT_FALSE(animator.Play("Missing"));
    EXPECT_TRUE(log.Contains("no state \"Missing\""));
    EXPECT_EQ(State(), "Out");
    EXPECT_TRUE(animator.HasState("Close"));
    EXPECT_FALSE(animator.HasState("Missing"));
}

TEST_F(AnimatorTest, TriggerTransitionAndExitTimeBack) {
    // A trigger reset before the next update must leave no trace, as transitions are looked at
    // during Update and not when the trigger is set.
    animator.SetTrigger("Out");
    animator.ResetTrigger("Out");
    Frames(1, 0.25f);
    EXPECT_EQ(State(), "Idle");

    animator.SetTrigger("Out");
    Frames(1, 0.25f);  // frame 2: Idle advances, then switches
    EXPECT_EQ(State(), "Out");
    // The new state starts at 0: the frame that switches spends its time on the old state, which
    // is why Half is still noted in frame 2.
    EXPECT_EQ(animator.GetCurrentStateInfo().normalizedTime, 0);
    Frames(2, 0.25f);  // Out reaches its end and exit time 1 in frame 4
    EXPECT_EQ(State(), "Idle");
    Frames(4, 0.25f);  // the trigger was consumed: Idle stays
    EXPECT_EQ(State(), "Idle");
    // Idle re-enters at the end of frame 4 but first advances in frame 5, so Begin is stamped 5.
    // Four quarter-second frames later, in frame 8, it completes a cycle and begins another.
    const std::vector<std::string> expected = {"Begin @1", "Half @2", "OutEnd @4",        "finished Out @4",
                                               "Begin @5", "Half @6", "finished Idle @8", "Begin @8"};
    EXPECT_EQ(events, expected);
}

TEST_F(AnimatorTest, AnyStateAndExitTimeWithConditions) {
    animator.SetBool("open", true);
    EXPECT_TRUE(animator.GetBool("open"));
    Frames(2, 0.25f);  // normalised 0.5: before the exit time
    EXPECT_EQ(State(), "Idle");
    Frames(1, 0.3f);  // 0.8: past 0.75
    EXPECT_EQ(State(), "Empty");

    // The threshold is 2 and the mode is greater, so 3 is enough. Empty has no transition of its
    // own; only the one from Any State can leave it.
    animator.SetInteger("level", 3);
    Frames(1, 0.25f);
    EXPECT_EQ(State(), "Close");
    EXPECT_EQ(animator.GetCurrentStateInfo().length, 2);
    // Level is still 3, so the condition holds in these frames too. Without canTransitionToSelf
    // being false, Close could be restarted; instead it reaches 0.5 s of 2 s, which is 0.25.
    Frames(2, 0.25f);  // no transition to itself: keeps playing
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo().normalizedTime, 0.25f);
}

TEST_F(AnimatorTest, ExitTimeIsSeenWhenALoopCrossesIt) {
    animator.SetBool("open", true);
    Frames(1, 0.5f);
    Frames(1, 0.4f);  // 0.9 of the first cycle
    EXPECT_EQ(State(), "Empty");
    animator.Play("Idle");
    animator.SetBool("open", false);
    // With open false the loop stops short of the exit time at 0.7, and the condition is switched
    // on only afterwards.
    Frames(1, 0.7f);
    animator.SetBool("open", true);
    // At 1.1 the position within the cycle is just 0.1, below 0.75. The exit is found because the
    // whole step is examined, not the position it ends at.
    Frames(1, 0.4f);  // 0.7 -> 1.1: the cycle's 0.75 was crossed
    EXPECT_EQ(State(), "Empty");
}

TEST_F(AnimatorTest, EmptyStateEndsInItsFirstUpdate) {
    animator.Play("Empty");
    EXPECT_EQ(animator.GetCurrentStateInfo().normalizedTime, 0);
    EXPECT_EQ(animator.GetCurrentStateInfo().length, 0);
    // With length 0 the normalised time cannot come from a division; it goes straight to 1. The
    // second frame shows that the finish is reported once and not on each update.
    Frames(2, 0.25f);
    EXPECT_EQ(animator.GetCurrentStateInfo().normalizedTime, 1);
    EXPECT_EQ(events, std::vector<std::string>{"finished Empty @1"});
}

TEST_F(AnimatorTest, PlayFromAnEventHandlerStopsTheOldStatesWalk) {
    // This handler takes the place of the fixture's; were both called, Begin would be noted twice.
    animator.OnEvent([&](const AnimationEvent& e) {
        Note(e.functionName);
        if (e.functionName == "Begin") animator.Play("Out");
    });
    // Left alone, this step would produce eight notes. Switching state inside the first drops the
    // rest, writes no curve value for Idle, and gives none of the leftover time to Out, whose
    // OutEnd would otherwise appear.
    Frames(1, 2.6f);
    EXPECT_EQ(events, std::vector<std::string>{"Begin @1"});
    EXPECT_EQ(State(), "Out");
    EXPECT_TRUE(applied.empty());
}

TEST_F(AnimatorTest, ParametersOfAnotherNameOrTypeAreLoggedAndIgnored) {
    LogCapture log(LogLevel::Warning);
    // The parameter level exists but is an int, so setting it as a bool is refused and its value
    // stays at the default 0.
    animator.SetBool("level", true);
    animator.SetTrigger("missing");
    EXPECT_EQ(animator.GetInteger("level"), 0);
    EXPECT_EQ(animator.GetFloat("speed"), 0.5f);
    EXPECT_TRUE(log.Contains("parameter \"level\" of that type"));
    EXPECT_TRUE(log.Contains("no parameter \"missing\""));
}

TEST(AnimJson, ErrorsNameTheFileAndTheNode) {
    Log::SetStderr(false);
    struct Case {
        const char* json;
        const char* error;
    };
    // Each case holds one fault. The message starts with the name given to the loader, then the
    // path of the node with zero-based indices, then the reason, so transitions[0].to points at
    // the target of the first transition.
    const Case cases[] = {
        {R"({"states": [{"name": "A", "sped": 1}]})", "ctrl.json: states[0]: unknown field \"sped\""},
        {R"({"states": [{"name": "A", "speed": "fast"}]})", "ctrl.json: states[0].speed: expected a number"},
        {R"({"states": [{"name": "A"}], "layers": []})", "ctrl.json: top level: unknown field \"layers\""},
        {R"({"states": []})", "ctrl.json: states: a controller needs at least one state"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "ctrl.json: states[1]: second state \"A\""},
        {R"({"states": [{"name": "A"}], "defaultState": "B"})", "ctrl.json: defaultState: unknown state \"B\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "hasExitTime": true}]})",
         "ctrl.json: transitions[0].to: unknown state \"B\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})",
         "ctrl.json: transitions[0]: a transition needs conditions or an exit time"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "Any State", "to": "A",
             "conditions": [{"parameter": "go", "mode": "if"}]}]})",
         "ctrl.json: transitions[0].conditions[0].parameter: unknown parameter \"go\""},
        {R"({"parameters": [{"name": "f", "type": "float"}], "states": [{"name": "A"}],
             "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "f", "mode": "if"}]}]})",
         "ctrl.json: transitions[0].conditions[0].mode: mode \"if\" does not fit parameter \"f\""},
        {R"({"parameters": [{"name": "t", "type": "flag"}], "states": [{"name": "A"}]})",
         "ctrl.json: parameters[0].type: unknown type \"flag\""},
        {R"({"states": [{"name": "A", "clip": "Anim/Nope"}]})",
         "ctrl.json: states[0].clip: clip \"Anim/Nope\" not found"},
        {R"({"states": [{"name": "A", "clip": {"curves": [{"property": "x", "keys": [{"time": 0, "value": 1, "tangent": 0}]}]}}]})",
         "ctrl.json: states[0].clip.curves[0].keys[0]: unknown field \"tangent\""},
        {R"({"states": [{"name": "A", "clip": {"events": [{"time": 0}]}}]})",
         "ctrl.json: states[0].clip.events[0]: missing field \"function\""},
        {R"({"states": [{"name": "A" })", "ctrl.json: invalid JSON"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps the message of an earlier one from satisfying a
        // later check.
        LogCapture log(LogLevel::Error);
        EXPECT_EQ(Animator::LoadController(c.json, "ctrl.json"), nullptr) << c.json;
        EXPECT_TRUE(log.Contains(c.error)) << "expected: " << c.error << "\nlogged: " << log.Text();
    }

    LogCapture log(LogLevel::Error);
    EXPECT_EQ(AnimationClip::LoadFromJson(R"({"curves": [{"property": "x", "keys": [{"time": 0}]}]})", "clip.json"),
              nullptr);
    EXPECT_TRUE(log.Contains("clip.json: curves[0].keys[0]: missing field \"value\""));
    EXPECT_EQ(AnimationClip::LoadFromJson(R"({"curves": [{"property": "x", "keys": [], "postWrap": "bounce"}]})",
                                          "clip.json"),
              nullptr);
    EXPECT_TRUE(log.Contains("clip.json: curves[0].postWrap: unknown wrap mode \"bounce\""));
    Log::SetStderr(true);
}

TEST(AnimJson, ClipFormatRoundsOut) {
    auto clip = AnimationClip::LoadFromJson(R"({"name": "Pulse", "loop": true,
        "curves": [{"property": "localScale.y", "postWrap": "pingPong", "keys": [{"time": 0, "value": 1},
                    {"time": 0.5, "value": 2}]}],
        "events": [{"time": 0.8, "function": "Late"}, {"time": 0.1, "function": "Early"}]})",
                                            "Anim/Pulse");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "Pulse");
    EXPECT_TRUE(clip->loop);
    // No length is given, so it is derived: the last key is at 0.5 and the last event at 0.8, and
    // the later one counts.
    EXPECT_FLOAT_EQ(clip->length(), 0.8f);  // the last key or event
    ASSERT_EQ(clip->curves().size(), 1u);
    // A property written without a colon has an empty path.
    EXPECT_EQ(clip->curves()[0].path, "");
    EXPECT_EQ(clip->curves()[0].property, "localScale.y");
    // Late comes first in the JSON, yet Early is at index 0: loading sorts events by time.
    EXPECT_EQ(clip->events()[0].functionName, "Early");
}

}  // namespace
