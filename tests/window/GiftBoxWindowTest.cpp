// Gift boxes and tanks in a real window (offscreen driver, fixed frame step), at 9:16 and
// 9:19.5: a feeding that earns a box lets the gift fall and opens the gift-box panel,
// whose rewards pop out and fly home; the tank list shows its help and its rows, and a switch shows the
// switch panel and then the second tank with the fish swimming in. Screenshots are kept
// with MARLUNE_KEEP_SHOTS set.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "../integration/GameHarness.h"
#include "../integration/Replay.h"
#include "app/GameApp.h"
#include "collection/FishBoxGiftFall.h"
#include "collection/FishBoxGiftUI.h"
#include "collection/FishtankUI.h"
#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "engine/app/Application.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/WindowBackend.h"
#include "engine/time/CalendarClock.h"
#include "framework/GameController.h"
#include "framework/ScheduleManager.h"
#include "framework/ui/UIManager.h"
#include "home/HomeUI.h"

namespace {

namespace fs = std::filesystem;

// Works in two halves that share one data folder: a headless harness writes the player's records,
// then RunGame plays them in a window of the given size while a frame callback drives a small
// state machine. The callback reports through step and taken, which are checked once RunGame has
// returned.
void RunAt(int width, int height) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const fs::path dir =
        fs::temp_directory_path() / ("marlune_giftbox_window_" + size + "_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    {
        // A player one feeding short of the first gift box, with tank 2 owned.
        gametest::GameHarness g(dir / "data");
        g.Start();
        // The records are edited after the state reports inited. If that never happens, the ASSERT
        // leaves RunAt here, so no window run starts on half-made records.
        ASSERT_TRUE(g.Until([&] { return g.State()["inited"].get<bool>(); }, 60 * 30));
        ClientManager& client = ClientManager::Instance();
        for (int id : {1, 3, 9}) (void)client.AddFish(id);
        for (auto& [uid, fish] : client.mFishDataDict) fish.hunger = 0;
        client.SaveFishData();
        client.mGameEventData.completeDeals = 1;
        client.SaveGameEventData();
        gametest::FinishCagedFishLesson();
        gametest::FinishPropLessons();
        client.guideData.feedFish = Assets::Scripts::Guide::Data::GuideState::FINISHED;
        client.SaveGuideData();
        client.mUserData.FishFoodNum = 5;
        // One below the first entry's feed_num, so a single feeding reaches it: with a feed_num of
        // 10, for example, 9 is stored.
        client.mUserData.feedTimes = DataManager::Instance().fishBoxAllInfo.begin()->second.feed_num - 1;
        client.SaveUserData();
        client.AddScene(2);
    }
    // The last argument, 0, leaves a driver already set in the environment in place.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowOptions window;
    window.fixedStep = true;
    window.vsync = false;
    window.windowWidth = width;
    window.windowHeight = height;
    engine::SetDefaultWindowOptions(window);
    engine::CalendarClock::SetFixed(std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'100)), 0);
    auto shot = [&](const char* name) { return (dir / (std::string(name) + ".png")).string(); };
    // The steps are passed in this order, and the failure message prints their index: 0 is feed, 4
    // is list, 7 is done.
    enum class Step { feed, falling, panel, flying, list, switching, secondTank, done };
    Step step = Step::feed;
    // The callback raises frame before using it, so 0 in at can stand for "not marked yet". The
    // steps falling, panel and switching mark their own start and need at to be 0 on entry;
    // flying, list and secondTank count from the frame the step before them stored. A new step has
    // to keep to one of these two ways, or its frame comparisons will not match.
    long frame = 0, at = 0;
    int taken = 0;
    // The callback holds references to the locals above, so it must be removed before they go out
    // of scope.
    const int id = engine::Application::AddFrameStep(engine::Application::Step::Animators, [&](float, float) {
        ++frame;
        auto* sdl = dynamic_cast<engine::SdlBackend*>(&engine::Application::Current()->backend());
        if (!sdl) return engine::Application::Current()->Quit();
        // Null until a UIManager exists. The feed step goes on only when ui is set, and the later
        // steps rely on that.
        UIManager* ui = UIManager::HasInstance() ? &UIManager::Instance() : nullptr;
        auto* gift = ui ? dynamic_cast<FishBoxGiftUI*>(ui->GetUI(UIPanelType::FishBoxGift, false)) : nullptr;
        switch (step) {
            case Step::feed:
                if (frame > 60 * 6 && ScheduleManager::Instance() && ScheduleManager::Instance()->inited() &&
                    GameController::Instance().mSceneState == eSceneState::main && ui && ui->homeUI) {
                    ui->homeUI->OnBtnFeedClick();
                    step = Step::falling;
                }
                break;
            case Step::falling:
                if (FishBoxGiftFall::Instance().falling && FishBoxGiftFall::Instance().gift &&
                    FishBoxGiftFall::Instance().gift->activeSelf()) {
                    if (at == 0) at = frame;
                    // The gift must still be falling 20 frames after it was first seen, or the run
                    // stays in this step until its frame limit.
                    if (frame == at + 20) {
                        taken += sdl->Screenshot(shot("gift_falling"));
                        step = Step::panel;
                        at = 0;
                    }
                }
                break;
            case Step::panel:
                if (gift && gift->CanContinue()) {
                    if (at == 0) at = frame;
                    if (frame == at + 40) {
                        taken += sdl->Screenshot(shot("gift_panel"));
                        // Clicked after the picture, while the panel still stands open; this frame
                        // is the zero point of the flying step.
                        gift->OnBtnContinueClick();
                        step = Step::flying;
                        at = frame;
                    }
                }
                break;
            case Step::flying:
                if (frame == at + 12) taken += sdl->Screenshot(shot("gift_flying"));
                // Goes on from frame at + 121 at the earliest, and then not before the gift panel
                // is inactive.
                if (frame > at + 12 && !ui->GetUI(UIPanelType::FishBoxGift, false)->gameObject()->activeSelf() &&
                    frame > at + 120) {
                    ui->Show(UIPanelType::FishTank);
                    step = Step::list;
                    at = frame;
                }
                break;
            case Step::list:
                // A player's first list opens its help by itself.
                if (frame == at + 75) {
                    taken += sdl->Screenshot(shot("tank_help"));
                    ui->Hide(UIPanelType::FishtankHelper);
                }
                // 45 frames after the help was hidden the list itself is pictured, then its second
                // row, index 1, is clicked. That row depends on the second tank added in the
                // setup.
                if (frame == at + 120) {
                    taken += sdl->Screenshot(shot("tank_list"));
                    auto* list = dynamic_cast<FishtankUI*>(ui->GetUI(UIPanelType::FishTank, false));
                    if (list && list->mSceneItemList.size() > 1) list->mSceneItemList[1]->OnBtnClick();
                    step = Step::switching;
                    at = 0;
                }
                break;
            // The braces limit the scope of sw; without them the jump to the later case labels
            // would cross its initialisation, which C++ rejects.
            case Step::switching: {
                UIBase* sw = ui->GetUI(UIPanelType::FishTankSwitch, false);
                if (sw && sw->gameObject()->activeSelf()) {
                    if (at == 0) at = frame;
                    if (frame == at + 60) {
                        taken += sdl->Screenshot(shot("tank_switch"));
                        ui->Hide(UIPanelType::FishTankSwitch);
                        step = Step::secondTank;
                        at = frame;
                    }
                }
                break;
            }
            case Step::secondTank:
                if (frame == at + 60 * 4) {
                    taken += sdl->Screenshot(shot("second_tank"));
                    step = Step::done;
                    engine::Application::Current()->Quit();
                }
                break;
            case Step::done: break;
        }
    });
    GameOptions options;
    // An upper bound of 2400 frames: a step whose condition never comes true ends the run here
    // instead of hanging the test.
    options.frames = 60 * 40;
    // Twice the window in both directions, so the shape stays the same: 540x960 gives "1080x1920".
    options.size = std::to_string(width * 2) + "x" + std::to_string(height * 2);
    options.dataDir = (dir / "data").string();
    const int code = RunGame(options);
    // The frame step, window options and clock outlive this function, so they are put back before
    // the checks.
    engine::Application::RemoveFrameStep(id);
    engine::SetDefaultWindowOptions({});
    engine::CalendarClock::UseSystem();

    EXPECT_EQ(code, 0);
    EXPECT_EQ(step, Step::done) << size << ": stopped at step " << static_cast<int>(step);
    // One for each successful screenshot, from gift_falling to second_tank.
    EXPECT_EQ(taken, 7) << size;
    // The variable's presence counts, not its value. The checks above are EXPECTs, so this line is
    // reached after a failed one too.
    if (!getenv("MARLUNE_KEEP_SHOTS")) fs::remove_all(dir);
    else std::printf("screenshots in %s\n", dir.c_str());
}

TEST(GiftBoxWindow, AtNineBySixteenTheGiftFallsItsPanelOpensAndTheTankListSwitchesTanks) { RunAt(540, 960); }

// 540 * 19.5 / 9 = 1170.
TEST(GiftBoxWindow, AtNineByNineteenAndAHalfTheSameRunFitsTheTallScreen) { RunAt(540, 1170); }

}  // namespace
