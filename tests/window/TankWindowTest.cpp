// The tank in a real window (offscreen driver, fixed frame step): saved fish are drawn
// behind the card table where the state snapshot says they are. A screenshot with the
// fish is compared with one of the same frame's scene with the fish hidden: at each
// fish's rectangle the picture changes.
#include <SDL2/SDL.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <vector>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "collection/GameFishUnlock.h"
#include "../integration/GameHarness.h"
#include "app/GameApp.h"
#include "aquarium/FishBase.h"
#include "data/records/ClientManager.h"
#include "engine/app/Application.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "tests/window/FirstDealRules.h"
#include "engine/backend/sdl/WindowBackend.h"
#include "engine/render/Screen.h"
#include "engine/time/CalendarClock.h"
#include "framework/ScheduleManager.h"
#include "framework/ui/UIBase.h"
#include "framework/ui/UIManager.h"

namespace {

namespace fs = std::filesystem;

// Where two screenshots differ: the count of changed pixels inside each rectangle
// (screen pixels [x, y, width, height], origin bottom-left, grown by `margin`) and outside all of them.
struct Changes {
    std::vector<long> inside;
    long outside = 0;
};
Changes Compare(const std::string& a, const std::string& b, const nlohmann::json& rects, int margin) {
    Changes out;
    out.inside.assign(rects.size(), 0);
    cairo_surface_t* ia = cairo_image_surface_create_from_png(a.c_str());
    cairo_surface_t* ib = cairo_image_surface_create_from_png(b.c_str());
    if (cairo_surface_status(ia) == CAIRO_STATUS_SUCCESS && cairo_surface_status(ib) == CAIRO_STATUS_SUCCESS) {
        const int w = cairo_image_surface_get_width(ia), h = cairo_image_surface_get_height(ia);
        for (int y = 0; y < h; ++y) {
            const auto* ra = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(ia) +
                                                                    (h - 1 - y) * cairo_image_surface_get_stride(ia));
            const auto* rb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(ib) +
                                                                    (h - 1 - y) * cairo_image_surface_get_stride(ib));
            for (int x = 0; x < w; ++x) {
                int d = 0;
                for (int s = 0; s < 24; s += 8)
                    d = std::max(
                        d, std::abs(static_cast<int>((ra[x] >> s) & 0xFF) - static_cast<int>((rb[x] >> s) & 0xFF)));
                if (d < 24) continue;
                bool in = false;
                for (std::size_t i = 0; i < rects.size(); ++i) {
                    const auto& r = rects[i];
                    if (x >= r[0].get<int>() - margin && x < r[0].get<int>() + r[2].get<int>() + margin &&
                        y >= r[1].get<int>() - margin && y < r[1].get<int>() + r[3].get<int>() + margin) {
                        ++out.inside[i];
                        in = true;
                    }
                }
                out.outside += in ? 0 : 1;
            }
        }
    }
    cairo_surface_destroy(ia);
    cairo_surface_destroy(ib);
    return out;
}

TEST(TankWindow, SavedFishAreDrawnWhereTheStateSaysBehindTheCards) {
    const fs::path dir = fs::temp_directory_path() / ("marlune_tank_window_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    {
        gametest::GameHarness g(dir / "data");
        g.Start();
        ASSERT_TRUE(g.Until([&] { return g.State()["inited"].get<bool>(); }, 60 * 30));
        for (int id : {1, 9}) (void)ClientManager::Instance().AddFish(id);
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowOptions window;
    window.fixedStep = true;
    window.vsync = false;
    window.windowWidth = 270;
    window.windowHeight = 480;
    engine::SetDefaultWindowOptions(window);
    engine::CalendarClock::SetFixed(std::chrono::system_clock::time_point(std::chrono::seconds(1'900'000'000)), 0);
    const std::string with = (dir / "fish.png").string(), without = (dir / "nofish.png").string();
    long frame = 0, hiddenAt = -1;
    windowtest::FirstDealRules rules;
    nlohmann::json fish;
    bool took = false;
    const int id = engine::Application::AddFrameStep(engine::Application::Step::Animators, [&](float, float) {
        ++frame;
        auto* sdl = dynamic_cast<engine::SdlBackend*>(&engine::Application::Current()->backend());
        if (!sdl) return engine::Application::Current()->Quit();
        const nlohmann::json state = GameStateSnapshot(frame);
        // In the deal the fish cross the background one after another: wait until both are on the screen.
        auto onScreen = [](const nlohmann::json& f) {
            const auto& r = f["rect"];
            const int cx = r[0].get<int>() + r[2].get<int>() / 2, cy = r[1].get<int>() + r[3].get<int>() / 2;
            return cx > 0 && cx < engine::Screen::width() && cy > 0 && cy < engine::Screen::height();
        };
        const nlohmann::json& now = state["tank"]["fish"];
        const bool rulesUp = rules.Step(*sdl);  // the first deal's rules window would cover them
        // The first deal's big cage stands in front of the school until it moves to its corner.
        const GameFishUnlock* cage = GameFishUnlock::Current();
        const bool cageInFront = cage && cage->stage() == GameFishUnlock::Stage::Intro;
        // The screen darkens while the cage moves, and clears a moment after.
        UIBase* game = UIManager::Instance().GetUI(UIPanelType::Game, false);
        engine::Transform* mask = game ? game->transform()->Find("SaveFishMask") : nullptr;
        const bool darkened = mask && mask->gameObject()->activeInHierarchy();
        if (hiddenAt < 0 && !rulesUp && !cageInFront && !darkened && rules.Closed() && now.size() == 2 &&
            onScreen(now[0]) && onScreen(now[1])) {
            // The last drawn frame shows the fish; the next ones are drawn without them.
            took = sdl->Screenshot(with);
            fish = state["tank"]["fish"];
            for (const auto& [uid, f] : *FishBase::fishDict) f->go()->SetActive(false);
            hiddenAt = frame;
        }
        if (hiddenAt > 0 && frame == hiddenAt + 1) {
            took = took && sdl->Screenshot(without);
            engine::Application::Current()->Quit();
        }
    });
    GameOptions options;
    options.frames = 60 * 20;
    options.dataDir = (dir / "data").string();
    const int code = RunGame(options);
    engine::Application::RemoveFrameStep(id);
    engine::SetDefaultWindowOptions({});
    engine::CalendarClock::UseSystem();

    EXPECT_EQ(code, 0);
    ASSERT_TRUE(took) << "no screenshots of the tank";
    ASSERT_EQ(fish.size(), 2u);
    nlohmann::json rects = nlohmann::json::array();
    for (const auto& f : fish) rects.push_back(f["rect"]);
    const Changes changes = Compare(with, without, rects, 8);
    long inside = 0;
    for (std::size_t i = 0; i < fish.size(); ++i) {
        const auto& r = fish[i]["rect"];
        inside += changes.inside[i];
        // A fish seen whole covers a good part of its rectangle; one behind a card less.
        EXPECT_GT(changes.inside[i], r[2].get<long>() * r[3].get<long>() / 50)
            << "fish " << fish[i].dump() << " is not drawn at its rectangle";
    }
    EXPECT_LT(changes.outside, inside / 10) << "the fish are drawn elsewhere than the state says";
    if (!getenv("MARLUNE_KEEP_SHOTS")) fs::remove_all(dir);
}

}  // namespace
