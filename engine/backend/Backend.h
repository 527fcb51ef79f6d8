// The backend interface: everything the engine needs from the machine it runs on
// (frame pacing, raw input, presenting frames). The headless backend serves
// tests, CI and --headless runs; the SDL backend opens a real window. Game code
// never sees a backend.
//
// Adding a backend: give it its own folder beside the others (backend/headless:
// no window; backend/sdl: the window and its input; backend/gl: the OpenGL
// renderer the window draws with), derive from Backend below, and offer it to
// app/ through a factory header that names none of its library's types (as
// sdl/WindowBackend.h does), so nothing above the backend sees that library.
// A backend that needs a library the engine does not link gets its own CMake
// library (as the window's marlune_sdl builds from sdl/ and gl/), linked only by
// the programs that open it. Input scripts are replayed and recorded by the
// application loop around PollEvents, so a new backend gets both for free.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Math.h"

namespace engine {

struct BackendConfig {
    int width = 1080;
    int height = 1920;
    float fixedFrameSeconds = 1.0f / 60;  // headless frame step
    std::string title;                    // the window's title, given by the application
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual bool Init(const BackendConfig& config) = 0;
    // Seconds the frame that starts now lasted (headless: the fixed step).
    virtual float BeginFrame() = 0;
    // Input and application events of this frame, oldest first.
    virtual void PollEvents(std::vector<InputEvent>& out) = 0;
    // Draws the world (frame order step 9); headless draws nothing.
    virtual void Render() {}
    // Writes the last frame as PNG; false when the backend cannot.
    virtual bool Screenshot(const std::string& /*path*/) { return false; }
    virtual void Shutdown() {}
    virtual Vector2 ScreenSize() const = 0;
    virtual bool IsHeadless() const = 0;
    // Whether the loop runs at a calm rate now (a window where only the tank moves
    // and no input came for a while waits longer between frames on purpose).
    virtual bool IsCalm() const { return false; }
    // Seconds the last drawn frame's present (the swap) took by itself, its drawing
    // finished before it, where the backend is asked to time it (0 otherwise).
    virtual double LastSwapSeconds() const { return 0; }
    // Bytes of the textures and of the vertex and index buffers the backend has
    // asked its driver for (0 where it draws nothing).
    virtual void MemoryUse(size_t& textureBytes, size_t& bufferBytes) const { textureBytes = bufferBytes = 0; }
};

}  // namespace engine
