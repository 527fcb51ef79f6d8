// Coins dropped by fed fish in a real window (offscreen driver, fixed frame step): on
// the home overlay a coin falls into the tank, lies gold on the tank floor where the
// state snapshot says, and flies to the home coin counter. Screenshots of the fall, the
// coins lying and the flight are kept with MARLUNE_KEEP_SHOTS.
#include <SDL2/SDL.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "../integration/GameHarness.h"
#include "app/GameApp.h"
#include "collection/FishStandByController.h"
#include "data/records/ClientManager.h"
#include "effects/HelperCoinFall.h"
#include "engine/app/Application.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/WindowBackend.h"
#include "engine/time/CalendarClock.h"
#include "framework/HelperScreen.h"
#include "framework/ScheduleManager.h"
#include "framework/ui/UIManager.h"

namespace {

namespace fs = std::filesystem;

// How many gold pixels (red and green high, blue low) lie within `radius` of the point
// (screen pixels, origin bottom-left).
int GoldAround(const std::string& png, int px, int py, int radius) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
    int gold = 0;
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        for (int y = std::max(0, py - radius); y < std::min(h, py + radius); ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s) +
                                                                     (h - 1 - y) * cairo_image_surface_get_stride(s));
            for (int x = std::max(0, px - radius); x < std::min(w, px + radius); ++x) {
                const int r = (row[x] >> 16) & 0xFF, g = (row[x] >> 8) & 0xFF, b = row[x] & 0xFF;
                if (r > 190 && g > 130 && b < 110) ++gold;
            }
        }
    }
    cairo_surface_destroy(s);
    return gold;
}

TEST(CoinWindow, ACoinFallsLiesGoldOnTheFloorAndFliesToTheCounter) {
    const fs::path dir = fs::temp_directory_path() / ("marlune_coin_window_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    {
        // A player who has played a deal starts on the home overlay, with fish in the tank.
        gametest::GameHarness g(dir / "data");
        g.Start();
        ASSERT_TRUE(g.Until([&] { return g.State()["inited"].get<bool>(); }, 60 * 30));
        ClientManager::Instance().mGameEventData.completeDeals = 1;
        ClientManager::Instance().SaveGameEventData();
        for (int id : {1, 9}) (void)ClientManager::Instance().AddFish(id);
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowOptions window;
    window.fixedStep = true;
    window.vsync = false;
    window.windowWidth = 360;
    window.windowHeight = 640;
    engine::SetDefaultWindowOptions(window);
    engine::CalendarClock::SetFixed(std::chrono::system_clock::time_point(std::chrono::seconds(1'900'000'000)), 0);
    const std::string falling = (dir / "coins_falling.png").string(), lying = (dir / "coins_lying.png").string(),
                      flying = (dir / "coins_flying.png").string();
    long frame = 0, droppedAt = -1;
    nlohmann::json lyingCoins, flyingState;
    int shots = 0;
    const int id = engine::Application::AddFrameStep(engine::Application::Step::Animators, [&](float, float) {
        ++frame;
        auto* sdl = dynamic_cast<engine::SdlBackend*>(&engine::Application::Current()->backend());
        if (!sdl) return engine::Application::Current()->Quit();
        if (droppedAt < 0) {
            const nlohmann::json state = GameStateSnapshot(frame);
            const auto& panels = state["activePanels"];
            if (state["inited"].get<bool>() && std::find(panels.begin(), panels.end(), "Home") != panels.end() &&
                frame > 60 * 3) {
                // The caged fish's invitation to an idle player would cover a coin on the floor.
                if (FishStandByController* standBy = FishStandByController::CreateInScene()) standBy->ForceStop();
                Helper::FallCoin(Helper::Get3DPosByScreenRatio({-0.45f, 0.25f}));
                Helper::FallCoin(Helper::Get3DPosByScreenRatio({0.4f, 0.1f}));
                Helper::FallCoin(Helper::Get3DPosByScreenRatio({-0.1f, 0.35f}));
                droppedAt = frame;
            }
            return;
        }
        const long t = frame - droppedAt;
        if (t == 24) shots += sdl->Screenshot(falling);
        if (t == 60 * 2 + 40) {
            shots += sdl->Screenshot(lying);
            lyingCoins = GameStateSnapshot(frame)["tank"]["coins"];
        }
        // The wait ends 4 s after the hop: the coins leave 0.1 s apart.
        if (t == 60 * 6 + 60 + 10) {
            shots += sdl->Screenshot(flying);
            flyingState = GameStateSnapshot(frame)["tank"]["coins"];
            engine::Application::Current()->Quit();
        }
    });
    GameOptions options;
    options.frames = 60 * 30;
    options.dataDir = (dir / "data").string();
    const int code = RunGame(options);
    engine::Application::RemoveFrameStep(id);
    engine::SetDefaultWindowOptions({});
    engine::CalendarClock::UseSystem();

    EXPECT_EQ(code, 0);
    ASSERT_EQ(shots, 3) << "the coins were not dropped on the home overlay";
    ASSERT_EQ(lyingCoins.size(), 3u);
    for (const auto& c : lyingCoins) {
        EXPECT_EQ(c["state"], 4) << c.dump();
        EXPECT_GT(GoldAround(lying, c["point"][0].get<int>(), c["point"][1].get<int>(), 12), 40)
            << "no gold coin drawn where the state says it lies: " << c.dump();
    }
    for (const auto& c : flyingState) EXPECT_EQ(c["state"], 5) << c.dump();
    if (!getenv("MARLUNE_KEEP_SHOTS")) fs::remove_all(dir);
}

}  // namespace
