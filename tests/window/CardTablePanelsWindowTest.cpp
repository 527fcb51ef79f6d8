// The card table's panels in a real window: the rescue of a dead deal (with its coin
// offer), the game menu, the pause window, the card-style panel and the first deal's
// hint bubble are each drawn over the table, and each picture differs from the bare
// table behind it. With MARLUNE_KEEP_SHOTS set the pictures stay in the temporary folder.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <vector>

#include "app/GameApp.h"
#include "data/records/ClientManager.h"
#include "data/records/DataStatistics.h"
#include "data/tables/DataManager.h"
#include "engine/app/Application.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/GameObject.h"
#include "framework/ui/UIManager.h"
#include "screens/GameUI.h"
#include "screens/UIHint.h"
#include "solitaire/cards/CardAnchor.h"
#include "solitaire/cards/CardBase.h"
#include "solitaire/control/GamePlayControl.h"

namespace {

// Returns the colours row by row, so index k means the same point in two pictures of equal size.
// The top byte is masked off, leaving just red, green and blue to compare. An unreadable picture
// gives an empty list.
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

// The game runs inside RunGame while a frame callback works through the shots, each in a slot of
// 40 frames: shown at 0, photographed and hidden at 30. The comparison with the bare table happens
// after the game has closed.
TEST(CardTablePanelsWindow, EachPanelIsDrawnOverTheTable) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const auto dir = std::filesystem::temp_directory_path() / ("marlune_panels_window_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);

    engine::WindowOptions window;
    window.fixedStep = true;
    window.vsync = false;
    window.windowWidth = 270;
    window.windowHeight = 480;
    engine::SetDefaultWindowOptions(window);

    struct Shot {
        const char* name;
        UIPanelType panel;  // Empty: the hint bubble
    };
    // The bare table must come first, as taken[0] is the picture the others are compared with. The
    // slot number is the index into this list.
    const std::vector<Shot> shots = {{"table", UIPanelType::Empty},      {"rescue", UIPanelType::NoMoreMove},
                                     {"menu", UIPanelType::GameMenu},    {"pause", UIPanelType::Pause},
                                     {"styles", UIPanelType::CardStyle}, {"hint", UIPanelType::Empty}};
    std::vector<std::string> taken;
    long frame = 0, gameSince = -1;
    const int step = engine::Application::AddFrameStep(engine::Application::Step::Animators, [&](float, float) {
        ++frame;
        engine::Application* app = engine::Application::Current();
        auto* sdl = dynamic_cast<engine::SdlBackend*>(&app->backend());
        if (!sdl) return app->Quit();
        GameUI* game = UIManager::Instance().gameUI.Get();
        const bool loading = engine::GameObject::Find("LoadingUI") != nullptr;
        // Set once, when the table is active and the loading screen is gone; the slots start 60
        // frames later.
        if (game && game->gameObject()->activeInHierarchy() && !loading && gameSince < 0) gameSince = frame;
        if (gameSince < 0) return;
        // Each shot: shown at its first frame, taken 30 frames later, hidden.
        const long at = frame - gameSince - 60;
        // Other frames do nothing. At 40 the rescue is shown, at 70 it is taken and hidden, at 80
        // the menu follows; at 240 the index is 6 and the run ends.
        if (at < 0 || (at % 40 != 0 && at % 40 != 30)) return;
        const std::size_t i = static_cast<std::size_t>(at / 40);
        if (i >= shots.size()) return app->Quit();
        const Shot& s = shots[i];
        UIManager& ui = UIManager::Instance();
        if (at % 40 == 0) {
            // Set before Show, so the value is in place when the panel opens. This script leaves
            // it at 1 until the hint shot sets it to 0.
            if (s.panel == UIPanelType::NoMoreMove) ClientManager::Instance().mGameEventData.completeDeals = 1;
            if (s.panel == UIPanelType::Pause) {
                // A later deal of the order, with a pause video due today.
                SolitaireMarlune::DataStatistics::Instance().dataSave.roundOrder = 2;
                FaAdDataRoot schedule;
                schedule.FreeCoin = {FaAdData{0, 0, 5}};
                DataManager::Instance().SetAdsMethodsData(schedule);
            }
            if (s.panel != UIPanelType::Empty) ui.Show(s.panel);
            // Told apart by name, since the bare table also carries UIPanelType::Empty.
            if (std::string(s.name) == "hint") {
                ClientManager::Instance().mGameEventData.completeDeals = 0;
                auto& ctrl = SolitaireMarlune::GamePlayControl::Instance();
                auto* hint = dynamic_cast<UIHint*>(ctrl.uiHint);
                SolitaireMarlune::CardAnchor* col = ctrl.cardAnchorList[1];
                // If the hint object or the top card is missing, no bubble is requested here, and
                // it is left to the pixel comparison to report it.
                if (hint && col->GetTopCard()) hint->SetHintGuideTxt({col->GetTopCard()}, ctrl.cardAnchorList[2]);
            }
            return;
        }
        const std::string path = (dir / (std::string(s.name) + ".png")).string();
        // A failed screenshot is not added, so the size check after the run stops the test before
        // taken[i] is paired with the wrong shots[i].
        if (sdl->Screenshot(path)) taken.push_back(path);
        // Hidden without animation, because the next shot is set up 10 frames later and must not
        // have this panel in it.
        if (s.panel != UIPanelType::Empty) ui.HideNoAnim(s.panel);
    });

    GameOptions options;
    options.frames = 1200;
    options.dataDir = (dir / "data").string();
    const int code = RunGame(options);
    engine::Application::RemoveFrameStep(step);
    engine::SetDefaultWindowOptions({});

    EXPECT_EQ(code, 0);
    ASSERT_EQ(taken.size(), shots.size());
    const auto table = Pixels(taken[0]);
    ASSERT_FALSE(table.empty());
    for (std::size_t i = 1; i < taken.size(); ++i) {
        const auto px = Pixels(taken[i]);
        // Needed before the loop below, which indexes both lists with k.
        ASSERT_EQ(px.size(), table.size()) << taken[i];
        long differing = 0;
        for (std::size_t k = 0; k < px.size(); ++k) differing += px[k] != table[k];
        // More than a fiftieth of the pixels must differ: a 270 by 480 picture has 129600, so at
        // least 2593.
        EXPECT_GT(differing, static_cast<long>(px.size()) / 50) << shots[i].name << " is not drawn over the table";
    }
    if (!getenv("MARLUNE_KEEP_SHOTS")) std::filesystem::remove_all(dir);
    else std::cout << "pictures in " << dir << "\n";
}

}  // namespace
