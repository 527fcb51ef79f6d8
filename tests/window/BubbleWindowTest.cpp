// A fish speech bubble and a tip bubble over the home screen in a real window
// (offscreen driver, fixed frame step): both are drawn where they were placed, with
// their text on their light frames; and a fish that speaks has its bubble drawn just
// above it.
#include <cairo.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "app/GameApp.h"
#include "aquarium/FishBase.h"
#include "aquarium/TalkManager.h"
#include "data/records/ClientManager.h"
#include "effects/ChatItem.h"
#include "effects/HelperTips.h"
#include "effects/HelperVisuals.h"
#include "engine/app/Application.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/WindowBackend.h"
#include "engine/render/Camera.h"
#include "engine/time/CalendarClock.h"
#include "framework/GameController.h"
#include "framework/ViewManager.h"
#include "framework/ui/UIManager.h"
#include "tests/engine/EngineReset.h"

namespace {

namespace fs = std::filesystem;

// The brightness (0-255, the mean of red, green and blue) of the screenshot at a
// screen point (origin bottom-left).
int BrightnessAt(const std::string& png, engine::Vector2 screen) {
    // Stays -1 when the picture cannot be read or the point lies outside it, so a check such as >
    // 200 fails rather than passing by accident.
    int out = -1;
    cairo_surface_t* img = cairo_image_surface_create_from_png(png.c_str());
    if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
        const int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
        // Cairo stores the top row first while screen points count from the bottom, so y is
        // flipped: in a picture 960 high, screen y 0 becomes row 959.
        const int x = static_cast<int>(screen.x), y = h - 1 - static_cast<int>(screen.y);
        if (x >= 0 && y >= 0 && x < w && y < h) {
            const unsigned char* row =
                cairo_image_surface_get_data(img) + static_cast<size_t>(y) * cairo_image_surface_get_stride(img);
            const std::uint32_t px = reinterpret_cast<const std::uint32_t*>(row)[x];
            // Red, green and blue sit in bits 16-23, 8-15 and 0-7 of the pixel; the top byte is
            // left out. A pixel of 0xF0E6DC gives (240 + 230 + 220) / 3 = 230.
            out = static_cast<int>(((px >> 16) & 0xFF) + ((px >> 8) & 0xFF) + (px & 0xFF)) / 3;
        }
    }
    cairo_surface_destroy(img);
    return out;
}

}  // namespace

