// The whole game in a real window at a fixed frame step: the first start shows
// the loading screen, then the game panel; a mouse click pushed into SDL's event
// queue at a button's screen position reaches that button; the window's close
// request ends the run through the application's quit path.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "app/GameApp.h"
#include "data/records/ClientManager.h"
#include "engine/app/Application.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "tests/window/FirstDealRules.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIManager.h"
#include "screens/GameUI.h"
#include "tests/window/Screenshot.h"

namespace {

// Not blank: no single colour covers almost everything.
bool HasContent(const windowtest::Shot& p) {
    std::map<std::uint32_t, long> counts;
    for (std::uint32_t c : p.px) ++counts[c];
    long top = 0;
    for (auto& [c, n] : counts) top = std::max(top, n);
    return counts.size() > 8 && top < static_cast<long>(p.px.size()) * 97 / 100;
}

TEST(GameWindow, LoadingScreenThenGamePanelThenATapOnAButtonThenCloseQuits) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const auto dir = std::filesystem::temp_directory_path() / ("marlune_game_window_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string loadingShot = (dir / "loading.png").string(), gameShot = (dir / "game.png").string();

    engine::WindowOptions window;
    window.fixedStep = true;  // frame time from the frame count, never the wall clock
    window.vsync = false;
    window.windowWidth = 270;
    window.windowHeight = 480;
    engine::SetDefaultWindowOptions(window);

    // Drives the run from inside the frame loop (after the frame's updates).
    long frame = 0, gameSince = -1, tapAt = -1;
    bool tookLoading = false, tookGame = false, backendIsWindow = false;
    int clicks = 0;
    windowtest::FirstDealRules rules;
    engine::Vector2 tapWindowPoint{};
    const int step = engine::Application::AddFrameStep(engine::Application::Step::Animators, [&](float, float) {
        ++frame;
        engine::Application* app = engine::Application::Current();
        auto* sdl = dynamic_cast<engine::SdlBackend*>(&app->backend());
        backendIsWindow = sdl != nullptr;
        if (!sdl) return app->Quit();
        const bool loading = engine::GameObject::Find("LoadingUI") != nullptr;
        GameUI* game = UIManager::Instance().gameUI.Get();
        if (frame == 20 && loading) tookLoading = sdl->Screenshot(loadingShot);
        // The deal is on the table once the player has closed the rules window it opens.
        if (!rules.Step(*sdl) && rules.Closed() && game && !loading && gameSince < 0) gameSince = frame;
        if (gameSince > 0 && frame == gameSince + 30) {
            tookGame = sdl->Screenshot(gameShot);
            // The first deal has no operator panel; the click goes to its pause button as
            // a player past the first deal sees it.
            ClientManager::Instance().mGameEventData.completeDeals = 1;
            game->ShowMenuPart(true, false);
            auto* rt = dynamic_cast<engine::RectTransform*>(
                game->transform()->Find("Content/Bottom/OperatorPanel/Pause/Button"));
            engine::Button* button = rt ? rt->gameObject()->GetComponent<engine::Button>() : nullptr;
            if (!button) return app->Quit();
            button->onClick.AddListener([&] { ++clicks; });
            auto c = rt->GetWorldCorners();
            engine::Vector3 centre{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2, 0};
            engine::Vector3 screen = UIManager::Instance().UICamera()->WorldToScreenPoint(centre);
            tapWindowPoint = sdl->LogicalToWindow({screen.x, screen.y});
            windowtest::PushMouse(SDL_MOUSEBUTTONDOWN, tapWindowPoint);
            tapAt = frame;
        }
        if (tapAt > 0 && frame == tapAt + 2)
            windowtest::PushMouse(SDL_MOUSEBUTTONUP, tapWindowPoint);  // released in place
        if (tapAt > 0 && frame == tapAt + 10) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;  // what the window's close button sends
            SDL_PushEvent(&quit);
        }
    });

    GameOptions options;
    options.frames = 1500;
    options.dataDir = (dir / "data").string();
    options.stateJson = (dir / "state.json").string();
    const int code = RunGame(options);
    engine::Application::RemoveFrameStep(step);
    engine::SetDefaultWindowOptions({});

    ASSERT_TRUE(backendIsWindow);
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(tookLoading) << "no loading screen at frame 20";
    ASSERT_GT(gameSince, 0) << "the game panel never showed";
    ASSERT_TRUE(tookGame);
    windowtest::Shot a = windowtest::LoadShot(loadingShot), b = windowtest::LoadShot(gameShot);
    ASSERT_EQ(a.width, 1080);
    ASSERT_EQ(b.height, 1920);
    EXPECT_TRUE(HasContent(a));
    EXPECT_TRUE(HasContent(b));
    long differing = 0;
    for (size_t i = 0; i < a.px.size() && i < b.px.size(); ++i) differing += a.px[i] != b.px[i];
    EXPECT_GT(differing, static_cast<long>(a.px.size()) / 10) << "the two moments look the same";
    EXPECT_EQ(clicks, 1);
    // The close request ended the run early, and the quit path saved the store.
    std::ifstream in(options.stateJson);
    nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(state.is_discarded());
    EXPECT_LT(state["frames"].get<long>(), options.frames);
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "prefs.sqlite"));
    std::filesystem::remove_all(dir);
}

}  // namespace
