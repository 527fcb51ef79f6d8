/*
 * Follows the loading screen from its empty bar to its removal, driven by broadcast messages and
 * stepped game time. LoadingUIInit moves the bar to a random first stop, LoadingUILoad fills it,
 * and LoadingUICompleted is announced once before the screen leaves. A second test compares the
 * layout on a tall screen with the default one.
 */
#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "engine/random/Random.h"
#include "framework/HelperScreen.h"
#include "screens/LoadingUI.h"
#include "services/TAEvent.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/framework/ui/UITestScene.h"

namespace {

// Gives null once the screen has removed itself, so BarWidth may be called only while it exists.
LoadingUI* Loading() {
    engine::GameObject* go = engine::GameObject::Find("LoadingUI");
    return go ? go->GetComponent<LoadingUI>() : nullptr;
}
float BarWidth() { return Loading()->progressValueRect->sizeDelta().x; }

}  // namespace

TEST(LoadingUI, FirstStopThenFillAnnounceOnceAndLeave) {
    // The first stop is random, so several seeds check the range rather than one lucky value.
    for (int seed : {1, 2, 3, 42}) {
        SCOPED_TRACE(seed);
        uitest::Scene s(uitest::SceneOptions{.initPanels = false});
        testsupport::AnalyticsRecorder analytics;
        engine::Random::InitState(seed);
        int completed = 0;
        double completedAt = -1;
        engine::Messenger::AddListener("LoadingUICompleted", [&] {
            ++completed;
            completedAt = engine::Time::time();
        });
        ASSERT_NE(Loading(), nullptr);
        EXPECT_FLOAT_EQ(BarWidth(), 0);
        engine::Messenger::Broadcast("LoadingUIInit");
        s.h.Seconds(1.05);
        // The full width is 1230, so the first stop lies between 50 and 60 percent: 615 to 738.
        EXPECT_GE(BarWidth(), 615);
        EXPECT_LE(BarWidth(), 738);
        // Load while a new first stop is still moving: on from where it is, full in 1 s.
        engine::Messenger::Broadcast("LoadingUIInit");
        s.h.Seconds(0.3);
        double loadAt = engine::Time::time();
        engine::Messenger::Broadcast("LoadingUILoad");
        s.h.Seconds(0.5);
        // Halfway through the fill the bar is past the highest possible first stop, but completion
        // has not been announced.
        EXPECT_GT(BarWidth(), 738);
        EXPECT_EQ(completed, 0);
        s.h.Seconds(0.52);
        EXPECT_FLOAT_EQ(BarWidth(), 1230);
        EXPECT_EQ(completed, 1);
        // The tolerance is one and a half frames at 60 frames per second.
        EXPECT_NEAR(completedAt - loadAt, 1.0, 1.5 / 60);
        EXPECT_EQ(Loading()->animator->currentState(), "UILoading2_out");
        const auto funnel = analytics.Of(AnalyticsChannel::Main, "event");
        ASSERT_FALSE(funnel.empty());
        EXPECT_EQ(funnel.back().name, "funnel_new_player");
        EXPECT_EQ(funnel.back().properties["funnel_key"], "loading_finish");
        s.h.Seconds(0.35);
        EXPECT_EQ(engine::GameObject::Find("LoadingUI"), nullptr);
        // Keep running after the screen is gone to catch a second announcement.
        s.h.Seconds(2);
        EXPECT_EQ(completed, 1);
    }
}

TEST(LoadingUI, TallScreenWithoutCutOutMovesTheBarAndTitle) {
    float titleY = 0, barY = 0;
    {
        // Its own block ends this scene before the tall one is built.
        uitest::Scene design(uitest::SceneOptions{.initPanels = false});
        titleY = Loading()->logoRect->localPosition().y;
        barY = Loading()->ProgressPartRect->localPosition().y;
    }
    engine::DeviceInfo info = engine::Device::Info();
    info.safeArea = {0, 0, 1080, 2160};
    // The device info must be in place before the scene is built, and can be reset once the scene
    // exists.
    engine::Device::SetInfo(info);
    uitest::Scene tall(uitest::SceneOptions{.width = 1080, .height = 2160, .initPanels = false});
    engine::Device::Reset();
    // The bar keeps its distance to the bottom edge (120 lower on this screen), then goes down by 50;
    // the title's y is divided by the adaptation factor, less 100.
    ASSERT_FLOAT_EQ(titleY, 20);
    EXPECT_NEAR(Loading()->ProgressPartRect->localPosition().y, barY - 120 - 50, 1e-3);
    EXPECT_NEAR(Loading()->logoRect->localPosition().y, titleY / Helper::GetFringeFitPer() - 100, 1e-3);
}
