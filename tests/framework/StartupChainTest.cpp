/*
 * Runs start-up chains of asynchronous steps, first with made-up steps inside a headless
 * application and then with the real game as a separate process. Steps run one after another, and
 * a step that returns false or throws ends the chain and is recorded by name. Timers may be
 * registered while the chain runs but are called only once the scheduler is marked as ready. The
 * scheduler's own chain begins in its first frame, so a test has to replace the steps before it
 * runs one.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/singleton/Singleton.h"
#include "engine/time/Time.h"
#include "framework/ScheduleManager.h"

namespace {

// Unlike a fixture that only steps the scheduler, this one runs whole application frames, which
// the steps need in order to resume after a wait.
struct ChainFixture : ::testing::Test {
    std::unique_ptr<engine::Application> app;
    ScheduleManager* sm = nullptr;
    void SetUp() override {
        engine::Log::SetStderr(false);
        engine::Time::Reset();
        app = std::make_unique<engine::Application>(std::make_unique<engine::HeadlessBackend>());
        ASSERT_TRUE(app->Init({}));
        // No frame is run here, so the component has not started yet and the test can still set
        // its steps.
        sm = engine::GameObject::Create("ScheduleManager")->AddComponent<ScheduleManager>();
    }
    void TearDown() override {
        // The objects are destroyed while the application still exists, and the singletons are
        // reset last.
        engine::World::Get().Clear();
        app.reset();
        engine::SingletonRegistry::ResetAll();
        engine::Log::SetFilter(engine::LogLevel::Debug);
        engine::Log::SetStderr(true);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->Frame();
    }
};

// Waits a frame before it answers, so the chain really has to suspend and resume around the step.
engine::Task<bool> Later(bool result) {
    co_await engine::Wait::NextFrame();
    co_return result;
}

}  // namespace

TEST_F(ChainFixture, FailingOrThrowingStepStopsTheChainAndTheLogNamesIt) {
    struct Case {
        const char* what;
        std::function<engine::Task<bool>()> bad;
        const char* logged;
    };
    const Case cases[] = {
        {"reports false", [] { return Later(false); }, "step \"Bad\" reported failure"},
        {"throws",
         []() -> engine::Task<bool> {
             // Thrown after a wait, so the exception reaches the chain through the resumed task
             // and not from the call that created it.
             co_await engine::Wait::NextFrame();
             throw std::runtime_error("table missing");
         },
         "step \"Bad\" threw: table missing"},
    };
    sm->SetStartupSteps({});  // the component's own chain stays empty: only the chain below runs
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture capture;
        // Declared before the chain, since the last step holds a reference to it.
        bool reachedAfter = false;
        engine::Task<bool> chain = sm->RunStartupChain({
            {"First", [] { return Later(true); }},
            {"Bad", c.bad},
            {"After",
             [&]() -> engine::Task<bool> {
                 reachedAfter = true;
                 co_return true;
             }},
        });
        // More than needed: "First" and "Bad" wait one frame each.
        Frames(5);
        ASSERT_TRUE(chain.IsCompleted());
        EXPECT_FALSE(chain.Result());
        EXPECT_FALSE(reachedAfter);
        // The second case reuses the same scheduler, so an exact match also shows that each run
        // starts its list afresh.
        EXPECT_EQ(sm->startupStepsDone(), std::vector<std::string>{"First"});
        ASSERT_TRUE(sm->startupFailedStep().has_value());
        EXPECT_EQ(*sm->startupFailedStep(), "Bad");
        EXPECT_TRUE(capture.Contains(c.logged)) << capture.Text();
        // A failed chain must leave the scheduler unready, which keeps the timers from running.
        EXPECT_FALSE(sm->inited());
    }
}

TEST_F(ChainFixture, TimerRegisteredDuringStartupFirstRunsAfterTheChain) {
    int calls = 0;
    int framesAtFirstCall = -1;
    // A lambda has no object and method to be recognised by, so the handler gets a key made of
    // this fixture and the number 1.
    auto handler = ScheduleUpdateHandler::Keyed(this, 1, [&](float) {
        // Notes the frame of the first call only. Later calls just raise the count.
        if (calls++ == 0) framesAtFirstCall = static_cast<int>(engine::Time::frameCount());
    });
    sm->SetStartupSteps({
        {"Register",
         [&]() -> engine::Task<bool> {
             // An interval of 0 would make the timer due in every frame, so only the unfinished
             // start-up can be holding it back.
             ScheduleManager::Instance()->On(0, handler, 2147483647);
             co_return true;
         }},
        {"Slow", [] { return Later(true); }},
        {"Inited",
         []() -> engine::Task<bool> {
             ScheduleManager::Instance()->SetInitedForTest(true);
             co_return true;
         }},
    });
    Frames(1);  // Start runs the chain: the timer is registered, "Slow" waits
    EXPECT_EQ(calls, 0);
    Frames(1);  // "Slow" completes after Update: inited is set after this frame's step
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    // Registered in frame 1 but first called in frame 3, because "Inited" came too late for the
    // step of frame 2.
    EXPECT_EQ(framesAtFirstCall, 3);
}

TEST(GameBinary, HeadlessRunFromEmptyDataFolderCompletesStartup) {
    auto dir = std::filesystem::temp_directory_path() / ("marlune-startup-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left, so that the game really
    // starts without data.
    std::filesystem::remove_all(dir);
    std::string state = (dir / "state.json").string();
    // The path of the binary is a macro that has to be defined when this test is built. The game
    // runs in its own process, shares no singletons with the tests, and reports back only through
    // its exit status and the JSON file.
    std::string cmd = std::string(MARLUNE_GAME_BINARY) + " --headless --frames 300 --data-dir " +
                      (dir / "data").string() + " --state-json " + state + " 2>/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream in(state);
    nlohmann::json j = nlohmann::json::parse(in);
    EXPECT_TRUE(j["inited"].get<bool>());
    // Null means that no step failed. A failed one would be named here.
    EXPECT_TRUE(j["startupFailedStep"].is_null());
    EXPECT_EQ(j["frames"].get<long>(), 300);
    auto steps = j["startupStepsDone"].get<std::vector<std::string>>();
    // The order start-up must keep, written out here so that a reordered chain fails.
    const std::vector<std::string> expected = {"RegisterLowMemoryHandler",
                                               "IAPManager.Init",
                                               "DataOrder.Init",
                                               "LoadingUIInit",
                                               "ConfigManager.Init",
                                               "ClientManager.Init",
                                               "DynamicProp",
                                               "FirebaseManager.Init",
                                               "FirebaseManager.HaveGetData",
                                               "DataManager.Init",
                                               "ActivityManager.InitActivities",
                                               "ViewManager.Init",
                                               "GameController.Init",
                                               "LoadSceneTexture.Init",
                                               "GuideManager.Init",
                                               "GuideController.Init",
                                               "FishBoxMananger.Init",
                                               "UnlockFishMananger.Init",
                                               "UIManager.Init",
                                               "PoolManager.Init",
                                               "BehaviorManager.Init",
                                               "GMTool.Init",
                                               "LoadingUILoad",
                                               "ClientManager.RefreshLoginData",
                                               "Inited",
                                               "CurveController.InitCurvePrefab",
                                               "CoinBar.Init"};
    EXPECT_EQ(steps, expected);
    // The chain takes a few frames; the rest of the 5 s were counted as play time.
    EXPECT_GT(j["timePassedInGame"].get<float>(), 4.5f);
    // Stays under 5 because frames spent in start-up do not count, while the lower limit of 4.5
    // leaves the chain at most half a second, about 30 of the 300 frames.
    EXPECT_LT(j["timePassedInGame"].get<float>(), 5.0f);
    std::filesystem::remove_all(dir);
}

TEST_F(ChainFixture, DestroyingTheSchedulerMidChainEndsTheChainSafely) {
    bool reachedAfter = false;
    sm->SetStartupSteps({
        {"Slow",
         []() -> engine::Task<bool> {
             // A wait of many frames, so that the scheduler can be destroyed while the chain is
             // suspended.
             co_await engine::Wait::Seconds(0.5);
             co_return true;
         }},
        {"After",
         [&]() -> engine::Task<bool> {
             reachedAfter = true;
             co_return true;
         }},
    });
    Frames(1);  // the chain starts and waits in "Slow"
    engine::GameObject::Destroy(sm->gameObject());
    // At 60 frames a second this outlasts the 0.5 s wait, so a chain that was still alive would
    // have gone on to "After".
    Frames(60);
    EXPECT_FALSE(reachedAfter);
    // Destroying the object also clears the static pointer, so callers get null and not a dead
    // component.
    EXPECT_EQ(ScheduleManager::Instance(), nullptr);
}
