// Starts and finishes the tutorials on their trigger messages. So far: its
// start-up initialisation and the flag the idle timer reads.
#pragma once

#include "engine/singleton/Singleton.h"

class GuideController : public engine::Singleton<GuideController> {
public:
    bool doingGuide = false;
    void Init() {}
};
