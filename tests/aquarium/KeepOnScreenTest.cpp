// Marks that follow a fish stay on the screen: a hunger bar or bubble that would stick out
// past an edge is moved back in, one that fits stays where it was asked to be.
#include <gtest/gtest.h>

#include "aquarium/KeepOnScreen.h"
#include "tests/engine/ui/UIBuild.h"
#include "tests/engine/ui/UITestHarness.h"

namespace {

TEST(KeepOnScreen, AMarkPastAnEdgeIsMovedBackInsideAndAFittingOneStays) {
    uitest::Harness h;
    engine::GameObject* canvas = uitest::MakeCanvas();
    uitest::RT(canvas)->SetSizeDelta({1000, 2000});
    engine::GameObject* area = uitest::Node("HungerBarPart", canvas->transform(), {0, 0}, {0, 0});
    engine::GameObject* mark = uitest::Node("Bar", area->transform(), {0, 0}, {200, 40});
    // The picture sits a little above the mark's own point, as a bubble over a fish does.
    uitest::Node("Bg", mark->transform(), {0, 30}, {200, 60}, true);
    h.Frame();
    struct Case {
        engine::Vector3 wanted, kept;
    };
    for (const Case& c : {Case{{0, 0, 0}, {0, 0, 0}}, Case{{480, 0, 0}, {392, 0, 0}},        // 500 - 8 - 100
                          Case{{-700, 0, 0}, {-392, 0, 0}}, Case{{0, 990, 0}, {0, 932, 0}},  // 1000 - 8 - (30 + 30)
                          Case{{0, -1010, 0}, {0, -992, 0}},  // the picture starts at the mark's point
                          Case{{0, -990, 0}, {0, -990, 0}}, Case{{600, -1200, 0}, {392, -992, 0}}}) {
        const engine::Vector3 kept = KeepOnScreen::Inside(mark->transform(), c.wanted);
        EXPECT_NEAR(kept.x, c.kept.x, 0.01f) << c.wanted.x << "," << c.wanted.y;
        EXPECT_NEAR(kept.y, c.kept.y, 0.01f) << c.wanted.x << "," << c.wanted.y;
    }
    EXPECT_FLOAT_EQ(KeepOnScreen::Shift(-50, 1100, 0, 1000), -25) << "wider than the screen: centred";
}

}  // namespace
