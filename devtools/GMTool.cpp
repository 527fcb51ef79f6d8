#include "devtools/GMTool.h"

#ifdef MARLUNE_DEVTOOLS

#include "engine/platform/Log.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/UIManager.h"

void GMTool::CreatePanel() {
    if (panel.Root()) return;
    UIManager& ui = UIManager::Instance();
    // The top layer, above every panel of the game.
    engine::RectTransform* top = ui.UILayers[0].Get();
    if (!top) {
        engine::Log::Error("GMTool: no interface layer to put the panel on");
        return;
    }
    if (!panel.Create(top, GMTest)) return;
    // The back key closes the open panel first, and otherwise goes to the game's panels.
    engine::EventSystem::Get().SetBackKeyHandler([] {
        GMToolPanel& p = GMTool::Instance().panel;
        if (p.IsOpen()) p.Hide();
        else if (UIManager::HasInstance()) UIManager::Instance().OnBack();
    });
}

#endif
