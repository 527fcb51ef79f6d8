// The shop and the two purchase dialogs in a real window, at 9:16 and at 9:19.5: the
// shop with a new player's free-coins lesson, the shop with its tiles, the success dialog of a bundle bought in it, and
// the failure dialog of a cancelled purchase. Each picture differs from the table behind it. With MARLUNE_KEEP_SHOTS
// set the pictures stay in the temporary folder.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <unistd.h>
#include <vector>

#include "app/GameApp.h"
#include "engine/app/Application.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/GameObject.h"
#include "events/IAPManager.h"
#include "events/ShopUI.h"
#include "framework/ui/UIManager.h"
#include "screens/GuideManager.h"
#include "services/SimulatedStore.h"

namespace {

std::vector<std::uint32_t> ShopPixels(const std::string& path) {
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

class ShopWindow : public ::testing::TestWithParam<int> {};

TEST_P(ShopWindow, TheShopAndBothResultDialogsAreDrawnOverTheTable) {
    using QuorlySDK::Purchasing::SimulatedStore;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const int height = GetParam();
    const auto dir = std::filesystem::temp_directory_path() /
                     ("marlune_shop_window_" + std::to_string(height) + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    SimulatedStore::Get().Reset();
    SimulatedStore::Get().Script(QuorlyGame::IAPManager::S_Coin_Pack).outcome = SimulatedStore::Outcome::Cancel;

    engine::WindowOptions window;
    window.fixedStep = true;
    window.vsync = false;
    window.windowWidth = 360;
    window.windowHeight = height;
    engine::SetDefaultWindowOptions(window);

    const std::vector<std::string> names = {"table", "lesson", "shop", "success", "fail"};
    std::vector<std::string> taken;
    long frame = 0, homeSince = -1;  // since the table showed
    const int step = engine::Application::AddFrameStep(engine::Application::Step::Animators, [&](float, float) {
        ++frame;
        engine::Application* app = engine::Application::Current();
        auto* sdl = dynamic_cast<engine::SdlBackend*>(&app->backend());
        if (!sdl) return app->Quit();
        UIManager& ui = UIManager::Instance();
        // A new player starts on the first deal's table.
        UIBase* game = ui.GetUI(UIPanelType::Game, false);
        const bool loading = engine::GameObject::Find("LoadingUI") != nullptr;
        if (game && game->gameObject()->activeInHierarchy() && !loading && homeSince < 0) homeSince = frame;
        if (homeSince < 0) return;
        // The first deal's rules are closed: the pictures show the shop over the table.
        if (UIBase* rules = ui.GetUI(UIPanelType::HowToPlay, false); rules && rules->gameObject()->activeSelf())
            ui.HideNoAnim(UIPanelType::HowToPlay);
        // Each shot: its action at its first frame, the picture 60 frames later.
        const long at = frame - homeSince - 120;
        if (at < 0 || (at % 80 != 0 && at % 80 != 60)) return;
        const std::size_t i = static_cast<std::size_t>(at / 80);
        if (i >= names.size()) return app->Quit();
        if (at % 80 == 0) {
            // A new player's first visit shows the free-coins lesson; once it is done the
            // shop opens plain.
            if (names[i] == "lesson") ShopUI::Open("coin_btn");
            if (names[i] == "shop") {
                ui.HideNoAnim(UIPanelType::Shop);
                GuideManager::Instance().SetGuideEvent(GuideManager::GuideEvent::GuideToFreeCoins, "1");
                ShopUI::Open("coin_btn");
            }
            if (names[i] == "success")
                QuorlyGame::IAPManager::Instance().BuyProductID(QuorlyGame::IAPManager::Big_Bundle);
            if (names[i] == "fail") {
                ui.HideNoAnim(UIPanelType::PurchaseSucceed);
                QuorlyGame::IAPManager::Instance().BuyProductID(QuorlyGame::IAPManager::S_Coin_Pack);
            }
            return;
        }
        const std::string path = (dir / (names[i] + ".png")).string();
        if (sdl->Screenshot(path)) taken.push_back(path);
    });

    GameOptions options;
    options.frames = 2400;
    options.dataDir = (dir / "data").string();
    options.size = "1080x" + std::to_string(height * 3);
    const int code = RunGame(options);
    engine::Application::RemoveFrameStep(step);
    engine::SetDefaultWindowOptions({});
    SimulatedStore::Get().Reset();

    EXPECT_EQ(code, 0);
    ASSERT_EQ(taken.size(), names.size());
    const auto base = ShopPixels(taken[0]);
    ASSERT_FALSE(base.empty());
    for (std::size_t i = 1; i < taken.size(); ++i) {
        const auto px = ShopPixels(taken[i]);
        ASSERT_EQ(px.size(), base.size()) << taken[i];
        long differing = 0;
        for (std::size_t k = 0; k < px.size(); ++k) differing += px[k] != base[k];
        EXPECT_GT(differing, static_cast<long>(px.size()) / 20) << names[i] << " is not drawn over the table";
    }
    if (!getenv("MARLUNE_KEEP_SHOTS")) std::filesystem::remove_all(dir);
    else std::cout << "pictures in " << dir << "\n";
}

// 9:16 and 9:19.5 (screens of 1080x1920 and 1080x2340).
INSTANTIATE_TEST_SUITE_P(Ratios, ShopWindow, ::testing::Values(640, 780));

}  // namespace
