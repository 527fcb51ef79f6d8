// What the saved records ask of the floors above them: the check that follows every
// level-up (the weekly event's window check). The composition root plugs it.
#pragma once

#include "engine/core/Seam.h"

struct ClientHooks {
    engine::Seam<void()> levelUp{"ClientHooks.levelUp"};
    static ClientHooks& Get() {
        static ClientHooks hooks;
        return hooks;
    }
};
