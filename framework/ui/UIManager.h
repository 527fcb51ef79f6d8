// The panel manager. So far: its start-up initialisation.
#pragma once

#include "engine/routine/Task.h"
#include "engine/singleton/Singleton.h"

class UIManager : public engine::Singleton<UIManager> {
public:
    bool isInited = false;
    engine::Task<bool> Init() {
        isInited = true;
        co_return true;
    }
};
