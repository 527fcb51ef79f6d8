// The rewards of a won deal flying home in a real window (offscreen driver, fixed frame
// step): mid-flight the coins are drawn on their way between their start points and the
// coin counter, and the whole batch ends with input free again; a burst of coins
// credited on the spot springs out and curves to the counter.
#include <cairo.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "app/GameApp.h"
#include "data/records/ClientManager.h"
#include "effects/HelperFlyIcon.h"
#include "effects/HelperItemGetAnim.h"
#include "effects/HelperTips.h"
#include "engine/app/Application.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/WindowBackend.h"
#include "engine/render/Camera.h"
#include "engine/time/CalendarClock.h"
#include "framework/GameController.h"
#include "framework/ui/UIManager.h"
#include "home/HomeFuncBarUI.h"
#include "home/HomeUI.h"
#include "tests/engine/EngineReset.h"

namespace {

namespace fs = std::filesystem;

struct Pixel {
    int r = -1, g = -1, b = -1;
};

// The colour of the screenshot at a screen point (origin bottom-left).
Pixel PixelAt(const std::string& png, engine::Vector2 screen) {
    Pixel out;
    cairo_surface_t* img = cairo_image_surface_create_from_png(png.c_str());
    if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
        const int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
        const int x = static_cast<int>(screen.x), y = h - 1 - static_cast<int>(screen.y);
        if (x >= 0 && y >= 0 && x < w && y < h) {
            const unsigned char* row =
                cairo_image_surface_get_data(img) + static_cast<size_t>(y) * cairo_image_surface_get_stride(img);
            const std::uint32_t px = reinterpret_cast<const std::uint32_t*>(row)[x];
            out = {static_cast<int>((px >> 16) & 0xFF), static_cast<int>((px >> 8) & 0xFF),
                   static_cast<int>(px & 0xFF)};
        }
    }
    cairo_surface_destroy(img);
    return out;
}

}  // namespace

TEST(RewardFlightWindow, WonPrizesFlyAlongTheirPathsToTheHomeCounters) {
    enginetest::ResetEngine();
    const fs::path dir = fs::temp_directory_path() / ("marlune_reward_window_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string coinsShot = (dir / "coins.png").string(), pointsShot = (dir / "points.png").string();
    const std::string burstShot = (dir / "burst.png").string();
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowOptions window;
    window.fixedStep = true;
    window.vsync = false;
    window.windowWidth = 540;
    window.windowHeight = 960;
    engine::SetDefaultWindowOptions(window);
    engine::CalendarClock::SetFixed(std::chrono::system_clock::time_point(std::chrono::seconds(1'900'000'000)), 0);

    long frame = 0, homeAt = -1;
    bool tookCoins = false, tookPoints = false, tookBurst = false, maskUpMidFlight = false, maskDownAtEnd = false;
    bool burstMaskFree = false;
    int burstDone = 0;
    std::vector<engine::Vector2> coinsOnScreen;
    engine::Vector2 start, target;
    const int id = engine::Application::AddFrameStep(engine::Application::Step::Animators, [&](float, float) {
        ++frame;
        auto* sdl = dynamic_cast<engine::SdlBackend*>(&engine::Application::Current()->backend());
        if (!sdl) return engine::Application::Current()->Quit();
        if (!UIManager::HasInstance() || !GameController::Instance().FlyItemPart) return;
        UIManager& ui = UIManager::Instance();
        if (homeAt < 0 && GameController::Instance().IsGaming && frame > 120) {
            ui.HideGameToMainWnd();
            homeAt = frame;
        }
        if (homeAt < 0) return;
        engine::Camera* cam = ui.UICamera();
        if (frame == homeAt + 60) {
            ClientManager::Instance().guideData.unlockFish = Assets::Scripts::Guide::Data::GuideState::FINISHED;
            HomeUI* home = ui.homeUI.Get();
            ASSERT_NE(home, nullptr);
            ItemGetAnimInfo key, coins, points;
            key.SetTypeAndValue(ItemType::key, 1);
            coins.SetTypeAndValue(ItemType::coin, 60);
            points.SetTypeAndValue(ItemType::scoreMadnessPoints, 30);
            home->PrepareItemFly({key, coins, points});
            const engine::Vector3 t = cam->WorldToScreenPoint(home->FlyTarget(ItemType::coin));
            target = {t.x, t.y};
        }
        if (frame == homeAt + 60 + 84) {
            maskUpMidFlight = Helper::IsTouchMaskShown();
            tookCoins = sdl->Screenshot(coinsShot);
            // The coins under the fourth layer that have left their start points.
            engine::Transform* layer = ui.UILayers[3].Get();
            for (engine::Transform* v : layer->children()) {
                if (!v->gameObject()->activeInHierarchy() || v->gameObject()->name() != "View") continue;
                const engine::Vector3 s = cam->WorldToScreenPoint(v->position());
                coinsOnScreen.push_back({s.x, s.y});
            }
            const engine::Vector3 s = cam->WorldToScreenPoint(ui.UILayers[3]->position());
            start = {s.x, s.y};
        }
        if (frame == homeAt + 60 + 204) tookPoints = sdl->Screenshot(pointsShot);
        // A burst of coins credited on the spot, once the batch is over.
        if (frame == homeAt + 60 + 260) {
            burstMaskFree = !Helper::IsTouchMaskShown();
            Helper::FlyItemIcon(ItemType::coin, 30, [&] { ++burstDone; });
        }
        if (frame == homeAt + 60 + 290) tookBurst = sdl->Screenshot(burstShot);
        if (frame == homeAt + 60 + 360) {
            maskDownAtEnd = !Helper::IsTouchMaskShown() && Helper::FlyIconActionQueue.empty();
            engine::Application::Current()->Quit();
        }
    });
    GameOptions options;
    options.frames = 900;
    options.dataDir = (dir / "data").string();
    const int code = RunGame(options);
    engine::Application::RemoveFrameStep(id);
    engine::SetDefaultWindowOptions({});
    engine::CalendarClock::UseSystem();
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(tookCoins);
    ASSERT_TRUE(tookPoints);
    ASSERT_TRUE(tookBurst);
    EXPECT_TRUE(burstMaskFree);  // the batch had let go of the touch mask
    EXPECT_EQ(burstDone, 1);
    EXPECT_TRUE(maskUpMidFlight);
    EXPECT_TRUE(maskDownAtEnd);
    // Ten coins are out; the ones in the air lie between the start and the counter, and
    // at least one of them is drawn gold where it is.
    ASSERT_EQ(coinsOnScreen.size(), 10u);
    int gold = 0, onTheWay = 0;
    for (engine::Vector2 c : coinsOnScreen) {
        const Pixel p = PixelAt(coinsShot, c);
        if (p.r > 180 && p.g > 120 && p.b < 120) ++gold;
        const float toTarget = (c - target).Magnitude(), whole = (start - target).Magnitude();
        if (toTarget > 20 && toTarget < whole + 300) ++onTheWay;
    }
    EXPECT_GE(gold, 5);
    EXPECT_EQ(onTheWay, 10);
    enginetest::ResetEngine();
    if (!getenv("MARLUNE_KEEP_SHOTS")) fs::remove_all(dir);
}
