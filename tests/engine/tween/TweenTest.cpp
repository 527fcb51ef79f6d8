/*
 * Covers single tweens: how values move and end, when they start, and what handles, ids, loops and
 * callbacks do to them. Tests build tweens over local variables, feed TweenManager::Update by hand
 * through Frame and read the variables back, so expected numbers follow from the summed deltas.
 * The tweens live in a shared manager, which TearDown empties so that ActiveCount and KillAll in
 * one test don't meet tweens of another.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetStderr(false); }
    void TearDown() override {
        Tween::KillAll();
        Log::SetStderr(true);
    }
    // One frame of the loop's tween step.
    void Frame(float dt = 0.1f, float unscaled = -1) {
        ++frame;
        // A negative unscaled means both clocks advance by dt; tests of time scale pass the two
        // separately.
        TweenManager::Update(dt, unscaled < 0 ? dt : unscaled);
    }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    // Linear, so the value is start + (end - start) * elapsed / duration and expected results are
    // easy to work out. v is held by reference and must outlive the tween's last update.
    Tween Float(float& v, float end, float duration) {
        return Tween::To([&v] { return v; }, [&v](float x) { v = x; }, end, duration).SetEase(Ease::Linear);
    }
    int frame = 0;
};

// The expected count is the first whole number of steps that reaches the duration: 0.25 s at 0.1 s
// a step takes 3, with the surplus dropped. A step like 1/60 has no exact float value, yet 60 of
// them must still count as 1 s.
TEST_F(TweenTest, EndsExactlyAtTheEndValueInTheFrameItsTimeReachesTheDuration) {
    struct Case {
        float duration, dt;
        int frames;
    };
    for (Case c : {Case{1, 1 / 60.0f, 60}, Case{1, 0.02f, 50}, Case{0.3f, 0.1f, 3}, Case{0.5f, 1 / 30.0f, 15},
                   Case{0.25f, 0.1f, 3}}) {
        SCOPED_TRACE(testing::Message() << "duration " << c.duration << " dt " << c.dt);
        float v = 0.1f;
        int completedAt = 0, completions = 0;
        Tween t = Tween::To([&] { return v; }, [&](float x) { v = x; }, 0.7f, c.duration)
                      .SetEase(Ease::OutBack)
                      .OnComplete([&] { completedAt = frame, ++completions; });
        // Reset after the tween is made and before its first update, so completedAt counts the
        // frames of this case alone.
        frame = 0;
        // The cap of 1000 frames turns a tween that never ends into a failed check instead of a
        // hang.
        while (t.IsActive() && frame < 1000) {
            Frame(c.dt);
            if (t.IsActive()) {
                EXPECT_NE(v, 0.7f) << "frame " << frame;
            }
        }
        EXPECT_EQ(completedAt, c.frames);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(v, 0.7f);
    }
}

// Compared exactly, since float interpolation at the end of the range need not give the end value
// bit for bit.
TEST_F(TweenTest, EveryValueTypeEndsExactly) {
    Vector2 v2{0.1f, 0.3f};
    Vector3 v3{0.1f, 0.2f, 0.3f};
    Color c{0.1f, 0.2f, 0.3f, 0.4f};
    Quaternion q = Quaternion::Identity();
    const Quaternion qEnd = Quaternion::Euler(10, 20, 30);
    Tween::To([&] { return v2; }, [&](Vector2 x) { v2 = x; }, Vector2{0.7f, -0.9f}, 0.3f);
    Tween::To([&] { return v3; }, [&](Vector3 x) { v3 = x; }, Vector3{0.7f, 0.8f, -0.9f}, 0.3f);
    Tween::To([&] { return c; }, [&](Color x) { c = x; }, Color{0.9f, 0.8f, 0.7f, 0.6f}, 0.3f);
    Tween::To([&] { return q; }, [&](Quaternion x) { q = x; }, qEnd, 0.3f);
    Frames(2);
    EXPECT_NE(v3, (Vector3{0.7f, 0.8f, -0.9f}));
    Frames(1);
    EXPECT_EQ(v2, (Vector2{0.7f, -0.9f}));
    EXPECT_EQ(v3, (Vector3{0.7f, 0.8f, -0.9f}));
    EXPECT_EQ(c, (Color{0.9f, 0.8f, 0.7f, 0.6f}));
    EXPECT_EQ(q, qEnd);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, StartsInTheNextUpdateAndReadsItsStartWhenItStarts) {
    float a = 0, b = 0;
    Tween second;
    // The second tween doesn't read b until it starts, one update after its creation, so setting b
    // to 5 in between makes the first step 5 + 5 * 0.1 / 0.5 = 6.
    Float(a, 1, 0.2f).OnComplete([&] { second = Float(b, 10, 0.5f); });
    Frames(2);
    ASSERT_TRUE(second.IsActive());
    EXPECT_EQ(second.Elapsed(), 0);  // created inside the Update: not advanced by it
    b = 5;                           // start value is read at the start
    Frame();
    EXPECT_FLOAT_EQ(b, 6);
}

TEST_F(TweenTest, DelayHoldsTheStartAndOnStartUntilItEnds) {
    float v = 0;
    int starts = 0;
    Float(v, 1, 0.5f).SetDelay(0.3f).OnStart([&] { ++starts; });
    Frames(2);
    EXPECT_EQ(starts, 0);
    v = 0.5f;
    // Time reaches the 0.3 s delay with nothing left over, so the tween starts, reads 0.5 and has
    // not moved yet.
    Frame();  // delay reached: starts at 0.5
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(v, 0.5f);
    Frames(5);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, KillStopsWhereItIsCompleteJumpsToTheEnd) {
    struct Case {
        const char* name;
        int action;
        float value;
        int completes;
    };
    // action 0: Kill(), 1: Kill(true), 2: Complete()
    for (Case c : {Case{"kill", 0, 0.4f, 0}, Case{"kill complete", 1, 1, 1}, Case{"complete", 2, 1, 1}}) {
        SCOPED_TRACE(c.name);
        float v = 0;
        int completes = 0, kills = 0;
        Tween t = Float(v, 1, 1).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
        Frames(4);
        if (c.action == 0) t.Kill();
        if (c.action == 1) t.Kill(true);
        if (c.action == 2) t.Complete();
        EXPECT_FLOAT_EQ(v, c.value);
        EXPECT_EQ(completes, c.completes);
        EXPECT_EQ(kills, 1);
        EXPECT_FALSE(t.IsActive());
        // The handle stays usable after the end.
        t.Kill(true);
        t.Complete();
        t.Restart();
        t.Pause();
        // Three more updates would show up in v or kills if one of these calls had revived the
        // tween.
        Frames(3);
        EXPECT_FLOAT_EQ(v, c.value);
        EXPECT_EQ(kills, 1);
    }
}

TEST_F(TweenTest, TargetAndIdOperationsTouchOnlyTheirTweens) {
    float a = 0, b = 0, c = 0, d = 0;
    int objectA = 0, objectB = 0;
    // The number 1 and the text "1" are different ids: completing 1 below leaves c where it is,
    // and killing "1" then stops c at 0.1.
    Float(a, 1, 1).SetTarget(&objectA).SetId("MaskShow");
    Float(b, 1, 1).SetTarget(&objectB).SetId(1);
    Float(c, 1, 1).SetTarget(&objectB).SetId("1");
    Float(d, 1, 1);
    Frame();
    EXPECT_TRUE(Tween::IsTweening(&objectA));
    EXPECT_TRUE(Tween::IsTweeningById("MaskShow"));
    EXPECT_FALSE(Tween::IsTweeningById("MaskHide"));

    EXPECT_EQ(Tween::CompleteById(1), 1);
    EXPECT_EQ(b, 1);
    EXPECT_FLOAT_EQ(c, 0.1f);
    EXPECT_EQ(Tween::KillById("1"), 1);
    EXPECT_FALSE(Tween::IsTweening(&objectB));

    EXPECT_EQ(Tween::Complete(&objectA), 1);
    EXPECT_EQ(a, 1);
    EXPECT_FALSE(Tween::IsTweeningById("MaskShow"));
    Frame();
    EXPECT_FLOAT_EQ(c, 0.1f);
    EXPECT_FLOAT_EQ(d, 0.2f);
    EXPECT_EQ(TweenManager::ActiveCount(), 1);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncremental) {
    float restart = 0, yoyo = 0, incremental = 0;
    int steps = 0;
    Float(restart, 1, 0.4f).SetLoops(-1);
    Float(yoyo, 1, 0.4f).SetLoops(2, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    Float(incremental, 1, 0.4f).SetLoops(3, LoopType::Incremental);
    Frames(6);  // 0.6 s: in the second loop
    // Halfway through the second 0.4 s loop the restarting one is at 0.5, the yoyo at 1 - 0.5 and
    // the incremental at 1 + 0.5, since each of its loops begins where the last one ended.
    EXPECT_NEAR(restart, 0.5f, 1e-4);
    EXPECT_NEAR(yoyo, 0.5f, 1e-4);
    EXPECT_NEAR(incremental, 1.5f, 1e-4);
    EXPECT_EQ(steps, 1);
    Frames(2);  // 0.8 s: yoyo back at its start, exactly
    EXPECT_EQ(yoyo, 0);
    EXPECT_EQ(steps, 2);
    Frames(4);  // 1.2 s
    EXPECT_FLOAT_EQ(incremental, 3);
    EXPECT_EQ(TweenManager::ActiveCount(), 1);  // only the endless one
}

TEST_F(TweenTest, IgnoreTimeScaleReadsUnscaledTime) {
    float scaled = 0, unscaled = 0;
    Float(scaled, 1, 0.5f);
    Float(unscaled, 1, 0.5f).SetUpdate(true);
    for (int i = 0; i < 3; ++i) Frame(0, 0.1f);  // time scale 0
    EXPECT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 0.6f);
    Frame(0.05f, 0.1f);  // time scale 0.5
    EXPECT_FLOAT_EQ(scaled, 0.1f);
    EXPECT_FLOAT_EQ(unscaled, 0.8f);
}

TEST_F(TweenTest, FromAndRelative) {
    float from = 5, fromRelative = 5, relative = 5;
    // From swaps the ends: the variable jumps to the given value and travels back to where it was.
    // With true the value is an offset, so it jumps to 5 + 2 = 7.
    Float(from, 1, 1).From();
    Float(fromRelative, 2, 1).From(true);
    Float(relative, 2, 1).SetRelative();
    EXPECT_EQ(from, 1);  // applied at once
    EXPECT_EQ(fromRelative, 7);
    Frames(5);
    EXPECT_FLOAT_EQ(from, 3);
    EXPECT_FLOAT_EQ(fromRelative, 6);
    EXPECT_FLOAT_EQ(relative, 6);
    Frames(5);
    EXPECT_EQ(from, 5);
    EXPECT_EQ(fromRelative, 5);
    EXPECT_EQ(relative, 7);
}

TEST_F(TweenTest, PausePlayGotoRestart) {
    float v = 0;
    Tween t = Float(v, 1, 1);
    Frames(2);
    t.Pause();
    Frames(3);
    EXPECT_FLOAT_EQ(v, 0.2f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Frame();
    EXPECT_FLOAT_EQ(v, 0.3f);
    t.Goto(0.75f);
    EXPECT_FLOAT_EQ(v, 0.75f);
    Frame();
    EXPECT_FLOAT_EQ(v, 0.75f);  // Goto pauses
    // The second argument keeps the tween playing after the jump, so one frame adds 0.1.
    t.Goto(0.5f, true);
    Frame();
    EXPECT_FLOAT_EQ(v, 0.6f);
    t.Restart();
    EXPECT_EQ(v, 0);
    Frame();
    EXPECT_FLOAT_EQ(v, 0.1f);
    // A time past the 1 s duration lands on the end value and finishes the tween.
    t.Goto(2);
    EXPECT_EQ(v, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, EaseCurveMapsTheTweenOntoTheCurvesKeys) {
    float v = 0;
    // Keys from 0 to 2 s: the tween's half way is the curve at 1 s.
    AnimationCurve curve({{0, 0, 0, 0}, {1, 0.25f, 0, 0}, {2, 1, 0, 0}});
    Float(v, 10, 1).SetEase(curve);
    Frames(5);
    EXPECT_FLOAT_EQ(v, 2.5f);
    Frames(5);
    EXPECT_EQ(v, 10);
}

TEST_F(TweenTest, PathsPassThroughTheirPointsAndEndOnTheLast) {
    for (PathType type : {PathType::Linear, PathType::CatmullRom}) {
        SCOPED_TRACE(type == PathType::Linear ? "linear" : "catmull-rom");
        Vector3 p{0, 0, 0};
        float nearestCorner = 1e9f;
        Tween::ToPath([&] { return p; }, [&](Vector3 x) { p = x; }, {{10, 0, 0}, {10, 10, 0}, {10.5f, 20, 1}}, 1, type)
            .SetEase(Ease::Linear)
            .OnUpdate([&] {
                nearestCorner = std::min(nearestCorner, Vector3::Distance(p, {10, 10, 0}));
            });
        Frames(3);
        if (type == PathType::Linear) {
            EXPECT_NEAR(p.x, 9.0f, 0.05f);  // 30 % of ~30 units, on the first leg
        }
        // 0.3 s plus 97 steps of 0.01 s runs past the duration, so the end is reached. On the
        // linear path a step covers about 0.3 units, which puts some sample within about 0.15 of
        // the corner, under the 0.2 limit.
        for (int i = 0; i < 97; ++i) Frame(0.01f);
        EXPECT_EQ(p, (Vector3{10.5f, 20, 1}));
        EXPECT_LT(nearestCorner, 0.2f);
    }
}

TEST_F(TweenTest, KillingFromCallbacksIsSafe) {
    float a = 0, b = 0, c = 0, d = 0;
    int kills = 0;
    // Declared ahead because the callback of tb captures tc by reference before tc is assigned.
    Tween tb, tc;
    Tween ta = Float(a, 1, 1).OnUpdate([&] {
        ta.Kill();  // itself, from its own update
        ta = Tween();
    });
    tb = Float(b, 1, 0.1f).OnComplete([&] {
        tc.Kill();  // a tween later in this frame's walk
        Tween::KillAll();
    });
    tc = Float(c, 1, 1).OnKill([&] { ++kills; });
    Float(d, 1, 1).SetId("d").OnUpdate([&] { Tween::KillById("d"); });
    Frame();
    EXPECT_FLOAT_EQ(a, 0.1f);
    EXPECT_EQ(b, 1);
    // The callback of tb kills tc before the walk gets to it, so c is never written, and the
    // KillAll that follows doesn't raise kills a second time.
    EXPECT_EQ(c, 0);
    EXPECT_EQ(kills, 1);
    Frame();
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
    EXPECT_FALSE(tc.IsActive());
}

TEST_F(TweenTest, HandleCapturedInItsOwnCallbackIsReleased) {
    float v = 0;
    // The callback owns a share of the handle, and the handle leads to the tween that owns the
    // callback.
    auto t = std::make_shared<Tween>();
    *t = Float(v, 1, 0.1f).OnComplete([t] { t->Kill(); });  // a cycle through the callback
    Frame();
    EXPECT_EQ(v, 1);
    // The tween dropped its callbacks when it was removed, so nothing keeps `t` alive
    // but this test (LeakSanitizer would report the cycle otherwise).
    EXPECT_EQ(t.use_count(), 1);
}

}  // namespace
