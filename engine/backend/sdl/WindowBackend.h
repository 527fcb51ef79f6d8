// The window backend's factory. This header names no SDL type, so the app can
// pick the backend without seeing SDL; a program linked without the window
// library gets a factory that returns null (and runs headless).
#pragma once

#include <memory>

#include "engine/backend/Backend.h"

namespace engine {

struct WindowOptions {
    // Advance the frame clock by BackendConfig::fixedFrameSeconds each frame instead
    // of the measured frame time (tests, recordings).
    bool fixedStep = false;
    // Window size in window points; 0 picks half the logical screen, fitted to the display.
    int windowWidth = 0;
    int windowHeight = 0;
    bool vsync = true;
    // Draw and present every frame, even one that would look exactly like the last
    // (renderer benchmarks); otherwise such a frame is skipped and the loop sleeps.
    bool drawEveryFrame = false;
    // A calm window: once no input has come and nothing but the world layer (the
    // tank behind the interface) has changed for `calmAfterSeconds`, the loop runs
    // at most `calmFrameRate` frames a second, and the first input (or a change of
    // the interface) brings the full rate back. 0: always the full rate.
    int calmFrameRate = 8;
    float calmAfterSeconds = 2;
    // Finish each frame's drawing before its swap and time the swap alone (the
    // measuring tools' frame times: a software rasteriser's own stalls in the
    // present are then told apart from the game's frames).
    bool timeSwaps = false;
};

// A window backend, or null when this program was built without one. Without
// options it takes the defaults below.
std::unique_ptr<Backend> CreateWindowBackend();
std::unique_ptr<Backend> CreateWindowBackend(const WindowOptions& options);
// The options of windows made without explicit ones (a test that runs the whole
// game in a window sets a fixed frame step here first).
void SetDefaultWindowOptions(const WindowOptions& options);

}  // namespace engine
