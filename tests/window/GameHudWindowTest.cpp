// The game screen's heads-up display in a real window at a fixed frame step, for a
// player past the early deals: the start button of the home bar (a click pushed into
// SDL's queue) opens a deal under the full HUD (counters, top buttons, pause, hint and
// undo with their counts); a coin reward then slides the side coin label in while its
// coins fly. Both moments are written as screenshots (kept when MARLUNE_SHOTS names a
// folder) and checked for their parts being on screen and inside it.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "app/GameApp.h"
#include "data/ItemGetAnimInfo.h"
#include "engine/app/Application.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "tests/window/WindowMouse.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIManager.h"
#include "home/HomeFuncBarUI.h"
#include "screens/GameUI.h"

namespace {

// The node's screen rectangle (origin bottom-left): lo and hi corners.
std::pair<engine::Vector3, engine::Vector3> ScreenRect(engine::Transform* t) {
    auto* rt = dynamic_cast<engine::RectTransform*>(t);
    if (!rt) return {};
    auto c = rt->GetWorldCorners();
    engine::Camera* cam = UIManager::Instance().UICamera();
    return {cam->WorldToScreenPoint(c[0]), cam->WorldToScreenPoint(c[2])};
}

TEST(GameHudWindow, TheHudOfALaterDealAndTheSideCoinLabelDuringACoinFlight) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const auto dir = std::filesystem::temp_directory_path() / ("marlune_hud_window_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
    const char* keep = std::getenv("MARLUNE_SHOTS");
    const auto shots = keep ? std::filesystem::path(keep) : dir;
    const std::string hudShot = (shots / "hud.png").string(), coinShot = (shots / "hud_coins.png").string();

    // A player with three won deals, past the caged-fish lesson.
    ASSERT_TRUE(engine::PlayerPrefs::Open((dir / "data" / "prefs.sqlite").string()));
    engine::PlayerPrefs::SetString("GameEventData", R"({"isNewPlayer":0,"completeDeals":3})");
    engine::PlayerPrefs::SetString("UserData", R"({"Coin":1234.0,"completeDeals":3})");
    engine::PlayerPrefs::SetString("GuideData", R"({"unlockFish":2})");
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    engine::PlayerPrefs::Close();

    engine::WindowOptions window;
    window.fixedStep = true;
    window.vsync = false;
    window.windowWidth = 270;
    window.windowHeight = 480;
    engine::SetDefaultWindowOptions(window);

    long frame = 0, pressAt = -1, gameSince = -1, hudAt = -1, coinsAt = -1;
    bool tookHud = false, tookCoins = false;
    std::vector<std::string> problems;
    engine::Vector2 startPoint{};
    const int step = engine::Application::AddFrameStep(engine::Application::Step::Animators, [&](float, float) {
        ++frame;
        engine::Application* app = engine::Application::Current();
        auto* sdl = dynamic_cast<engine::SdlBackend*>(&app->backend());
        if (!sdl) return app->Quit();
        UIManager& ui = UIManager::Instance();
        HomeFuncBarUI* bar = ui.homeFuncBarUI.Get();
        GameUI* game = ui.gameUI.Get();
        const bool loading = engine::GameObject::Find("LoadingUI") != nullptr;
        if (pressAt < 0 && !loading && bar && bar->gameObject()->activeInHierarchy() && frame > 60) {
            engine::Transform* start = bar->transform()->Find("Content/Bottom/List/BtnHome/StartGame/Button");
            if (!start) return app->Quit();
            auto [lo, hi] = ScreenRect(start);
            startPoint = sdl->LogicalToWindow({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2});
            windowtest::PushMouse(SDL_MOUSEBUTTONDOWN, startPoint);
            pressAt = frame;
        }
        if (pressAt > 0 && frame == pressAt + 2) windowtest::PushMouse(SDL_MOUSEBUTTONUP, startPoint);
        if (game && game->gameObject()->activeInHierarchy() && gameSince < 0 && pressAt > 0) gameSince = frame;
        if (gameSince > 0 && frame == gameSince + 150) {  // dealt, the operator panel faded in
            tookHud = sdl->Screenshot(hudShot);
            hudAt = frame;
            // Every part of the HUD is on screen and inside it.
            const float w = sdl->ScreenSize().x, h = sdl->ScreenSize().y;
            for (const char* path :
                 {"Content/Top/Score", "Content/Top/Time", "Content/Top/Moves", "Content/Top/Setting/Button",
                  "Content/Top/CardStyle/Button", "Content/Bottom/OperatorPanel/Pause/Button",
                  "Content/Bottom/OperatorPanel/Hint/Button", "Content/Bottom/OperatorPanel/Undo/Button"}) {
                engine::Transform* t = game->transform()->Find(path);
                if (!t || !t->gameObject()->activeInHierarchy()) {
                    problems.push_back(std::string(path) + " is not shown");
                    continue;
                }
                auto [lo, hi] = ScreenRect(t);
                if (lo.x < 0 || lo.y < 0 || hi.x > w || hi.y > h) problems.push_back(std::string(path) + " is cut off");
            }
            // A coin reward for the game screen, as the developer tool hands one over.
            ItemGetAnimInfo coins;
            coins.SetTypeAndValue(ItemType::coin, 40);
            game->PrepareItemFly({coins});
        }
        if (hudAt > 0 && frame == hudAt + 30) {
            tookCoins = sdl->Screenshot(coinShot);
            coinsAt = frame;
            engine::RectTransform* label = game->SideLabel();
            if (!label || !label->gameObject()->activeInHierarchy())
                problems.push_back("the side coin label is hidden");
        }
        if (coinsAt > 0 && frame == coinsAt + 5) app->Quit();
    });

    GameOptions options;
    options.frames = 1500;
    options.dataDir = (dir / "data").string();
    const int code = RunGame(options);
    engine::Application::RemoveFrameStep(step);
    engine::SetDefaultWindowOptions({});

    EXPECT_EQ(code, 0);
    ASSERT_GT(pressAt, 0) << "the home bar never showed";
    ASSERT_GT(gameSince, 0) << "the start button did not open the game screen";
    EXPECT_TRUE(tookHud);
    EXPECT_TRUE(tookCoins);
    for (const std::string& p : problems) ADD_FAILURE() << p;
    std::filesystem::remove_all(dir);
}

}  // namespace
