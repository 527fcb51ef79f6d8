// The fish-event director. So far: its start-up initialisation (the director is
// switched off until the aquarium exists, so it only reports success).
#pragma once

#include <string>

#include "engine/singleton/Singleton.h"

class BehaviorManager : public engine::Singleton<BehaviorManager> {
public:
    bool isOpenBehavior = false;
    std::string mGuideBuyFishID;
    int state = 0;
    bool Init() {
        if (isOpenBehavior) state = 1;
        return true;
    }
};
