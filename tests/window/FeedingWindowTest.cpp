// Feeding in a real window (offscreen driver, fixed frame step): a portion dropped by the
// fish-event director shows its pellets falling into the tank over the home screen, and
// the picture at the pellets changes as the fish eat them. Screenshots are kept with
// MARLUNE_KEEP_SHOTS set.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "../integration/GameHarness.h"
#include "app/GameApp.h"
#include "aquarium/BehaviorManager.h"
#include "aquarium/FishFoodBase.h"
#include "data/records/ClientManager.h"
#include "engine/app/Application.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/WindowBackend.h"
#include "engine/render/Camera.h"
#include "engine/time/CalendarClock.h"
#include "framework/GameController.h"
#include "framework/ScheduleManager.h"

namespace {

namespace fs = std::filesystem;

// Two runs share one data folder: a headless run writes the save, then a windowed run loads it and
// feeds the fish. The frame callback only records what it sees, and the checks wait until the run
// has ended.
TEST(FeedingWindow, PelletsFallIntoTheTankAndTheFishEatThem) {
    const fs::path dir = fs::temp_directory_path() / ("marlune_feeding_window_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    {
        // A player back at home after a won deal, with hungry fish and fish food.
        gametest::GameHarness g(dir / "data");
        // The harness lives only in this block, so it is destroyed before the windowed run opens
        // the same folder.
        g.Start();
        ASSERT_TRUE(g.Until([&] { return g.State()["inited"].get<bool>(); }, 60 * 30));
        ClientManager& client = ClientManager::Instance();
        for (int id : {1, 3, 9}) (void)client.AddFish(id);
        client.mGameEventData.completeDeals = 1;
        client.SaveGameEventData();
        client.guideData.feedFish = Assets::Scripts::Guide::Data::GuideState::FINISHED;
        client.SaveGuideData();
        client.mUserData.FishFoodNum = 3;
        client.SaveUserData();
    }
    // The last argument 0 keeps a driver already named in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowOptions window;
    window.fixedStep = true;
    window.vsync = false;
    window.windowWidth = 360;
    window.windowHeight = 640;
    engine::SetDefaultWindowOptions(window);
    // A fixed time, 15 January 2027 08:01:40 UTC, keeps the run independent of the day it is made
    // on.
    engine::CalendarClock::SetFixed(std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'100)), 0);
    const std::string falling = (dir / "pellets_falling.png").string(), eating = (dir / "fish_eating.png").string();
    // The count is raised before its first use, so a real feeding frame is above zero and -1 means
    // not fed yet.
    long frame = 0, fedAt = -1;
    int pelletsShown = 0, pelletsLater = -1;
    bool took = false;
    const int id = engine::Application::AddFrameStep(engine::Application::Step::Animators, [&](float, float) {
        ++frame;
        auto* sdl = dynamic_cast<engine::SdlBackend*>(&engine::Application::Current()->backend());
        if (!sdl) return engine::Application::Current()->Quit();
        // Feeding waits for the schedules, the main scene and more than 300 frames; the instance
        // is tested for null before it is asked anything.
        if (fedAt < 0 && ScheduleManager::Instance() && ScheduleManager::Instance()->inited() && frame > 60 * 5 &&
            GameController::Instance().mSceneState == eSceneState::main) {
            BehaviorManager::Instance().SetState(BehaviorManager::State::eatFood, {});
            fedAt = frame;
        }
        auto& food = BehaviorManager::Instance().mFishFoodBases;
        // If no food exists at this exact frame, took stays false and the test fails below.
        if (fedAt > 0 && frame == fedAt + 50 && !food.empty()) {
            took = sdl->Screenshot(falling);
            for (engine::GameObject* p : food[0]->Pellets()) pelletsShown += p->activeSelf() ? 1 : 0;
        }
        // Fed at frame 301, the earliest possible, the pictures come at 351 and 471, well within
        // the 900 frames allowed.
        if (fedAt > 0 && frame == fedAt + 170) {
            took = took && sdl->Screenshot(eating);
            pelletsLater = 0;
            // An empty list leaves the count at zero, meaning that no pellet remains.
            if (!food.empty())
                for (engine::GameObject* p : food[0]->Pellets()) pelletsLater += p->activeSelf() ? 1 : 0;
            engine::Application::Current()->Quit();
        }
    });
    GameOptions options;
    options.frames = 60 * 15;
    options.dataDir = (dir / "data").string();
    const int code = RunGame(options);
    // The callback holds references to this function's locals, so it must go before they do.
    engine::Application::RemoveFrameStep(id);
    // Window options and clock are process-wide; they are restored before the checks because a
    // failed ASSERT returns at once.
    engine::SetDefaultWindowOptions({});
    engine::CalendarClock::UseSystem();

    EXPECT_EQ(code, 0);
    ASSERT_TRUE(took) << "no screenshots of the feeding";
    EXPECT_GT(pelletsShown, 5) << "the pellets are in the water";
    EXPECT_LT(pelletsLater, pelletsShown) << "the fish ate some of them";
    if (!getenv("MARLUNE_KEEP_SHOTS")) fs::remove_all(dir);
    else std::printf("screenshots in %s\n", dir.c_str());
}

}  // namespace
