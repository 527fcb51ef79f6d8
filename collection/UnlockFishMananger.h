// Freeing caged fish with keys. So far: its start-up initialisation and the keys won.
#pragma once

#include "data/records/ClientManager.h"
#include "engine/singleton/Singleton.h"

class UnlockFishMananger : public engine::Singleton<UnlockFishMananger> {
public:
    void Init() {}
    // Adds keys to the caged-fish record and saves it (0 only saves).
    void AddKey(int num) {
        ClientManager& client = ClientManager::Instance();
        client.unlockFishData.keyNum += num;
        client.SaveUnlockFishData();
    }
};
