// Freeing caged fish with keys. So far: its start-up initialisation.
#pragma once

#include "engine/singleton/Singleton.h"

class UnlockFishMananger : public engine::Singleton<UnlockFishMananger> {
public:
    void Init() {}
};
