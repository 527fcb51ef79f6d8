// Loads the current tank's background. So far: its start-up initialisation.
#pragma once

#include "engine/routine/Task.h"
#include "engine/singleton/Singleton.h"

class LoadSceneTexture : public engine::Singleton<LoadSceneTexture> {
public:
    engine::Task<bool> Init() { co_return true; }
};
