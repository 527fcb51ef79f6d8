// The profile editor and the leaderboard (beside the settings panel) in a real window at the phone's two screen
// shapes (9:16 and 9:19.5): each is drawn over the home screen, and every button and the
// framed box of each stays on the screen. With MARLUNE_KEEP_SHOTS set the pictures stay
// in the temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <unistd.h>

#include "../integration/GameHarness.h"
#include "../integration/Replay.h"
#include "Screenshot.h"
#include "app/GameApp.h"
#include "data/records/ClientManager.h"
#include "engine/app/Application.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIManager.h"
#include "home/HomeUI.h"

namespace {

// Result of one panel check: how many elements leave the screen, and the name of the first of them
// for the failure message.
struct Bounds {
    int outside = 0;
    std::string first;
};

// Counts the buttons and boxes of the panel whose corners leave the screen.
Bounds Outside(UIPanelType type) {
    Bounds b;
    UIManager& ui = UIManager::Instance();
    UIBase* panel = ui.GetUI(type, false);
    engine::Camera* cam = ui.UICamera();
    // A missing panel or camera counts as one element outside, so it fails the check instead of
    // passing as "nothing leaves the screen".
    if (!panel || !cam) return {1, "no panel"};
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    // Counts an element at most once, since it returns at the first corner found outside. Inactive
    // elements are skipped, and so is a null transform, because dynamic_cast turns null into null.
    auto check = [&](engine::Transform* t) {
        auto* rt = dynamic_cast<engine::RectTransform*>(t);
        if (!rt || !t->gameObject()->activeInHierarchy()) return;
        for (const engine::Vector3& c : rt->GetWorldCorners()) {
            const engine::Vector3 p = cam->WorldToScreenPoint(c);
            // One unit of tolerance on each side for rounding: at a width of 1080, x may run from
            // -1 to 1081.
            if (p.x < -1 || p.y < -1 || p.x > w + 1 || p.y > h + 1) {
                // The count is compared before it is raised, so the name is stored for the first
                // offender alone.
                if (b.outside++ == 0) b.first = t->gameObject()->name();
                return;
            }
        }
    };
    for (engine::Button* button : panel->gameObject()->GetComponentsInChildren<engine::Button>(false))
        check(button->transform());
    // A panel without a node at this path adds nothing to the count.
    check(panel->transform()->Find("Content/Center/Box"));
    return b;
}

// One shape a test: each runs in a process of its own.
void ShowsBothPanelsOnScreen(int height) {
    // Prepares a saved player headless, then starts the game on the same data folder in a window
    // 270 wide and walks through the shots from a frame callback. Pictures and bounds are
    // collected during the run and compared after it.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const auto dir = std::filesystem::temp_directory_path() /
                     ("marlune_profile_window_" + std::to_string(getpid()) + "_" + std::to_string(height));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);

