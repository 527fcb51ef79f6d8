/*
 * Exercises view pooling through the ViewManager singleton: a view is created from a template
 * path, released into a per-path cache, handed out again or destroyed. The fixture registers a
 * small in-memory template under kFx and brings up the schedule manager and view manager before
 * each test body. Tests then step frames through the harness, because following and delayed
 * release progress with game time. Since the manager is a singleton, pooled views are shared
 * state, and cache counts are asserted at the points where they matter.
 */
#include <gtest/gtest.h>

#include "framework/ScheduleManager.h"
#include "framework/ViewManager.h"
#include "tests/engine/ui/UITestHarness.h"

namespace {

constexpr const char* kFx = "Effects/TestSpark";

// A followed entity that can say it is being destroyed.
struct Fish : engine::Component, FollowTarget {
    bool dying = false;
    bool IsDestroying() const override { return dying; }
};

// Order matters in SetUp: the template override comes first, then a schedule manager with no
// startup steps and its inited flag set by hand, then Init. The fatal assertion there keeps the
// test body from running when Init fails.
struct Views : ::testing::Test {
    uitest::Harness h;
    ScheduleManager* schedule = nullptr;
    ViewManager& vm = ViewManager::Instance();
    void SetUp() override {
        engine::Resources::SetOverride(kFx, R"({"name": "Spark", "children": [{"name": "glow"}]})");
        schedule = engine::GameObject::Create("ScheduleManager")->AddComponent<ScheduleManager>();
        schedule->SetStartupSteps({});
        schedule->SetInitedForTest(true);
        auto init = vm.Init();
        ASSERT_TRUE(init.Result());
    }
};

}  // namespace

TEST_F(Views, CreateReleaseCreateReturnsTheSameViewResetAndCallsBackAtOnce) {
    int calls = 0;
    ViewNormal* first = vm.CreateView(kFx, [&](ViewNormal* v) { calls += v != nullptr; });
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(first->isLoaded());
    EXPECT_EQ(first->visualGO()->transform()->parent(), first->trans());
    // Move and scale the view away from the defaults, so the zero position and unit scale seen
    // after reuse can come only from a reset.
    first->trans()->SetLocalPosition({5, 6, 7});
    first->trans()->SetLocalScale({2, 2, 2});
    first->Release(false);
    EXPECT_FALSE(first->go()->activeSelf());
    EXPECT_EQ(vm.CachedCount(kFx), 1u);

    // This callback counts only when it receives the pooled pointer, so a total of 2 shows both
    // that it ran at once and what it was given.
    ViewNormal* again = vm.CreateView(kFx, [&](ViewNormal* v) { calls += v == first; });
    EXPECT_EQ(again, first);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(again->go()->activeSelf());
    EXPECT_EQ(again->trans()->parent(), nullptr);
    EXPECT_EQ(again->trans()->localPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(again->trans()->localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(vm.CachedCount(kFx), 0u);
}

// The cache keeps 50 idle views per path on an unforced release. With 50 already stored, view 51
// is destroyed when force is false and the count stays 50; with force it is stored and the count
// becomes 51.
TEST_F(Views, TheFiftyFirstReleaseIsDestroyedUnlessForced) {
    for (bool force : {false, true}) {
        SCOPED_TRACE(force);
        // Empties the pool left by the previous round, otherwise the second round would not start
        // counting from zero.
        vm.DestroyFreeCaches();
        std::vector<ViewNormal*> views;
        for (int i = 0; i < 51; ++i) views.push_back(vm.CreateView(kFx));
        for (int i = 0; i < 50; ++i) vm.ReleaseView(views[i], false);
        vm.ReleaseView(views[50], force);
        EXPECT_EQ(vm.CachedCount(kFx), force ? 51u : 50u);
        EXPECT_EQ(views[50]->mDestroyed, !force);
        h.Frame();
    }
}

TEST_F(Views, AMissingTemplateFailsAtOnceInsteadOfWaiting) {
    engine::LogCapture capture;
    int nulls = 0;
    ViewNormal* v = vm.CreateView("Effects/NoSuchThing", [&](ViewNormal* got) { nulls += got == nullptr; });
    EXPECT_EQ(v, nullptr);
    EXPECT_EQ(nulls, 1);
    EXPECT_TRUE(capture.Contains("view创建失败， id : Effects/NoSuchThing"));
    vm.ReleaseView(nullptr, true);  // no effect
}

TEST_F(Views, FollowingStopsWhenTheEntityDiesAndWithEveryRelease) {
    auto* fish = engine::GameObject::Create("Fish")->AddComponent<Fish>();
    fish->transform()->SetPosition({10, 0, 0});
    ViewNormal* v = vm.CreateView(kFx);
    v->SetFollowerThing(fish, {0, 1, 0});
    // Checked before a frame has run: the first placement happens inside the call, at entity
    // position plus offset, {10,0,0} + {0,1,0}.
    EXPECT_EQ(v->trans()->position(), (engine::Vector3{10, 1, 0}));
    EXPECT_TRUE(v->isFollowing());
    fish->transform()->SetPosition({20, 0, 0});
    h.Frames(2);
    EXPECT_EQ(v->trans()->position(), (engine::Vector3{20, 1, 0}));
    fish->dying = true;
    h.Frames(2);
    EXPECT_FALSE(v->isFollowing());

    // A release through the manager (not the view's own Release) also stops it.
    fish->dying = false;
    // The entity must be alive again here, or following would end because of it and not because of
    // the release below.
    v->SetFollowerThing(fish, {});
    ASSERT_TRUE(v->isFollowing());
    vm.ReleaseView(v, false);
    EXPECT_FALSE(v->isFollowing());
    fish->transform()->SetPosition({30, 0, 0});
    h.Frames(2);
    EXPECT_NE(v->trans()->position().x, 30.0f);
}

TEST_F(Views, ReleaseLaterWaitsWhileDelayDesIsSet) {
    struct Case {
        bool delay;
        double clearAt;  // seconds after the call when delayDes is cleared
        double releasedBy;
    };
    // With delayDes: checks at 2, 4, 6 s; the one at 6 s finds it clear, release 2 s later.
    for (Case c : {Case{false, 0, 2}, Case{true, 5, 8}}) {
        SCOPED_TRACE(c.delay);
        ViewNormal* v = vm.CreateView(kFx);
        v->delayDes = c.delay;
        v->ReleaseLater(2);
        const double start = engine::Time::time();
        double releasedAt = -1;
        // The 12 s bound ends the loop if no release happens; releasedAt then stays -1 and the
        // comparison below fails instead of the test hanging.
        while (engine::Time::time() - start < 12 && releasedAt < 0) {
            if (c.delay && engine::Time::time() - start >= c.clearAt) v->delayDes = false;
            h.Frame();
            if (!v->go()->activeSelf()) releasedAt = engine::Time::time() - start;
        }
        EXPECT_NEAR(releasedAt, c.releasedBy, 0.05);
        vm.CreateView(kFx);  // take it back out for the next case
    }
}

// The two views share one template path, so the outcome depends on whether a view is idle in the
// cache and not on its path.
TEST_F(Views, LowMemoryDestroysIdleViewsAndLeavesViewsInUse) {
    ViewNormal* idle = vm.CreateView(kFx);
    ViewNormal* busy = vm.CreateView(kFx);
    idle->Release();
    schedule->OnLowMemory();
    EXPECT_TRUE(idle->mDestroyed);
    EXPECT_FALSE(busy->mDestroyed);
    EXPECT_EQ(vm.CachedCount(kFx), 0u);
    h.Frame();
    EXPECT_TRUE(busy->go()->activeSelf());
}
