// The screen as game code sees it: its size in pixels and its safe area. The
// size is the running backend's (headless: the configured size); with no
// application it falls back to the device figures, so tools and tests without
// a loop still get a plausible screen.
#pragma once

#include "engine/math/Math.h"

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static Vector2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
    // The safe area in pixels (origin bottom-left); the whole screen unless the device reports one.
    static Rect safeArea();
};

}  // namespace engine