    {
        // The window run below builds this same path again; the two must agree, or the game would
        // start without the prepared player.
        const auto data = dir / ("data" + std::to_string(height));
        std::filesystem::create_directories(data);
        // A player back at home after some won deals, past the first lessons, with a saved name.
        gametest::GameHarness g(data);
        g.Start();
        ASSERT_TRUE(g.Until([&] { return g.State()["inited"].get<bool>(); }, 60 * 30));
        ClientManager& client = ClientManager::Instance();
        for (int id : {1, 3}) (void)client.AddFish(id);
        client.mGameEventData.completeDeals = 5;
        client.SaveGameEventData();
        gametest::FinishPropLessons();
        gametest::FinishCagedFishLesson();
        client.guideData.feedFish = Assets::Scripts::Guide::Data::GuideState::FINISHED;
        client.SaveGuideData();
        client.mUserData.firstSetHeadPortrait = false;
        client.mUserData.Name = "Marlin";
        client.mUserData.HeadPortraitName = "img_headpor_05";
        client.mUserData.levelID = 560;
        client.SaveUserData();
    }
    {
        const auto data = dir / ("data" + std::to_string(height));
        engine::WindowOptions window;
        window.fixedStep = true;
        window.vsync = false;
        window.windowWidth = 270;
        window.windowHeight = height;
        engine::SetDefaultWindowOptions(window);
        // Home has to stay first: it is the picture the others are compared with, and it opens no
        // panel and so gets no bounds. That is why bounds[i] belongs to shots[i + 1].
        const std::vector<std::pair<const char*, UIPanelType>> shots = {{"home", UIPanelType::Empty},
                                                                        {"leaderboard", UIPanelType::LeaderBoard},
                                                                        {"profile", UIPanelType::HeadPortrait},
                                                                        {"settings", UIPanelType::Setting}};
        std::vector<std::string> taken;
        std::vector<Bounds> bounds;
        long frame = 0, homeSince = -1;
        const int step = engine::Application::AddFrameStep(engine::Application::Step::Animators, [&](float, float) {
            ++frame;
            engine::Application* app = engine::Application::Current();
            auto* sdl = dynamic_cast<engine::SdlBackend*>(&app->backend());
            if (!sdl) return app->Quit();
            HomeUI* home = UIManager::Instance().homeUI.Get();
            const bool loading = engine::GameObject::Find("LoadingUI") != nullptr;
            // Remembers the first frame on which home is active and the loading screen is gone;
            // the schedule below counts from it.
            if (homeSince < 0 && home && home->gameObject()->activeInHierarchy() && !loading) homeSince = frame;
            if (homeSince < 0) return;
            // The first slot starts 240 frames after home appears. A slot is 90 frames long: its
            // panel opens at 0 and is pictured at 80. With home at frame 500, the home picture
            // falls on frame 820, the leaderboard opens at 830 and is pictured at 910, and the run
            // quits at 1100.
            const long at = frame - homeSince - 240;
            if (at < 0 || (at % 90 != 0 && at % 90 != 80)) return;
            const std::size_t i = static_cast<std::size_t>(at / 90);
            if (i >= shots.size()) return app->Quit();
            UIManager& ui = UIManager::Instance();
            if (at % 90 == 0) {
                if (shots[i].second != UIPanelType::Empty) ui.Show(shots[i].second);
                return;
            }
            const std::string path = (dir / (std::string(shots[i].first) + std::to_string(height) + ".png")).string();
            // A failed screenshot adds no path, so the size check after the run notices it.
            if (sdl->Screenshot(path)) taken.push_back(path);
            if (shots[i].second != UIPanelType::Empty) {
                // Measured before the panel is hidden, because Outside skips inactive elements.
                // Hiding without animation clears the screen for the next panel, which opens 10
                // frames later.
                bounds.push_back(Outside(shots[i].second));
                ui.HideNoAnim(shots[i].second);
            }
        });
        GameOptions options;
        // The schedule needs 600 frames once home is up, so home has to appear by about frame 900.
        options.frames = 1500;
        options.dataDir = data.string();
        // Four times the window's 270 by height: 480 gives "1080x1920", 585 gives "1080x2340".
        options.size = "1080x" + std::to_string(height * 4);
        const int code = RunGame(options);
        engine::Application::RemoveFrameStep(step);
        engine::SetDefaultWindowOptions({});

        EXPECT_EQ(code, 0);
        // Both sizes are asserted because the loops below index taken, bounds and shots side by
        // side.
        ASSERT_EQ(taken.size(), shots.size());
        ASSERT_EQ(bounds.size(), shots.size() - 1);
        for (std::size_t i = 0; i < bounds.size(); ++i)
            EXPECT_EQ(bounds[i].outside, 0) << shots[i + 1].first << ": " << bounds[i].first << " leaves the screen";
        const windowtest::Shot home = windowtest::LoadShot(taken[0]);
        ASSERT_FALSE(home.px.empty());
        for (std::size_t i = 1; i < taken.size(); ++i) {
            const windowtest::Shot shot = windowtest::LoadShot(taken[i]);
            // Pixels are compared by index, which needs pictures of equal size.
            ASSERT_EQ(shot.px.size(), home.px.size()) << taken[i];
            long differing = 0;
            for (std::size_t k = 0; k < shot.px.size(); ++k) differing += shot.px[k] != home.px[k];
            // More than a quarter of the pixels must differ from home: for 1080 by 1920 that is
            // over 518,400 of 2,073,600.
            EXPECT_GT(differing, static_cast<long>(shot.px.size()) / 4) << shots[i].first << " is not drawn over home";
        }
    }
    if (!getenv("MARLUNE_KEEP_SHOTS")) std::filesystem::remove_all(dir);
    else std::cout << "pictures in " << dir << "\n";
}

TEST(ProfileLeaderboardWindow, BothPanelsAreDrawnOverHomeAndStayOnScreenAt9By16) { ShowsBothPanelsOnScreen(480); }
// 270 * 19.5 / 9 = 585.
TEST(ProfileLeaderboardWindow, BothPanelsAreDrawnOverHomeAndStayOnScreenAt9By19_5) { ShowsBothPanelsOnScreen(585); }

}  // namespace
