// The fish-event director. So far: its start-up initialisation (the director is
// switched off until the aquarium exists, so it only reports success).
#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/singleton/Singleton.h"

class BehaviorManager : public engine::Singleton<BehaviorManager> {
public:
    bool isOpenBehavior = false;
    std::string mGuideBuyFishID;
    int state = 0;
    // Switches the director to `state` (1001: fish back to the home scene's centre).
    void SetState(int newState, const std::vector<std::any>& /*obj*/) { state = newState; }
    bool Init() {
        if (isOpenBehavior) state = 1;
        return true;
    }
};
