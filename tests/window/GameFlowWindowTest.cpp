// The game around the card table in a real window (offscreen driver, fixed frame
// step, the calendar clock following the frames): the first deal's automatic hint
// frame appears on screen after the idle time, and a won deal flies its cards and
// shows the result panel, which waits for a click on its OK button and then leads home.
#include <SDL2/SDL.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "../integration/Replay.h"
#include "tests/window/FirstDealRules.h"
#include "tests/window/WindowedGame.h"
#include "engine/prefs/PlayerPrefs.h"
#include "data/records/ClientManager.h"
#include "engine/app/Application.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIManager.h"
#include "screens/GameUI.h"
#include "screens/ResultAnimManager.h"
#include "screens/UIHint.h"
#include "home/HomeUI.h"

namespace {

namespace fs = std::filesystem;

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// The colour of the screenshot at a screen point (origin bottom-left).
Rgb PixelAt(const std::string& png, engine::Vector2 screen) {
    Rgb out;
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

// Runs the game in a window; `step` is called after each frame's updates with the frame number.
int RunWindowed(const fs::path& data, const std::function<void(long, engine::SdlBackend&)>& step, long frames) {
    return windowtest::RunWindowedFrom(
        data, 270, 480, std::chrono::system_clock::time_point(std::chrono::seconds(1'900'000'000)),
        [&](long frame) {
            auto* sdl = dynamic_cast<engine::SdlBackend*>(&engine::Application::Current()->backend());
            if (!sdl) return engine::Application::Current()->Quit();
            step(frame, *sdl);
        },
        frames);
}

// The screen rectangle [lo, hi] of a node of the interface.
std::pair<engine::Vector3, engine::Vector3> ScreenRect(engine::Transform* t) {
    auto* rt = dynamic_cast<engine::RectTransform*>(t);
    engine::Camera* cam = UIManager::Instance().UICamera();
    const auto c = rt->GetWorldCorners();
    return {cam->WorldToScreenPoint(c[0]), cam->WorldToScreenPoint(c[2])};
}

void Click(engine::SdlBackend& sdl, engine::Vector2 screen, Uint32 type) {
    windowtest::PushMouse(type, sdl.LogicalToWindow(screen));
}

class GameFlowWindow : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("marlune_flow_window_" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        if (!getenv("MARLUNE_KEEP_SHOTS")) fs::remove_all(dir_);  // set it to look at the screenshots
    }
    fs::path dir_;
};

TEST_F(GameFlowWindow, FirstDealHintFrameIsOnScreenAfterTheIdleTime) {
    const std::string before = (dir_ / "before.png").string(), after = (dir_ / "hint.png").string();
    long dealtAt = -1, shownAt = -1;
    bool tookBefore = false, tookAfter = false;
    windowtest::FirstDealRules rules;
    engine::Vector2 margin{};
    // The player has switched automatic hints on in the settings.
    std::filesystem::create_directories(dir_ / "data");
    ASSERT_TRUE(engine::PlayerPrefs::Open((dir_ / "data" / "prefs.sqlite").string()));
    engine::PlayerPrefs::SetString("SettingData", R"({"autoGuide":1})");
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    engine::PlayerPrefs::Close();
    const int code = RunWindowed(
        dir_ / "data",
        [&](long frame, engine::SdlBackend& sdl) {
            if (!SolitaireMarlune::GamePlayControl::HasInstance()) return;
            if (rules.Step(sdl) || !rules.Closed()) return;  // the deal waits behind its rules window
            auto& ctrl = SolitaireMarlune::GamePlayControl::Instance();
            if (dealtAt < 0 && ctrl.InPlay() && ctrl.cardIsMovingCount == 0 && ctrl.uiHint) dealtAt = frame;
            if (dealtAt < 0) return;
            if (frame == dealtAt + 30) tookBefore = sdl.Screenshot(before);
            if (shownAt < 0 && ctrl.uiHint->IsShowing()) shownAt = frame;
            if (shownAt > 0 && frame == shownAt + 2) {
                tookAfter = sdl.Screenshot(after);
                // A point on the frame's margin below the card it surrounds (the columns
                // beside it may cover its sides).
                auto [lo, hi] = ScreenRect(ctrl.uiHint->transform());
                margin = {(lo.x + hi.x) / 2, lo.y + 6};
                engine::Application::Current()->Quit();
            }
        },
        60 * 20);
    EXPECT_EQ(code, 0);
    ASSERT_GT(dealtAt, 0) << "the first deal was not dealt";
    ASSERT_GT(shownAt, 0) << "no automatic hint frame in the first deal";
    // 3 s without input, then the first deal's 1 s delay (give or take the idle routine's 1 s step).
    EXPECT_GE(shownAt - dealtAt, 60 * 4 - 2);
    ASSERT_TRUE(tookBefore && tookAfter);
    const Rgb a = PixelAt(before, margin), b = PixelAt(after, margin);
    EXPECT_GT(b.r - a.r, 40) << "the frame's yellow is not on screen at " << margin.x << "," << margin.y;
    EXPECT_GT(b.r, b.b);
    // Below the columns the table shows: its see-through felt over the tank, not a bare background.
    const Rgb felt = PixelAt(before, {margin.x, margin.y / 3});
    EXPECT_GT(felt.g, 60) << "no felt at " << margin.x << "," << margin.y / 3;
}

TEST_F(GameFlowWindow, WonDealShowsTheResultPanelUntilAClick) {
    // Headless first: the first deal played until only auto-complete is left, then saved.
    fs::create_directories(dir_ / "data");
    {
        gametest::GameHarness g(dir_ / "data");
        g.Start();
        ASSERT_TRUE(g.Until([&] { return g.Playing(); }, 60 * 30));
        gametest::TablePlayer r(g);
        r.Play(SIZE_MAX);
        // Auto-complete has begun; the quit keeps the deal as it was saved then, and the
        // resumed table finishes by itself.
        ASSERT_TRUE(g.Ctrl().autoPlaying);
    }
    const std::string shot = (dir_ / "result.png").string(), flight = (dir_ / "celebration.png").string();
    const std::string playing = (dir_ / "autoplay.png").string();
    long autoAt = -1, flightsAt = -1, resultAt = -1, clickedAt = -1, homeAt = -1;
    bool tookFlight = false, tookResult = false, tookAuto = false;
    std::vector<std::string> pressable;  // game-screen buttons a tap reached while the deal finished itself
    engine::Vector2 ack{}, box{};
    const int code = RunWindowed(
        dir_ / "data",
        [&](long frame, engine::SdlBackend& sdl) {
            UIManager& ui = UIManager::Instance();
            // The resumed deal finishes itself; a moment in, nothing on the game screen takes a press.
            if (autoAt < 0 && SolitaireMarlune::GamePlayControl::HasInstance() &&
                SolitaireMarlune::GamePlayControl::Instance().autoPlaying)
                autoAt = frame;
            if (autoAt > 0 && frame == autoAt + 40) {
                tookAuto = sdl.Screenshot(playing);
                if (GameUI* game = ui.gameUI.Get())
                    for (engine::Button* b : game->gameObject()->GetComponentsInChildren<engine::Button>())
                        if (b->gameObject()->activeInHierarchy() && b->IsInteractable())
                            pressable.push_back(b->gameObject()->name());
            }
            // The cards in flight along the path, about half of them off the foundations.
            if (flightsAt < 0 && ResultAnimManager::HasInstance() && ResultAnimManager::Instance().mIsStartAnim)
                flightsAt = frame;
            if (flightsAt > 0 && frame == flightsAt + 150) tookFlight = sdl.Screenshot(flight);
            UIBase* result = ui.GetUI(UIPanelType::Result, false);
            const bool showing = result && result->gameObject()->activeSelf();
            if (resultAt < 0 && showing) resultAt = frame;
            if (resultAt > 0 && frame == resultAt + 180) {  // its buttons have come in, and it waits
                tookResult = sdl.Screenshot(shot);
                auto [lo, hi] = ScreenRect(
                    result->transform()->Find("Content/Center/Box/OtherGroup/Statistics/List/CompleteLevel"));
                box = {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
                auto [alo, ahi] = ScreenRect(result->transform()->Find("Content/Buttons/btnAck"));
                ack = {(alo.x + ahi.x) / 2, (alo.y + ahi.y) / 2};
                Click(sdl, ack, SDL_MOUSEBUTTONDOWN);
                clickedAt = frame;
            }
            if (clickedAt > 0 && frame == clickedAt + 2) Click(sdl, ack, SDL_MOUSEBUTTONUP);
            if (clickedAt > 0 && homeAt < 0 && ui.homeUI.Get() && ui.homeUI.Get()->gameObject()->activeSelf() &&
                !showing)
                homeAt = frame;
            if (homeAt > 0 && frame == homeAt + 30) engine::Application::Current()->Quit();
        },
        60 * 40);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(tookAuto) << "the deal did not finish itself";
    EXPECT_EQ(pressable, std::vector<std::string>{});
    EXPECT_TRUE(tookFlight) << "the cards never flew";
    ASSERT_GT(resultAt, 0) << "the won deal showed no result panel";
    ASSERT_TRUE(tookResult);
    const Rgb p = PixelAt(shot, box);
    EXPECT_GT(p.r, 200) << "the result breakdown is not on screen";
    EXPECT_GT(p.g, 200);
    EXPECT_GT(homeAt, clickedAt) << "the OK button did not lead home";
}

}  // namespace
