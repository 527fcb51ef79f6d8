// Gift boxes earned by feeding. So far: its start-up initialisation and the flag
// that makes the next full fish let a gift box fall instead of a coin.
#pragma once

#include "engine/singleton/Singleton.h"

class FishBoxMananger : public engine::Singleton<FishBoxMananger> {
public:
    bool flyGift = false;
    void Init() {}
};
