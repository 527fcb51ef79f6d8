// The view cache of templates instantiated by resource path. So far: its
// start-up initialisation and the low-memory release of free cached views (none yet).
#pragma once

#include "engine/routine/Task.h"
#include "engine/singleton/Singleton.h"

class ViewManager : public engine::Singleton<ViewManager> {
public:
    engine::Task<bool> Init() { co_return true; }
    void DestroyFreeCaches() {}
};
