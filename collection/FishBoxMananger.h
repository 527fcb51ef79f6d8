// Gift boxes earned by feeding. So far: its start-up initialisation.
#pragma once

#include "engine/singleton/Singleton.h"

class FishBoxMananger : public engine::Singleton<FishBoxMananger> {
public:
    void Init() {}
};
