// The width of the home overlay's key bar fill for the keys held against the caged
// fish's need.
#include <gtest/gtest.h>

#include "home/HomeUI.h"

namespace {

TEST(KeyProgress, WidthGrowsFromTheFirstKeyToTheFullBarAndANeedOfZeroIsFull) {
    struct Case {
        int have, need;
        float width;
    };
    const float step = (HomeUI::keyProgressMaxWidth - HomeUI::keyProgressDefaultWidth) / 5;
    const Case cases[] = {
        {0, 5, 0},
        {-2, 5, 0},
        {1, 5, HomeUI::keyProgressDefaultWidth + step},
        {4, 5, HomeUI::keyProgressDefaultWidth + 4 * step},
        {5, 5, HomeUI::keyProgressMaxWidth},
        {9, 5, HomeUI::keyProgressMaxWidth},  // more keys than needed: a full bar, no more
        {0, 0, HomeUI::keyProgressMaxWidth},  // a fish that needs no key
        {3, 0, HomeUI::keyProgressMaxWidth},
        {2, -1, HomeUI::keyProgressMaxWidth},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(HomeUI::KeyProgressWidth(c.have, c.need), c.width) << c.have << " of " << c.need;
}

}  // namespace