// RunGame returns when the game ends, so the test drives it from a frame callback: wait for the
// table, switch to the home screen, show both bubbles 60 frames later, take the picture 10 frames
// after that and quit. The checks on the picture follow once the game has closed.
TEST(BubbleWindow, ChatAndTipBubblesAreDrawnOverTheHomeScreen) {
    enginetest::ResetEngine();
    const fs::path dir = fs::temp_directory_path() / ("marlune_bubble_window_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string shot = (dir / "bubbles.png").string();
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowOptions window;
    window.fixedStep = true;
    window.vsync = false;
    window.windowWidth = 540;
    window.windowHeight = 960;
    engine::SetDefaultWindowOptions(window);
    engine::CalendarClock::SetFixed(std::chrono::system_clock::time_point(std::chrono::seconds(1'900'000'000)), 0);

    long frame = 0, homeAt = -1;
    bool took = false;
    engine::Vector2 chatCentre, tipCentre;
    const int id = engine::Application::AddFrameStep(engine::Application::Step::Animators, [&](float, float) {
        ++frame;
        auto* sdl = dynamic_cast<engine::SdlBackend*>(&engine::Application::Current()->backend());
        // Screenshot is called on the SDL backend; with another one the run is told to quit and
        // ASSERT_TRUE(took) reports it.
        if (!sdl) return engine::Application::Current()->Quit();
        if (!UIManager::HasInstance() || !GameController::Instance().BehaviorPart) return;
        if (homeAt < 0 && GameController::Instance().IsGaming && frame > 120) {
            UIManager::Instance().HideGameToMainWnd();
            homeAt = frame;
        }
        if (homeAt < 0) return;
        if (frame == homeAt + 60) {
            ChatItem* chat = Helper::CreateChatFrame("<color=#1E6FB8>Hello!</color> The water is lovely today.",
                                                     {0, 260, 0}, 10, nullptr, nullptr);
            // A fatal assertion here leaves only the callback, not the test: the game runs on and
            // the checks after RunGame still execute.
            ASSERT_NE(chat, nullptr);
            engine::GameObject* anchor = engine::GameObject::Create(
                "TipTarget", UIManager::Instance().Canvas()->transform(), std::make_unique<engine::RectTransform>());
            anchor->transform()->SetLocalPosition({0, -300, 0});
            ViewNormal* tip = Helper::ShowTips("A new tank is coming soon!", anchor->transform(), ItemType::scene,
                                               GameController::Instance().FlyItemPart->transform());
            ASSERT_NE(tip, nullptr);
        }
        if (frame == homeAt + 70) {
            took = sdl->Screenshot(shot);
            // Points on the frames right of their texts (clear of letters), in screen pixels.
            engine::Camera* cam = UIManager::Instance().UICamera();
            // Takes corners 0 and 2 as lower left and upper right and returns a point at mid
            // height, inset from the right edge by a share of the width: edges at 100 and 400 with
            // 0.08 give x = 400 - 24 = 376.
            auto rightOfCentre = [&](const char* path, float inset) {
                auto* rt = dynamic_cast<engine::RectTransform*>(
                    GameController::Instance().BehaviorPart->transform()->root()->Find(path));
                // A path that does not match the object tree gives an empty point, which the
                // ASSERT_GT checks on x turn into a failure.
                if (!rt) return engine::Vector2{};
                const auto c = rt->GetWorldCorners();
                const engine::Vector3 lo = cam->WorldToScreenPoint(c[0]), hi = cam->WorldToScreenPoint(c[2]);
                return engine::Vector2{hi.x - (hi.x - lo.x) * inset, (lo.y + hi.y) / 2};
            };
            chatCentre = rightOfCentre("BehaviorPart/View/NormalCenter/Bubble/Bg", 0.08f);
            tipCentre = rightOfCentre("FlyItemPart/View/TipsGo4/Content/Bubble/Bg/Image", 0.08f);
            engine::Application::Current()->Quit();
        }
    });
    GameOptions options;
    options.frames = 600;
    options.dataDir = (dir / "data").string();
    const int code = RunGame(options);
    // The callback holds references to this function's locals, so it must be gone before they are.
    engine::Application::RemoveFrameStep(id);
    // The window options and the clock outlive this test, so both are put back for the tests that
    // follow.
    engine::SetDefaultWindowOptions({});
    engine::CalendarClock::UseSystem();
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(took);
    // Light frames behind the texts, right of the text (clear of letters) and at the centre line.
    ASSERT_GT(chatCentre.x, 0);
    ASSERT_GT(tipCentre.x, 0);
    EXPECT_GT(BrightnessAt(shot, chatCentre), 200);
    EXPECT_GT(BrightnessAt(shot, tipCentre), 200);
    enginetest::ResetEngine();
    if (!getenv("MARLUNE_KEEP_SHOTS")) fs::remove_all(dir);
}

// Same scheme as the test above, but the moment is not fixed: the script polls until the fish
// wanders in front, lets it speak and takes the picture 30 frames later.
TEST(BubbleWindow, AFishSpeaksInABubbleDrawnAboveIt) {
    enginetest::ResetEngine();
    const fs::path dir = fs::temp_directory_path() / ("marlune_talk_window_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string shot = (dir / "fish_talk.png").string();
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowOptions window;
    window.fixedStep = true;
    window.vsync = false;
    window.windowWidth = 540;
    window.windowHeight = 960;
    engine::SetDefaultWindowOptions(window);
    engine::CalendarClock::SetFixed(std::chrono::system_clock::time_point(std::chrono::seconds(1'900'000'000)), 0);

    long frame = 0, homeAt = -1, saidAt = -1;
    bool took = false;
    // Borrowed from FishBase::fishDict, not owned. It is used again 30 frames after being picked,
    // so the fish must stay in the tank that long.
    FishBase* fish = nullptr;
    engine::Rect fishRect{}, bubbleRect{};
    engine::Vector2 bubbleRight;
    const int id = engine::Application::AddFrameStep(engine::Application::Step::Animators, [&](float, float) {
        ++frame;
        auto* sdl = dynamic_cast<engine::SdlBackend*>(&engine::Application::Current()->backend());
        if (!sdl) return engine::Application::Current()->Quit();
        if (!UIManager::HasInstance() || !GameController::Instance().BehaviorPart) return;
        if (homeAt < 0 && GameController::Instance().IsGaming && frame > 120) {
            UIManager::Instance().HideGameToMainWnd();
            (void)ClientManager::Instance().AddFish(1);
            homeAt = frame;
        }
        if (homeAt < 0) return;
        // Once the new fish has swum in and roams in front, it says a line where it is.
        if (saidAt < 0 && frame > homeAt + 240 && FishBase::fishDict && !FishBase::fishDict->empty()) {
            fish = FishBase::fishDict->begin()->second;
            // Tested anew each frame until both hold; saidAt then ends the search, so the talk is
            // started once.
            if (fish->State() == eFishState::wander && fish->trans()->position().z < 0) {
                TalkManager::Instance().StartTalk(TalkScene::wakeup, fish, nullptr);
                saidAt = frame;
            }
        }
        if (saidAt > 0 && frame == saidAt + 30) {
            took = sdl->Screenshot(shot);
            // The rectangles are read in the same frame as the picture, since fish and bubble can
            // have moved by the next one.
            fishRect = fish->GetScreenRect();
            ChatItem* chat = fish->chatFrame();
            engine::Camera* cam = UIManager::Instance().UICamera();
            // Without a bubble, bubbleRect keeps its zero width and the check for more than 100
            // pixels fails.
            if (chat && chat->rectBg) {
                const auto c = chat->rectBg->GetWorldCorners();
                const engine::Vector3 lo = cam->WorldToScreenPoint(c[0]), hi = cam->WorldToScreenPoint(c[2]);
                bubbleRect = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
                bubbleRight = {hi.x - (hi.x - lo.x) * 0.08f, (lo.y + hi.y) / 2};
            }
            engine::Application::Current()->Quit();
        }
    });
    GameOptions options;
    // The fish can speak at frame 362 at the earliest (121 + 241), so about 500 frames remain for
    // it to come to the front.
    options.frames = 900;
    options.dataDir = (dir / "data").string();
    const int code = RunGame(options);
    engine::Application::RemoveFrameStep(id);
    engine::SetDefaultWindowOptions({});
    engine::CalendarClock::UseSystem();
    EXPECT_EQ(code, 0);
    ASSERT_GT(saidAt, 0) << "the fish never roamed in front";
    ASSERT_TRUE(took);
    ASSERT_GT(bubbleRect.width, 100) << "no bubble over the fish";
    // The light frame is drawn, its lower edge just above the fish and across it.
    EXPECT_GT(BrightnessAt(shot, bubbleRight), 200);
    // Screen y grows upwards. For a fish from y 400 to 480, the bubble's lower edge must lie above
    // 440, so it may overlap the upper half, and below 600.
    const float fishTop = fishRect.y + fishRect.height, fishMid = fishRect.x + fishRect.width / 2;
    EXPECT_GT(bubbleRect.y, fishRect.y + fishRect.height / 2);
    EXPECT_LT(bubbleRect.y - fishTop, 120) << "the bubble floats far above its fish";
    // The middle of the fish must lie strictly between the bubble's left and right edges.
    EXPECT_LT(bubbleRect.x, fishMid);
    EXPECT_GT(bubbleRect.x + bubbleRect.width, fishMid);
    enginetest::ResetEngine();
    if (!getenv("MARLUNE_KEEP_SHOTS")) fs::remove_all(dir);
}
