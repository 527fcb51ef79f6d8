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

// A callback that a copy does not take: it was wired by code to the original's
// owners, so a copied component starts without one.
template <typename F>
struct NotCopied {
    F fn;
    NotCopied() = default;
    NotCopied(const NotCopied&) {}
    NotCopied& operator=(const NotCopied&) { return *this; }
};

}  // namespace engine
