// A fish tour in a real window (offscreen driver, fixed frame step): the first freed
// fish swims to the start button and speaks its bubble over the home screen, with the
// start button lifted above the touch mask. The screenshot is kept with
// MARLUNE_KEEP_SHOTS set.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "../integration/GameHarness.h"
#include "app/GameApp.h"
#include "aquarium/FishBase.h"
#include "aquarium/FishGuide.h"
#include "data/records/ClientManager.h"
#include "effects/HelperTips.h"
#include "engine/app/Application.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/WindowBackend.h"
#include "engine/events/Messenger.h"
#include "engine/time/CalendarClock.h"
#include "framework/GameController.h"
#include "framework/ScheduleManager.h"

namespace {

namespace fs = std::filesystem;

// Searches the shared dictionary, skipping null and destroyed entries. The result is null when
// there is no dictionary or no live fish 1, so the caller has to check it.
FishGuide* GuideOfFish1() {
    if (FishBase::fishDict)
        for (const auto& [uid, f] : *FishBase::fishDict)
            if (f && !f->isDestroyed() && f->Info().id == 1) return f->fishGuide();
    return nullptr;
}

// Runs the game twice over one data directory: a harness run saves two fish and one completed
// deal, then a windowed run starts from them. A frame step sets off the tour, later samples bubble
// and mask along with the screenshot, and quits; the results are checked once RunGame has
// returned.
TEST(TourWindow, TheGuideFishPointsAtTheStartButtonWithItsBubble) {
    const fs::path dir = fs::temp_directory_path() / ("marlune_tour_window_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    {
        // The block ends the harness before RunGame starts on the same directory.
        gametest::GameHarness g(dir / "data");
        g.Start();
        ASSERT_TRUE(g.Until([&] { return g.State()["inited"].get<bool>(); }, 60 * 30));
        ClientManager& client = ClientManager::Instance();
        for (int id : {3, 1}) (void)client.AddFish(id);
        client.SaveFishData();
        client.mGameEventData.completeDeals = 1;
        client.SaveGameEventData();
    }
    // The final 0 keeps a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowOptions window;
    window.fixedStep = true;
    window.vsync = false;
    window.windowWidth = 360;
    window.windowHeight = 640;
    engine::SetDefaultWindowOptions(window);
    engine::CalendarClock::SetFixed(std::chrono::system_clock::time_point(std::chrono::seconds(1'900'000'000)), 0);
    const std::string shot = (dir / "fish_tour.png").string();
    // The frame step holds these by reference. startedAt is -1 until the broadcast, which keeps it
    // from being sent twice.
    long frame = 0, startedAt = -1;
    bool took = false, bubble = false, masked = false;
    const int id = engine::Application::AddFrameStep(engine::Application::Step::Animators, [&](float, float) {
        ++frame;
        auto* sdl = dynamic_cast<engine::SdlBackend*>(&engine::Application::Current()->backend());
        // Without this backend there is no screenshot: took stays false and the test fails below.
        if (!sdl) return engine::Application::Current()->Quit();
        if (startedAt < 0 && ScheduleManager::Instance() && ScheduleManager::Instance()->inited() && frame > 60 * 5 &&
            GameController::Instance().mSceneState == eSceneState::main) {
            engine::Messenger::Broadcast("FishMoveFinished");  // the first freed fish has swum in
            startedAt = frame;
        }
        // The wait is 105 frames: a broadcast at frame 301, the earliest possible, puts the shot
        // at frame 406, within the 720 allowed below.
        if (startedAt > 0 && frame == startedAt + 60 + 45) {
            FishGuide* guide = GuideOfFish1();
            engine::GameObject* chat = guide ? guide->mChatFrame.Get() : nullptr;
            bubble = chat && chat->activeInHierarchy();
            masked = Helper::IsTouchMaskShown();
            took = sdl->Screenshot(shot);
            engine::Application::Current()->Quit();
        }
    });
    GameOptions options;
    options.frames = 60 * 12;
    options.dataDir = (dir / "data").string();
    const int code = RunGame(options);
    // The step refers to locals of this test, and the window options and clock outlive it, so all
    // three are undone before another test runs.
    engine::Application::RemoveFrameStep(id);
    engine::SetDefaultWindowOptions({});
    engine::CalendarClock::UseSystem();

    EXPECT_EQ(code, 0);
    // bubble and masked are sampled in the same frame as took, so without a screenshot they mean
    // nothing.
    ASSERT_TRUE(took) << "no screenshot of the tour";
    EXPECT_TRUE(bubble) << "the guide fish speaks";
    EXPECT_TRUE(masked) << "only the start button takes taps";
    if (!getenv("MARLUNE_KEEP_SHOTS")) fs::remove_all(dir);
    else std::printf("screenshots in %s\n", dir.c_str());
}

}  // namespace
