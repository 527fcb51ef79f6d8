// Starts and finishes the tutorials on their trigger messages. So far: its
// start-up initialisation, the flag the idle timer reads, the name of the running
// tutorial and the fish a tutorial holds (empty: none).
#pragma once

#include <string>

#include "engine/singleton/Singleton.h"

class GuideController : public engine::Singleton<GuideController> {
public:
    bool doingGuide = false;
    std::string guideName;
    std::string guideFishID;
    void Init() {}
    void SetGuideName(const std::string& name) { guideName = name; }
};
