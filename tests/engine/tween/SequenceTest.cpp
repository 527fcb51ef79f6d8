/*
 * Plays sequences through hand-fed updates and checks when nested tweens start and end, and what
 * loops, kills, late additions and easing do to the whole. Callbacks write to a shared event list
 * with the frame number, so one comparison covers both order and timing. No real time is involved:
 * each step is the delta given to TweenManager::Update.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

class SequenceTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetStderr(false); }
    // The manager outlives the test while the variables its tweens write to don't, so leftovers
    // have to go before the next update.
    void TearDown() override {
        Tween::KillAll();
        Log::SetStderr(true);
    }
    void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            TweenManager::Update(dt, dt);
        }
    }
    // The tween holds v by reference, so v must outlive its last update. The name goes only into
    // the events; it is not a tween id.
    Tween Float(float& v, float end, float duration, const std::string& name) {
        return Tween::To([&v] { return v; }, [&v](float x) { v = x; }, end, duration)
            .SetEase(Ease::Linear)
            .OnStart([this, name] { Note(name + " start"); })
            .OnComplete([this, name] { Note(name + " end"); });
    }
    void Note(const std::string& what) { events.push_back(what + " @" + std::to_string(frame)); }

    int frame = 0;
    std::vector<std::string> events;
};

TEST_F(SequenceTest, AppendJoinInsertAndCallbacksRunInTheirFrames) {
    float x = 0, y = 0, z = 0;
    Sequence s = Tween::NewSequence();
    s.Append(Float(x, 1, 0.5f, "a"))
        .Append(Float(x, 2, 0.5f, "b"))
        .Join(Float(y, 1, 0.25f, "c"))
        .Insert(0.2f, Float(z, 1, 0.1f, "d"))
        .InsertCallback(0.25f, [&] { Note("cb"); })
        .AppendInterval(0.25f)
        .AppendCallback([&] { Note("last"); });
    s.OnComplete([&] { Note("seq end"); });
    // a fills 0 to 0.5 s, b 0.5 to 1 s, c runs beside b, and the interval adds 0.25 s. The
    // inserted d and cb lie inside that and add nothing.
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);

    Frames(10);  // 0.5 s
    EXPECT_EQ(x, 1);
    EXPECT_EQ(z, 1);
    EXPECT_NEAR(y, 0, 1e-6);  // c starts with b, at 0.5 s
    Frames(5);
    EXPECT_FLOAT_EQ(x, 1.5f);
    EXPECT_EQ(y, 1);
    Frames(10);
    EXPECT_EQ(x, 2);
    const std::vector<std::string> expected = {"a start @1", "d start @4",  "cb @5",       "d end @6",
                                               "a end @10",  "b start @10", "c start @10", "c end @15",
                                               "b end @20",  "last @25",    "seq end @25"};
    EXPECT_EQ(events, expected);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, AJumpPastEverythingStillEndsEachTweenExactlyInOrder) {
    float x = 0.1f;
    Sequence s = Tween::NewSequence();
    s.Append(Float(x, 0.3f, 0.5f, "a")).Append(Float(x, 0.7f, 0.5f, "b")).AppendCallback([&] { Note("cb"); });
    // One update of 5 s crosses the whole 1 s timeline. Each tween still ends before the next
    // begins, and x lands on exactly 0.7.
    Frames(1, 5.0f);
    EXPECT_EQ(x, 0.7f);
    const std::vector<std::string> expected = {"a start @1", "a end @1", "b start @1", "b end @1", "cb @1"};
    EXPECT_EQ(events, expected);
}

TEST_F(SequenceTest, LoopsReplayTheTimelineAndItsCallbacks) {
    float x = 0, y = 0;
    int calls = 0;
    Sequence restart = Tween::NewSequence();
    restart.Append(Float(x, 1, 0.5f, "x")).AppendCallback([&] { ++calls; }).SetLoops(2);
    Sequence yoyo = Tween::NewSequence();
    yoyo.Append(Float(y, 1, 0.5f, "y")).SetLoops(2, LoopType::Yoyo);
    Frames(12);  // 0.6 s: second loop
    // This is 0.1 s into the second 0.5 s loop: 0.2 of the way for the one that restarts, 1 - 0.2
    // for the one running back.
    EXPECT_NEAR(x, 0.2f, 1e-5);
    EXPECT_NEAR(y, 0.8f, 1e-5);
    EXPECT_EQ(calls, 1);
    Frames(8);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(restart.IsActive());
}

TEST_F(SequenceTest, KillAndCompleteReachTheNestedTweens) {
    float a = 0, b = 0;
    int kills = 0;
    Tween inner = Float(b, 1, 0.5f, "b").OnKill([&] { ++kills; });
    Sequence s = Tween::NewSequence();
    s.Append(Float(a, 1, 0.5f, "a")).Append(inner).SetId("seq");
    Frames(2);
    inner.Kill();  // nested: controlled by the sequence only
    EXPECT_TRUE(inner.IsActive());
    EXPECT_FALSE(Tween::IsTweeningById("b"));
    // Only 0.1 s has played, so b has not started; completing the sequence by its id still carries
    // it to its end value and fires its OnKill once.
    Tween::CompleteById("seq");
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, AddingToAStartedSequenceIsRefused) {
    float a = 0, b = 0;
    LogCapture log(LogLevel::Error);
    Sequence s = Tween::NewSequence();
    s.Append(Float(a, 1, 0.5f, "a"));
    Frames(1);
    Tween late = Float(b, 1, 0.5f, "b");
    s.Append(late);
    EXPECT_TRUE(log.Contains("already started"));
    Frames(10);
    EXPECT_EQ(b, 1);  // it plays on its own
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, SequenceEaseShapesTheWholeTimeline) {
    float x = 0;
    AnimationCurve slowStart({{0, 0, 0, 0}, {1, 0.25f, 0, 0}, {2, 1, 0, 0}});
    Sequence s = Tween::NewSequence();
    s.AppendInterval(0.5f).Append(Float(x, 1, 0.5f, "x")).SetEase(slowStart);
    // Without the ease x would be (0.75 - 0.5) / 0.5 = 0.5 by now; the curve, read at 1.5 of its 2
    // s, holds it lower.
    Frames(15);  // 0.75 of 1 s: eased to 0.5 + half of the curve's upper half
    EXPECT_GT(x, 0);
    EXPECT_LT(x, 0.5f);
    Frames(5);
    EXPECT_EQ(x, 1);
}

}  // namespace
