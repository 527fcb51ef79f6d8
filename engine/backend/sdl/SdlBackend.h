// The window backend: an SDL2 window with an OpenGL 3.3 core context. The game's
// logical screen (BackendConfig width × height, 1080 × 1920 by default) keeps
// its shape inside the window, letterboxed; the mouse is one touch in logical
// screen pixels (origin bottom-left), Escape is the back key, the close button
// asks the application to quit. Each frame draws the list that RenderSource builds
// (the interface system points it at the render model).
#pragma once

#include <string>

#include "engine/backend/gl/GlRenderer.h"
#include "engine/backend/sdl/WindowBackend.h"

struct SDL_Window;

namespace engine {

class SdlBackend : public Backend {
public:
    explicit SdlBackend(const WindowOptions& options) : options_(options) {}
    ~SdlBackend() override;

    bool Init(const BackendConfig& config) override;
    float BeginFrame() override;
    void PollEvents(std::vector<InputEvent>& out) override;
    void Render() override;
    // Draws the last frame's list again at the logical size and writes it as PNG.
    bool Screenshot(const std::string& path) override;
    void Shutdown() override;
    Vector2 ScreenSize() const override { return logical_; }
    bool IsHeadless() const override { return false; }

    // Window point (origin top-left) of a logical screen point, and back.
    Vector2 LogicalToWindow(Vector2 logical) const;
    Vector2 WindowToLogical(int x, int y) const;
    gl::Renderer& renderer() { return renderer_; }
    const RenderList& lastList() const { return list_; }

private:
    void UpdateViewport();

    WindowOptions options_;
    BackendConfig config_;
    Vector2 logical_{1080, 1920};
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool sdlStarted_ = false;
    unsigned long long lastCounter_ = 0;
    bool pointerDown_ = false;
    gl::Renderer renderer_;
    gl::Surface surface_;
    int windowWidth_ = 0, windowHeight_ = 0;
    RenderList list_;
};

}  // namespace engine
