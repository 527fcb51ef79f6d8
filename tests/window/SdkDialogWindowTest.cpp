// The SDK's dialogs in a real window over the game panel: the consent dialog, the
// rating dialog, the quit window, the full-screen promotion and the quit dialog with a
// promoted app each show their layout (a screenshot that differs from the bare panel).
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <unistd.h>

#include "app/GameApp.h"
#include "engine/app/Application.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/GameObject.h"
#include "framework/ui/UIManager.h"
#include "screens/GameUI.h"
#include "services/SdkDialogs.h"
#include "services/SelfAd.h"
#include "tests/support/PromoArt.h"

namespace {

// Runs the whole game in an offscreen window and steers it from a per-frame callback that
// photographs the bare game panel, then one dialog after another. The callback and the test body
// share the counters, the flags and the list of names, whose order has to match the cases that
// create the dialogs. Once the run has ended, the saved pictures are decoded and each dialog's is
// compared pixel by pixel with the panel's. A picture that can't be read decodes to an empty
// vector, which the checks then reject.
std::vector<std::uint32_t> Pixels(const std::string& path) {
    std::vector<std::uint32_t> px;
    cairo_surface_t* img = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
        const int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
        const int stride = cairo_image_surface_get_stride(img);
        const unsigned char* data = cairo_image_surface_get_data(img);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                px.push_back(reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride)[x] &
                             0xFFFFFF);
    }
    cairo_surface_destroy(img);
    return px;
}

// Counts only up to the shorter picture, so an empty one gives 0 and fails the threshold below
// instead of reading out of bounds.
long Differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    long n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
    return n;
}

TEST(SdkDialogWindow, EveryDialogShowsOverTheGamePanel) {
    using namespace QuorlySDK;
    // The last argument 0 keeps a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const auto dir = std::filesystem::temp_directory_path() / ("marlune_sdk_dialogs_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string picture = (dir / "promo.png").string();
    {
        // The inner block closes the stream, so the PNG is completely written before a dialog is
        // given its path.
        std::ofstream out(picture, std::ios::binary);
        out << promotest::PromoPng(540, 960, 0x2E8BC0);
    }

    engine::WindowOptions window;
    window.fixedStep = true;
    window.vsync = false;
    window.windowWidth = 270;
    window.windowHeight = 480;
    engine::SetDefaultWindowOptions(window);

    const std::vector<std::string> names = {"panel", "consent", "rate", "quit", "promotion", "quit-promotion"};
    // The dialog now on screen, null while the bare panel is up; the frame step closes it before
    // opening the next.
    UIDialog* open = nullptr;
    // Shows dialog `i` (1-based; 0 is the bare panel) under the panel's parent.
    const std::function<UIDialog*(int, engine::GameObject*)> showDialog = [&](int i, engine::GameObject* parent) {
        // Only the two promotion dialogs take this unit, and each gets it before it is shown.
        SelfAdUnit unit{"promo.png", "https://store.marlune-solitaire.invalid/app?id=com.marlune.reef", picture};
        switch (i) {
            case 1: {
                auto* d = UIDialog::Create<UIGDPRConfirmDialog>(parent);
                // A null dialog is passed on as null, which makes the frame step end the run
                // early.
                if (d) d->Show();
                return static_cast<UIDialog*>(d);
            }
            case 2: {
                auto* d = UIDialog::Create<UITipRate>(parent);
                if (d) d->Show();
                return static_cast<UIDialog*>(d);
            }
            case 3: {
                auto* d = UIDialog::Create<UIQuitWindow>(parent);
                if (d) d->Show();
                return static_cast<UIDialog*>(d);
            }
            case 4: {
                auto* d = UIDialog::Create<SelfAdInterstitial>(parent);
                if (d) {
                    d->SetAd(unit);
                    d->ShowAdInterstitial();
                }
                return static_cast<UIDialog*>(d);
            }
            // Reached with 5 only, since the frame step calls this with 1 to 5.
            default: {
                auto* d = UIDialog::Create<SelfAdQuitDialog>(parent);
                if (d) {
                    d->SetAd(unit);
                    d->ShowQuitDialog();
                }
                return static_cast<UIDialog*>(d);
            }
        }
    };
    // gameSince holds the first frame on which the panel was active with no loading screen; -1
    // means not yet.
    long frame = 0, gameSince = -1;
    int shown = 0;
    std::vector<bool> took(names.size(), false);
    const int step = engine::Application::AddFrameStep(engine::Application::Step::Animators, [&](float, float) {
        ++frame;
        engine::Application* app = engine::Application::Current();
        auto* sdl = dynamic_cast<engine::SdlBackend*>(&app->backend());
        if (!sdl) return app->Quit();
        GameUI* game = UIManager::Instance().gameUI.Get();
        const bool loading = engine::GameObject::Find("LoadingUI") != nullptr;
        if (game && game->gameObject()->activeInHierarchy() && !loading && gameSince < 0) gameSince = frame;
        // Lets the panel run for 150 more frames before the first picture.
        if (gameSince < 0 || frame < gameSince + 150) return;
        // Every 6 frames: a screenshot of what is up, then the next dialog.
        const long at = frame - (gameSince + 150);
        // At 0 the panel is taken and dialog 1 opens; at 6 dialog 1 is taken and dialog 2 opens;
        // at 30 dialog 5 is taken, shown becomes 6 and the game quits.
        if (at % 6 == 0) {
            took[shown] = sdl->Screenshot((dir / (names[shown] + ".png")).string());
            if (open) open->Close();
            open = nullptr;
            if (++shown == static_cast<int>(names.size())) return app->Quit();
            open = showDialog(shown, game->transform()->parent()->gameObject());
            // shown stays below the number of names here, which the test reports as a dialog that
            // could not be created.
            if (!open) return app->Quit();
        }
    });

    GameOptions options;
    options.frames = 1500;
    options.dataDir = (dir / "data").string();
    const int code = RunGame(options);
    // The step captures this function's locals by reference, so it must not outlive them.
    engine::Application::RemoveFrameStep(step);
    engine::SetDefaultWindowOptions({});

    EXPECT_EQ(code, 0);
    ASSERT_EQ(shown, static_cast<int>(names.size())) << "a dialog could not be created";
    const auto panel = Pixels((dir / "panel.png").string());
    ASSERT_FALSE(panel.empty());
    for (size_t i = 1; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        ASSERT_TRUE(took[i]);
        const auto shot = Pixels((dir / (names[i] + ".png")).string());
        // More than a fifth of the pixels must differ: over 200 for a picture of 1000.
        EXPECT_GT(Differing(panel, shot), static_cast<long>(panel.size()) / 5);
    }
    // Copies before the temporary folder is deleted; a failed ASSERT above returns earlier and
    // leaves that folder in place.
    if (const char* keep = std::getenv("MARLUNE_SHOT_DIR"))
        for (const auto& n : names)
            std::filesystem::copy_file(dir / (n + ".png"), std::filesystem::path(keep) / (n + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove_all(dir);
}

}  // namespace
