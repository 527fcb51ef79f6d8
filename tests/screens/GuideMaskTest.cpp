#include "screens/GuideMask.h"

#include <gtest/gtest.h>

#include "app/FirstScene.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UIBuild.h"
#include "tests/engine/ui/UITestHarness.h"

namespace {

using uitest::Node;
using uitest::Screen;

struct Spotlight {
    uitest::Harness h;
    engine::GameObject* canvas = nullptr;
    GuideMask* mask = nullptr;
    engine::GameObject* target = nullptr;
    int clicks = 0, behind = 0;
    Spotlight() {
        RegisterUIComponents();
        canvas = uitest::MakeCanvas();
        // Something under the spotlight that a touch outside the target would reach.
        Node("Behind", canvas->transform(), {0, 0}, {1080, 1920}, true)
            ->AddComponent<engine::Button>()
            ->onClick.AddListener([this] { ++behind; });
        target = Node("Collider", canvas->transform(), {100, -300}, {200, 100}, true);
        target->AddComponent<engine::Button>()->onClick.AddListener([this] { ++clicks; });
        mask = canvas->AddComponent<GuideMask>();
        h.Frame();
    }
    float Radius() const { return mask->_materia ? mask->_materia->GetVector("_Origin").z : -1; }
};

TEST(GuideMask, TheHoleShrinksOntoTheTargetAndTheCallbackRunsOnce) {
    Spotlight s;
    int done = 0;
    s.mask->CreateCircleMaskoffset(s.target, 100, [&] { ++done; });
    ASSERT_TRUE(s.mask->_materia);
    // Half the diagonal of 200 x 100, plus the offset; the hole starts 1000 wider.
    const float r = std::hypot(200.0f, 100.0f) / 2 + 100;
    EXPECT_NEAR(s.mask->CurRadNum, r, 1e-3);
    EXPECT_NEAR(s.Radius(), r + 1000, 1e-3);
    const engine::Vector4 o = s.mask->_materia->GetVector("_Origin");
    EXPECT_NEAR(o.x, 100, 1e-3);
    EXPECT_NEAR(o.y, -300, 1e-3);
    EXPECT_EQ(o.w, 20);
    s.h.Seconds(2);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(s.mask->ShowTween);
    EXPECT_GE(s.Radius(), r);
    EXPECT_LE(s.Radius(), r + 25);

    // A second spotlight reuses the view and replaces the callback.
    engine::GameObject* view = s.mask->guide.Get();
    int second = 0;
    s.mask->CreateCircleMaskoffset(s.target, 0, [&] { ++second; });
    EXPECT_EQ(s.mask->guide.Get(), view);
    // Closed while still shrinking: the shrinking ends at the next frame, its callback once.
    s.mask->CloseGuideMask();
    EXPECT_EQ(s.mask->guide.Get(), nullptr);
    s.h.Frames(3);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(s.mask->_materia->GetFloat("_MaskType"), 1);
    s.mask->CreateCircleMaskoffset(nullptr, 100, [&] { ++done; });  // no target: nothing
    EXPECT_EQ(s.mask->guide.Get(), nullptr);
}

TEST(GuideMask, OnlyTouchesInsideTheTargetsRectangleGetThrough) {
    Spotlight s;
    s.mask->CreateCircleMaskoffset(s.target, 100, nullptr);
    s.h.Frame();
    s.h.Tap(Screen(100 + 95, -300 + 45));  // the rectangle's corner: outside the circle of the target itself
    EXPECT_EQ(s.clicks, 1);
    s.h.Tap(Screen(100, -300 + 150));  // inside the hole but above the rectangle: the mask takes it
    s.h.Tap(Screen(-400, 600));        // far away
    EXPECT_EQ(s.clicks, 1);
    EXPECT_EQ(s.behind, 0);
    s.mask->CloseGuideMask();
    s.h.Frame();
    s.h.Tap(Screen(-400, 600));
    EXPECT_EQ(s.behind, 1);
}

}  // namespace
