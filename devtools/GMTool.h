// The developer cheat panel. In developer builds its start-up initialisation makes the
// panel and its "BtnGM" button over the interface (devtools/GMToolPanel.h). The tank
// scene rebuilds itself on a change of the current tank (the aquarium's tank loader
// listens for it), so nothing here is needed for tank switching.
#pragma once

#include "aquarium/LoadSceneTexture.h"
#include "engine/routine/Task.h"
#include "engine/singleton/Singleton.h"
#ifdef MARLUNE_DEVTOOLS
#include "devtools/GMToolPanel.h"
#endif

class GMTool : public engine::Singleton<GMTool> {
public:
    // Set on the scene in developer builds; no code changes it.
#ifdef MARLUNE_DEVTOOLS
    bool GMTest = true;
    GMToolPanel panel;
    // Makes the panel over the interface's top layer (once).
    void CreatePanel();
#else
    bool GMTest = false;
#endif
    engine::Task<bool> Init() {
#ifdef MARLUNE_DEVTOOLS
        CreatePanel();
#endif
        co_return true;
    }
    void OnSceneChangeEvent() { (void)LoadSceneTexture::Instance().LoadScene(); }
};
