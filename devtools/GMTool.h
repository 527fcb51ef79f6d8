// The developer cheat panel. So far: its start-up initialisation (the panel
// itself exists only in developer builds, once built).
#pragma once

#include "engine/routine/Task.h"
#include "engine/singleton/Singleton.h"

class GMTool : public engine::Singleton<GMTool> {
public:
    engine::Task<bool> Init() { co_return true; }
};
