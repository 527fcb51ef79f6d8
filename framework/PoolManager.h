// Object pools of coins, behaviours, food and ripple effects. So far: its
// start-up initialisation and the low-memory clean of all pools (empty yet).
#pragma once

#include "engine/routine/Task.h"
#include "engine/singleton/Singleton.h"

class PoolManager : public engine::Singleton<PoolManager> {
public:
    bool isCleaning = false;
    engine::Task<bool> Init() { co_return true; }
    void CleanAllPools() {}
};
