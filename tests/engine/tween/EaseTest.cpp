/*
 * Checks the easing functions at their ends, by the symmetry between the variants of a family, and
 * at a few known values. Symmetry alone would also hold for a family built on a wrong In curve, so
 * the fixed values pin some curves down.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

using engine::Ease;
using engine::Easing;

// The results must be exact, and times outside 0 to 1 are clamped, even for eases that overshoot
// in between. The loop needs the enumerators to run from 0 without gaps.
TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i < Easing::kCount; ++i) {
        Ease e = static_cast<Ease>(i);
        EXPECT_EQ(Easing::Evaluate(e, 0), 0) << "ease " << i;
        EXPECT_EQ(Easing::Evaluate(e, 1), 1) << "ease " << i;
        EXPECT_EQ(Easing::Evaluate(e, -0.5f), 0) << "ease " << i;
        EXPECT_EQ(Easing::Evaluate(e, 1.5f), 1) << "ease " << i;
    }
}

// Out is In mirrored in time and value; InOut is In over the first half and Out
// over the second. Checking these relations catches a wrong formula in any family.
TEST(Ease, OutAndInOutMirrorInInEveryFamily) {
    // Each row is In, Out, InOut, and the checks below index it in that order. Elastic has no row
    // and is checked on its own at the end.
    const Ease families[][3] = {
        {Ease::InSine, Ease::OutSine, Ease::InOutSine},       {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
        {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
        {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},       {Ease::InBack, Ease::OutBack, Ease::InOutBack},
        {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
    };
    for (const auto& f : families) {
        SCOPED_TRACE(testing::Message() << "family starting with ease " << static_cast<int>(f[0]));
        for (float t : {0.1f, 0.25f, 0.4f, 0.6f, 0.9f}) {
            EXPECT_NEAR(Easing::Evaluate(f[1], t), 1 - Easing::Evaluate(f[0], 1 - t), 1e-4) << t;
        }
        EXPECT_NEAR(Easing::Evaluate(f[2], 0.5f), 0.5f, 1e-4);
        if (f[0] != Ease::InBack) {  // InOutBack uses a stronger overshoot than InBack
            // For Quad, 0.4 squared is 0.16, halved 0.08; in the second half 0.5 + 0.84 / 2 =
            // 0.92.
            EXPECT_NEAR(Easing::Evaluate(f[2], 0.2f), Easing::Evaluate(f[0], 0.4f) / 2, 1e-4);
            EXPECT_NEAR(Easing::Evaluate(f[2], 0.8f), 0.5f + Easing::Evaluate(f[1], 0.6f) / 2, 1e-4);
        }
    }
    EXPECT_NEAR(Easing::Evaluate(Ease::InQuad, 0.5f), 0.25f, 1e-6);
    EXPECT_NEAR(Easing::Evaluate(Ease::Linear, 0.3f), 0.3f, 1e-6);
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.2f), 0);       // undershoots
    EXPECT_GT(Easing::Evaluate(Ease::OutElastic, 0.15f), 1);  // overshoots
    EXPECT_NEAR(Easing::Evaluate(Ease::InOutElastic, 0.5f), 0.5f, 1e-4);
}
