// The developer cheat panel. So far: its start-up initialisation (the panel itself
// exists only in developer builds, once built). The tank scene rebuilds itself on a
// change of the current tank (the aquarium's tank loader listens for it), so nothing
// here is needed for tank switching.
#pragma once

#include "aquarium/LoadSceneTexture.h"
#include "engine/routine/Task.h"
#include "engine/singleton/Singleton.h"

class GMTool : public engine::Singleton<GMTool> {
public:
    // Set on the scene in developer builds; no code changes it.
    bool GMTest = false;
    engine::Task<bool> Init() { co_return true; }
    void OnSceneChangeEvent() { (void)LoadSceneTexture::Instance().LoadScene(); }
};
