// The home overlay's calls into the caged-fish rescue, which lives on a floor beside
// the home screen's: the composition root plugs them.
#pragma once

#include "engine/core/Seam.h"

struct HomeUnlockCalls {
    static HomeUnlockCalls& Get() {
        static HomeUnlockCalls calls;
        return calls;
    }
    // Spends the caged fish's keys and saves it, in one store commit; false when nothing
    // was spent (no fish caged, too few keys).
    engine::Seam<bool()> unlock{"HomeUnlockCalls.unlock"};
    // The fish id in the cage, −1 when none is left.
    engine::Seam<int()> cagedFishId{"HomeUnlockCalls.cagedFishId"};
};
