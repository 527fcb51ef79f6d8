// Registers, once, the engine frame step 8 work of this module: particle
// systems and clip players advance there by the frame's time.
#pragma once

namespace engine {

class FxFrameStep {
public:
    static void Install();
};

// A flag that a copy does not take: a copied component starts unlisted.
struct ListedFlag {
    bool on = false;
    ListedFlag() = default;
    ListedFlag(const ListedFlag&) {}
    ListedFlag& operator=(const ListedFlag&) { return *this; }
};

}  // namespace engine
