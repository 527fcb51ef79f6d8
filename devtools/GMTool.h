// The developer cheat panel. So far: its start-up initialisation, which in every
// build makes sure a change of the current tank rebuilds the tank scene (the panel
// itself exists only in developer builds, once built).
#pragma once

#include "aquarium/LoadSceneTexture.h"
#include "engine/routine/Task.h"
#include "engine/singleton/Singleton.h"

class GMTool : public engine::Singleton<GMTool> {
public:
    // Set on the scene in developer builds; no code changes it.
    bool GMTest = false;
    engine::Task<bool> Init() {
        LoadSceneTexture::Instance().ListenForTankChange();
        co_return true;
    }
    void OnSceneChangeEvent() { (void)LoadSceneTexture::Instance().LoadScene(); }
};
