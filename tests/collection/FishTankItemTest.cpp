// The tank rows' arithmetic: how the feeds between two tanks' thresholds are shared
// among the progress stars, how far a star is filled, and the tips of a locked row.
#include <gtest/gtest.h>

#include <vector>

#include "collection/FishTankItem.h"

namespace {

TEST(FishTankRows, StarsShareTheFeedsAndFillFromTheirStart) {
    using Spans = std::vector<std::pair<int, int>>;
    // Each star gets the whole quotient, 50 / 3 = 16 feeds, and the last one takes what remains,
    // 50 - 32 = 18, so the spans join without gaps and add up to 50.
    EXPECT_EQ(FishTankItem::StarSpans(50, 3), (Spans{{0, 16}, {16, 16}, {32, 18}}));
    EXPECT_EQ(FishTankItem::StarSpans(2, 3), (Spans{{0, 0}, {0, 0}, {0, 2}})) << "the rest goes to the last star";
    EXPECT_TRUE(FishTankItem::StarSpans(0, 3).empty()) << "a threshold that does not rise leaves the stars alone";
    EXPECT_TRUE(FishTankItem::StarSpans(-10, 3).empty()) << "a falling threshold too";
    EXPECT_TRUE(FishTankItem::StarSpans(50, 0).empty());

    struct Case {
        int start, sum, progress;
        float fill;  // below 0: hidden
    };
    // A star stays hidden until progress passes its start, so 16 feeds against a start of 16 still
    // give -1. A partly filled star moves from 0.1 towards 0.85: 15 of 16 gives 0.1 + 0.9375 *
    // 0.75, about 0.803, and the full count jumps to 1. A span of 0 feeds counts as full, so
    // nothing is divided by zero.
    for (const Case& c : std::vector<Case>{{0, 16, 15, 0.1f + 15.0f / 16 * 0.75f},
                                           {16, 16, 15, -1},
                                           {16, 16, 16, -1},
                                           {32, 18, 50, 1},
                                           {0, 16, 16, 1},
                                           {0, 0, 5, 1}}) {
        FishtankItemStar star;
        star.SetInfo(c.start, c.sum);
        EXPECT_FLOAT_EQ(star.Fill(c.progress), c.fill) << c.start << "+" << c.sum << " at " << c.progress;
    }
}

TEST(FishTankRows, ALockedRowSaysHowManyFeedsAreLeftOrThatTheOneBeforeComesFirst) {
    EXPECT_EQ(FishTankItem::LockedTip(false, 35),
              "Feed the fish  <color=#07A40F>35 times</color> to unlock a new aquarium!");
    EXPECT_EQ(FishTankItem::LockedTip(true, 35), "Please unlock the previous aquarium first");
    EXPECT_EQ(FishTankItem::TankName("tank_name_2"), "Kelp Forest");
    // A key with no text comes back unchanged.
    EXPECT_EQ(FishTankItem::TankName("tank_name_99"), "tank_name_99");
}

}  // namespace
