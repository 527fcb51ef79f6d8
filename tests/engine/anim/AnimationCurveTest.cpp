/*
 * Evaluates small curves whose values can be worked out by hand: built by the helpers, from
 * explicit tangents, and with times outside the keys. A key is written as time, value, incoming
 * slope, outgoing slope.
 */
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

using engine::AnimationCurve;
using engine::Keyframe;
using engine::WrapMode;

TEST(AnimationCurve, HelpersAndHermiteTangents) {
    AnimationCurve linear = AnimationCurve::Linear(1, 2, 3, 6);
    EXPECT_EQ(linear.Evaluate(1), 2);
    EXPECT_FLOAT_EQ(linear.Evaluate(2), 4);
    EXPECT_FLOAT_EQ(linear.Evaluate(2.5f), 5);
    EXPECT_EQ(linear.Evaluate(3), 6);

    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);  // smoothstep

    EXPECT_EQ(AnimationCurve::Constant(0, 2, 7).Evaluate(1.3f), 7);

    // Leaving with slope 2, arriving flat: 0.125 * 2 + 0.5 at the middle.
    AnimationCurve tangents({{0, 0, 0, 2}, {1, 1, 0, 0}});
    EXPECT_FLOAT_EQ(tangents.Evaluate(0.5f), 0.75f);

    const float inf = std::numeric_limits<float>::infinity();
    // An infinite outgoing slope makes a step: the value holds at 1 until the next key's own time.
    AnimationCurve step({{0, 1, 0, inf}, {1, 5, 0, 0}});
    EXPECT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_EQ(step.Evaluate(1), 5);

    // Without keys the value is 0; with a single key its value holds at any time.
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
    EXPECT_EQ(AnimationCurve({{2, 9, 0, 0}}).Evaluate(-4), 9);

    // Keys are sorted by time on construction and on adding, so 0.5 lands at index 1.
    AnimationCurve unsorted({{1, 1, 0, 0}, {0, 0, 0, 0}});
    unsorted.AddKey(0.5f, 3);
    EXPECT_EQ(unsorted.keys()[1].value, 3);
    EXPECT_EQ(unsorted.StartTime(), 0);
}

TEST(AnimationCurve, WrapModesOutsideTheKeys) {
    struct Case {
        WrapMode pre, post;
        float time, value;
    };
    // Loop keeps the fraction, so 3.5 reads as 0.5 and -0.25 as 0.75. PingPong runs back on every
    // second pass, so 1.25 reads as 0.75 and 2.25 as 0.25.
    for (Case c :
         {Case{WrapMode::Clamp, WrapMode::Clamp, 2, 1}, Case{WrapMode::Clamp, WrapMode::Clamp, -1, 0},
          Case{WrapMode::Clamp, WrapMode::Loop, 1.25f, 0.25f}, Case{WrapMode::Clamp, WrapMode::Loop, 3.5f, 0.5f},
          Case{WrapMode::Clamp, WrapMode::PingPong, 1.25f, 0.75f},
          Case{WrapMode::Clamp, WrapMode::PingPong, 2.25f, 0.25f}, Case{WrapMode::Loop, WrapMode::Clamp, -0.25f, 0.75f},
          Case{WrapMode::PingPong, WrapMode::Clamp, -0.25f, 0.25f}}) {
        AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
        curve.preWrapMode = c.pre;
        curve.postWrapMode = c.post;
        EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-5) << "time " << c.time;
    }
}
