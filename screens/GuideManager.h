// The tutorial step manager. So far: its start-up initialisation with an empty map of guide events.
#pragma once

#include <map>
#include <string>

#include "engine/routine/Task.h"
#include "engine/singleton/Singleton.h"

class GuideManager : public engine::Singleton<GuideManager> {
public:
    std::map<std::string, int> guideEvents;
    engine::Task<bool> Init() {
        guideEvents.clear();
        co_return true;
    }
};
