// The developer cheat panel. In developer builds its start-up initialisation makes the
// panel and its "BtnGM" button over the interface (devtools/GMToolPanel.h). The tank
// scene rebuilds itself on a change of the current tank (the aquarium's tank loader
// listens for it), so nothing here is needed for tank switching. The test windows are
// placed only when a developer names them (MARLUNE_DEV_WINDOWS=fps,calendar,toolkit,
// spotlight,adtest).
#pragma once

#include "aquarium/LoadSceneTexture.h"
#include "engine/routine/Task.h"
#include "engine/singleton/Singleton.h"
#ifdef MARLUNE_DEVTOOLS
#include <memory>
#include <string_view>

#include "devtools/DevToolkitPanel.h"
#include "devtools/GMToolPanel.h"
#include "devtools/SpotlightTest.h"
#include "devtools/TestAD.h"
#include "devtools/TestDailyChallengeWnd.h"
#endif

class GMTool : public engine::Singleton<GMTool> {
public:
    // Set on the scene in developer builds; no code changes it.
#ifdef MARLUNE_DEVTOOLS
    bool GMTest = true;
    GMToolPanel panel;
    std::unique_ptr<TestDailyChallengeWnd> dailyChallengeWnd;
    DevToolkitPanel toolkit;
    SpotlightTest spotlightTest;
    TestAD adTest;
    // Makes the panel over the interface's top layer (once), and the test windows the
    // environment's MARLUNE_DEV_WINDOWS names.
    void CreatePanel();
    // Places the named test windows ("fps": the frame-rate label, "calendar": the
    // daily-challenge wins window, "toolkit": the ad test switches, "spotlight": the
    // tutorial spotlight's steps, "adtest": the ad inspector's button), separated by
    // commas; unknown names are logged.
    void PlaceTestWindows(std::string_view names);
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
