// The window backend: an SDL2 window with an OpenGL 3.3 core context. The game's
// logical screen (BackendConfig width × height, 1080 × 1920 by default) keeps
// its shape inside the window, letterboxed; the mouse is one touch in logical
// screen pixels (origin bottom-left), Escape is the back key, the close button
// asks the application to quit. Each frame builds the list that RenderSource
// makes (the interface system points it at the render model) and draws it only
// when it differs from the last one drawn, or the window needs its picture again
// (shown, exposed, resized): a game where nothing moves draws nothing, and
// between its frames the loop sleeps until input arrives or the next frame is due.
// Where only the tank behind the interface moves and no input has come for a
// while, the loop slows to a calm rate until the next input or interface change.
#pragma once

#include <cstdint>
#include <string>

#include "engine/backend/CalmPacing.h"
#include "engine/backend/gl/GlRenderer.h"
#include "engine/backend/sdl/WindowBackend.h"

struct SDL_Window;

namespace engine {

class SdlBackend : public Backend {
public:
    explicit SdlBackend(const WindowOptions& options) : options_(options), calm_(options.calmAfterSeconds) {}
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
    bool IsCalm() const override { return calm(); }
    double LastSwapSeconds() const override { return lastSwapSeconds_; }
    void MemoryUse(size_t& textureBytes, size_t& bufferBytes) const override {
        const gl::Renderer::MemoryUse use = renderer_.memoryUse();
        textureBytes = use.textureBytes;
        bufferBytes = use.bufferBytes;
    }

    // Window point (origin top-left) of a logical screen point, and back.
    Vector2 LogicalToWindow(Vector2 logical) const;
    Vector2 WindowToLogical(int x, int y) const;
    gl::Renderer& renderer() { return renderer_; }
    const RenderList& lastList() const { return list_; }
    // Frames drawn and presented so far (frames equal to the last are not).
    long framesDrawn() const { return framesDrawn_; }
    // Whether the loop runs at the calm rate now.
    bool calm() const;
    // Whether calm frames draw again only the part of the picture that changed (the
    // window was found to keep its picture between frames).
    bool drawsInParts() const { return backProbe_ == BackProbe::Kept; }

private:
    void UpdateViewport();
    // Sleeps up to `ms`; input (not a bare hover of the mouse) ends the wait early.
    void WaitForInput(unsigned ms);
    // Seconds on the backend's counter.
    static double Seconds();
    // Shows the picture drawn last, if it is not shown yet. A drawn frame is only
    // handed to the driver at its end and shown at the next frame's drawing (or
    // before the loop waits): a software rasteriser finishes it while the next
    // frame's update runs on this thread.
    void Present();

    WindowOptions options_;
    BackendConfig config_;
    Vector2 logical_{1080, 1920};
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool sdlStarted_ = false;
    bool xHandlers_ = false;  // the X error handlers are installed (an X11 display)
    unsigned long long lastCounter_ = 0;
    bool pointerDown_ = false;
    gl::Renderer renderer_;
    gl::Surface surface_;
    int windowWidth_ = 0, windowHeight_ = 0;
    RenderList list_;     // the frame's list: the one on screen unless a redraw is due
    RenderList built_;    // scratch list of the frame being built
    bool redraw_ = true;  // the window needs a fresh picture whatever the list says
    bool drewLastFrame_ = true;
    CalmPacing calm_;
    // Whether the back buffer keeps the last picture after a swap (found out once,
    // when the window first turns calm).
    enum class BackProbe { Unknown, Probing, Kept, NotKept };
    void StartBackProbe();
    void FinishBackProbe();
    BackProbe backProbe_ = BackProbe::Unknown;
    std::uint8_t probePixel_[4] = {};
    long framesDrawn_ = 0;
    bool presentDue_ = false;  // a drawn picture waits for Present
    double lastSwapSeconds_ = 0;
};

}  // namespace engine
