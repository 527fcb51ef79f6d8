// The fish-event director. So far: its event codes and its start-up
// initialisation (the director's work on the school comes later, so it only
// records the last code and reports success).
#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/singleton/Singleton.h"

class BehaviorManager : public engine::Singleton<BehaviorManager> {
public:
    // The event codes the screens send.
    struct State {
        static constexpr int stop = 1;
        static constexpr int enterCenter = 1001;
        static constexpr int exitCenter = 1002;
        static constexpr int eatFood = 1003;
        static constexpr int newItemAppear = 3001;
    };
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
