/*
 * Puts the developer panel on the interface's first layer, takes over the back key and opens extra
 * test windows by name. CreatePanel does this in order: panel, key handler, then the windows named
 * in the environment; a failure to make the panel ends it before the other two. The windows are
 * members of the GMTool singleton, where the key handler finds them again.
 */
#include "devtools/GMTool.h"

#ifdef MARLUNE_DEVTOOLS

#include <cstdlib>
#include <string>

#include "devtools/ShowFPS.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/platform/Log.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/UIManager.h"

void GMTool::CreatePanel() {
    // A live panel makes a repeated call do nothing, so the handler and the named windows are not
    // set up twice.
    if (panel.Root()) return;
    UIManager& ui = UIManager::Instance();
    // The top layer, above every panel of the game.
    engine::RectTransform* top = ui.UILayers[0].Get();
    if (!top) {
        engine::Log::Error("GMTool: no interface layer to put the panel on");
        return;
    }
    if (!panel.Create(top, GMTest)) return;
    // The back key closes the open developer window first, and otherwise goes to the
    // game's panels.
    engine::EventSystem::Get().SetBackKeyHandler([] {
        // One press closes one window: with the panel and the toolkit both open, the first press
        // hides the panel and the second the toolkit.
        GMTool& tool = GMTool::Instance();
        if (tool.panel.IsOpen()) tool.panel.Hide();
        else if (tool.toolkit.IsOpen()) tool.toolkit.Hide();
        else if (tool.spotlightTest.IsOpen()) tool.spotlightTest.Hide();
        else if (tool.adTest.IsOpen()) tool.adTest.Hide();
        else if (tool.dailyChallengeWnd && tool.dailyChallengeWnd->IsOpen()) tool.dailyChallengeWnd->Hide();
        else if (UIManager::HasInstance()) UIManager::Instance().OnBack();
    });
    if (const char* names = std::getenv("MARLUNE_DEV_WINDOWS")) PlaceTestWindows(names);
}

void GMTool::PlaceTestWindows(std::string_view names) {
    if (!UIManager::HasInstance()) return;
    engine::RectTransform* top = UIManager::Instance().UILayers[0].Get();
    if (!top) return;
    while (!names.empty()) {
        const std::size_t comma = names.find(',');
        // Without a comma, substr takes the whole rest and the list becomes empty, which ends the
        // loop. "fps,toolkit" gives "fps" at comma 3, then "toolkit". Blanks are not trimmed, so "
        // toolkit" counts as unknown.
        const std::string_view name = names.substr(0, comma);
        names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
        if (name == "fps") {
            if (!top->Find("ShowFPS")) {
                engine::GameObject* go =
                    engine::GameObject::Create("ShowFPS", top, std::make_unique<engine::RectTransform>());
                auto* rect = static_cast<engine::RectTransform*>(go->transform());
                // Anchors at opposite corners with no extra size stretch the label's rectangle
                // over the whole layer.
                rect->SetAnchorMin({0, 0});
                rect->SetAnchorMax({1, 1});
                rect->SetSizeDelta({0, 0});
                go->AddComponent<ShowFPS>();
            }
        } else if (name == "calendar") {
            // The pointer stays null when the window cannot be made, so naming it again retries.
            if (!dailyChallengeWnd)
                if (engine::Transform* window = TestDailyChallengeWnd::Create(top))
                    dailyChallengeWnd = std::make_unique<TestDailyChallengeWnd>(window);
            if (dailyChallengeWnd) dailyChallengeWnd->Show();
        } else if (name == "toolkit") {
            // An existing window is only shown again; Create runs when there is none, and its
            // failure skips Show.
            if (toolkit.Root() || toolkit.Create(top)) toolkit.Show();
        } else if (name == "spotlight") {
            if (spotlightTest.Root() || spotlightTest.Create(top)) spotlightTest.Show();
        } else if (name == "adtest") {
            if (adTest.Root() || adTest.Create(top)) adTest.Show();
        } else if (!name.empty()) {
            // Empty entries, as in "fps,,toolkit", pass without a warning.
            engine::Log::Warning("GMTool: no test window named ", std::string(name));
        }
    }
}

#endif
