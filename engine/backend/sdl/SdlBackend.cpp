#include "engine/backend/sdl/SdlBackend.h"

#include <string>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <cairo.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cmath>
#include <optional>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/app/Application.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/platform/Log.h"
#include "engine/platform/Native.h"
#include "engine/render/RenderSource.h"

// Last, with the names it defines as macros that clash with ours taken back.
#include <X11/Xlib.h>
#undef None
#undef Bool
#undef Status
#undef True
#undef False

namespace engine {

namespace {
WindowOptions& DefaultOptions() {
    static WindowOptions options;
    return options;
}

// X errors. Xlib's own handlers end the process with exit() from inside a window-system
// call, which runs the static destructors while the store's writer and the window system
// are still in use (a crash, no saved state, a stale lock). An error here means the window
// was destroyed from outside or the display is gone: the driver cannot be let go on (it
// would draw with the sizes of a window that no longer exists), so the run ends at once,
// as a window close ends it: saved, the data folder released.
XErrorHandler previousErrorHandler = nullptr;
XIOErrorHandler previousIOErrorHandler = nullptr;
// A write to a connection the server has closed would end the process with SIGPIPE
// before Xlib sees the connection is gone: with the signal ignored the write fails,
// and the lost connection reaches OnXIOError like any other.
void (*previousPipeHandler)(int) = SIG_DFL;

int OnXError(Display* display, XErrorEvent* event) {
    char text[256] = "";
    XGetErrorText(display, event->error_code, text, sizeof text);
    Log::Error("X error (", text, ", request ", static_cast<int>(event->request_code),
               "): the window is gone; the game saves and ends as after a window close");
    Application::EndNow();
}

int OnXIOError(Display*) {
    Log::Error("The connection to the display was lost; the game saves and ends");
    Application::EndNow();
}
}  // namespace

std::unique_ptr<Backend> CreateWindowBackend() { return CreateWindowBackend(DefaultOptions()); }
std::unique_ptr<Backend> CreateWindowBackend(const WindowOptions& options) {
    return std::make_unique<SdlBackend>(options);
}
void SetDefaultWindowOptions(const WindowOptions& options) { DefaultOptions() = options; }

SdlBackend::~SdlBackend() { Shutdown(); }

bool SdlBackend::Init(const BackendConfig& config) {
    config_ = config;
#if defined(__GLIBC__)
    // A window allocates large short-lived buffers (painted sheets, their levels,
    // the driver's copies). With a fixed threshold each one has its own mapping and
    // goes back to the system when freed, instead of the threshold growing after the
    // first such free and later ones staying resident in the heap. The smaller
    // buffers the software rasteriser takes and gives back every frame stay in the
    // heap: memory freed at its top goes back to the system only beyond 64 MiB, or
    // each frame would take those pages again as fresh ones, a page fault each.
    // (Setting one threshold stops glibc from moving the other, so both are set.)
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
    logical_ = {static_cast<float>(config.width), static_cast<float>(config.height)};
    // Without a usable display (none, or a stale one) SDL would fall back to a driver
    // that shows nothing, and a player would wait in front of an invisible game. The
    // drivers without a display run only when asked for (screenshots and CI use the
    // offscreen one); otherwise the game stops with one line that says what to do.
    const char* askedHint = SDL_GetHint(SDL_HINT_VIDEODRIVER);  // the hint or the environment variable
    const std::string asked = askedHint ? askedHint : "";
    auto noDisplay = [] {
        const char* display = SDL_getenv("DISPLAY");
        Log::Error("No usable display (DISPLAY=", display ? display : "",
                   "): run the game under xvfb-run, or with --headless, or take a picture with "
                   "SDL_VIDEODRIVER=offscreen and --screenshot FILE");
    };
    if (asked.empty()) {
        const char* x11 = SDL_getenv("DISPLAY");
        const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
        const bool hasX11 = x11 && *x11, hasWayland = wayland && *wayland;
        if (!hasX11 && !hasWayland) {
            noDisplay();
            return false;
        }
        // Only the display the session names is tried (no probing of others, which
        // would print their own complaints).
        SDL_SetHint(SDL_HINT_VIDEODRIVER, hasWayland ? "wayland,x11" : "x11");
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (asked.empty()) noDisplay();
        else Log::Error("The window cannot open with SDL_VIDEODRIVER=", asked, " (", SDL_GetError(), ")");
        if (asked.empty()) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        return false;
    }
    if (asked.empty()) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    sdlStarted_ = true;
    if (const char* driver = SDL_GetCurrentVideoDriver()) {
        const std::string name = driver;
        if (name == "x11") {
            previousErrorHandler = XSetErrorHandler(&OnXError);
            previousIOErrorHandler = XSetIOErrorHandler(&OnXIOError);
            previousPipeHandler = std::signal(SIGPIPE, SIG_IGN);
            xHandlers_ = true;
        }
        if ((name == "offscreen" || name == "dummy") && SDL_strcasecmp(asked.c_str(), driver) != 0) {
            noDisplay();
            Shutdown();
            return false;
        }
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);   // the world layer's depth buffer
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // sprite-shaped interface masks

    // Default window: half the logical screen, shrunk to fit the display.
    int w = options_.windowWidth, h = options_.windowHeight;
    if (w <= 0 || h <= 0) {
        w = config.width / 2;
        h = config.height / 2;
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && h > usable.h * 9 / 10) {
            double k = usable.h * 0.9 / h;
            w = static_cast<int>(w * k);
            h = static_cast<int>(h * k);
        }
    }
    window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(w, 1),
                               std::max(h, 1), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::Error("SDL window: ", SDL_GetError());
        Shutdown();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        Log::Error("OpenGL 3.3 core context: ", SDL_GetError());
        Shutdown();
        return false;
    }
    SDL_GL_SetSwapInterval(options_.vsync ? 1 : 0);  // a refusal is fine: BeginFrame paces the loop
    Log::Info("Window ", w, "x", h, " for a ", config.width, "x", config.height, " screen, OpenGL ",
              reinterpret_cast<const char*>(glGetString(GL_VERSION)), " on ",
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    if (!renderer_.Init()) {
        Log::Error("The window's renderer failed to start");
        Shutdown();
        return false;
    }
    UpdateViewport();
    // Sending the app to the background on the desktop minimises the window.
    Native::SetBackSender([this] {
        if (!window_) return false;
        SDL_MinimizeWindow(window_);
        return true;
    });
    sdl::OpenAudio();  // silent (one log line) where no device opens
    lastCounter_ = SDL_GetPerformanceCounter();
    calm_.Reset(Seconds());
    return true;
}

void SdlBackend::Shutdown() {
    Native::SetBackSender(nullptr);
    sdl::CloseAudio();
    if (context_) {
        renderer_.Release();
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
    }
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (sdlStarted_) {
        if (TTF_WasInit()) TTF_Quit();
        SDL_Quit();
        sdlStarted_ = false;
    }
    if (xHandlers_) {
        XSetErrorHandler(previousErrorHandler);
        XSetIOErrorHandler(previousIOErrorHandler);
        std::signal(SIGPIPE, previousPipeHandler);
        xHandlers_ = false;
    }
}

void SdlBackend::UpdateViewport() {
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
    dw = std::max(dw, 1);
    dh = std::max(dh, 1);
    const double scale = std::min(dw / static_cast<double>(logical_.x), dh / static_cast<double>(logical_.y));
    surface_.fbo = 0;
    surface_.width = dw;
    surface_.height = dh;
    surface_.viewWidth = std::max(1, static_cast<int>(std::lround(logical_.x * scale)));
    surface_.viewHeight = std::max(1, static_cast<int>(std::lround(logical_.y * scale)));
    surface_.viewX = (dw - surface_.viewWidth) / 2;
    surface_.viewY = (dh - surface_.viewHeight) / 2;
}

Vector2 SdlBackend::WindowToLogical(int x, int y) const {
    const float ratio = windowWidth_ > 0 ? static_cast<float>(surface_.width) / static_cast<float>(windowWidth_) : 1;
    const float scale = static_cast<float>(surface_.viewWidth) / logical_.x;
    const float px = static_cast<float>(x) * ratio - static_cast<float>(surface_.viewX);
    const float pyFromBottom =
        static_cast<float>(surface_.height) - static_cast<float>(y) * ratio - static_cast<float>(surface_.viewY);
    return {px / scale, pyFromBottom / scale};
}

Vector2 SdlBackend::LogicalToWindow(Vector2 p) const {
    const float ratio = windowWidth_ > 0 ? static_cast<float>(surface_.width) / static_cast<float>(windowWidth_) : 1;
    const float scale = static_cast<float>(surface_.viewWidth) / logical_.x;
    const float px = p.x * scale + static_cast<float>(surface_.viewX);
    const float py = static_cast<float>(surface_.height) - (p.y * scale + static_cast<float>(surface_.viewY));
    return {px / ratio, py / ratio};
}

float SdlBackend::BeginFrame() {
    if (options_.fixedStep) return config_.fixedFrameSeconds > 0 ? config_.fixedFrameSeconds : 1.0f / 60;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    unsigned long long now = SDL_GetPerformanceCounter();
    {
        // Keep to the application's target frame rate (60 when it names none):
        // where swaps do not wait for the display (Xvfb, the offscreen driver, vsync
        // refused) this keeps the loop from spinning, and a rate below the display's
        // waits beyond the swap; a frame the swap already held long enough is left alone.
        int rate = Application::targetFrameRate > 0 ? Application::targetFrameRate : 60;
        const bool calm = this->calm();
        if (calm) rate = std::min(rate, options_.calmFrameRate);
        const double target = 1.0 / rate;
        double elapsed = static_cast<double>(now - lastCounter_) / frequency;
        // After a frame that drew nothing, and in a calm window, input ends the wait at once.
        if (elapsed < target * 0.75) {
            Present();  // the last picture shows before the wait, not after it
            now = SDL_GetPerformanceCounter();
            elapsed = static_cast<double>(now - lastCounter_) / frequency;
            const auto ms = static_cast<Uint32>(std::max(0.0, target - elapsed) * 1000);
            if (drewLastFrame_ && !calm) SDL_Delay(ms);
            else WaitForInput(ms);
            now = SDL_GetPerformanceCounter();
        }
    }
    double dt = static_cast<double>(now - lastCounter_) / frequency;
    lastCounter_ = now;
    // A long stall (a dragged window, a debugger) counts as one short frame.
    return static_cast<float>(std::clamp(dt, 0.0, 0.1));
}

void SdlBackend::WaitForInput(unsigned ms) {
    const Uint64 end = SDL_GetTicks64() + ms;
    for (Uint64 now = SDL_GetTicks64(); now < end; now = SDL_GetTicks64()) {
        if (!SDL_WaitEventTimeout(nullptr, static_cast<int>(end - now))) return;
        // The mouse moving without a held button is no touch: drop it and sleep on.
        if (!pointerDown_) SDL_FlushEvent(SDL_MOUSEMOTION);
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
    }
}

double SdlBackend::Seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

bool SdlBackend::calm() const { return options_.calmFrameRate > 0 && calm_.Calm(Seconds()); }

namespace {

// Where (in logical pixels) two world layers seen by the same camera differ: the
// bounds, before and after, of every draw that changed, with a margin for filtered
// edges, joined into a few rectangles. None when it cannot be told so simply (the
// camera, the light, or which draws there are and in what order changed): then the
// whole screen is drawn. An empty list: nothing changed.
std::optional<std::vector<Rect>> WorldDamage(const WorldLayer& before, const WorldLayer& now) {
    if (before.camera != now.camera || before.viewProjection != now.viewProjection ||
        before.cameraPosition != now.cameraPosition || before.lightDirection != now.lightDirection ||
        before.lightColor != now.lightColor || before.ambient != now.ambient || before.draws.size() != now.draws.size())
        return std::nullopt;
    constexpr float kMargin = 16;
    std::vector<Rect> rects;
    auto add = [&](const Rect& r) {
        rects.push_back({r.x - kMargin, r.y - kMargin, r.width + 2 * kMargin, r.height + 2 * kMargin});
    };
    for (size_t i = 0; i < now.draws.size(); ++i) {
        const WorldDraw &a = before.draws[i], &b = now.draws[i];
        if (a.renderer != b.renderer) return std::nullopt;
        if (a == b) continue;
        if (a.screenRect.width <= 0 || a.screenRect.height <= 0 || b.screenRect.width <= 0 || b.screenRect.height <= 0)
            return std::nullopt;  // bounds unknown
        add(a.screenRect);
        add(b.screenRect);
    }
    // Each part draws every world draw again: a few parts only.
    return JoinRects(std::move(rects), 4);
}

// The Key event code of an editing key of a text field, or 0.
int EditingKey(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_LEFT: return KeyCode::Left;
        case SDLK_RIGHT: return KeyCode::Right;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        default: return 0;
    }
}
}  // namespace

void SdlBackend::PollEvents(std::vector<InputEvent>& out) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        // Anything but a bare hover of the mouse ends a calm spell.
        if (ev.type != SDL_MOUSEMOTION || pointerDown_) calm_.Input(Seconds());
        InputEvent e;
        switch (ev.type) {
            case SDL_QUIT:
                e.type = InputEvent::Type::Quit;
                out.push_back(e);
                break;
            case SDL_APP_LOWMEMORY:
                e.type = InputEvent::Type::LowMemory;
                out.push_back(e);
                break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    e.type = InputEvent::Type::Focus;
                    e.flag = ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                    out.push_back(e);
                } else if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    UpdateViewport();
                    redraw_ = true;
                } else if (ev.window.event == SDL_WINDOWEVENT_EXPOSED || ev.window.event == SDL_WINDOWEVENT_SHOWN ||
                           ev.window.event == SDL_WINDOWEVENT_RESTORED) {
                    redraw_ = true;
                }
                break;
            case SDL_KEYDOWN:
                if ((ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK) && !ev.key.repeat) {
                    e.type = InputEvent::Type::Back;
                    out.push_back(e);
                } else if (ev.key.keysym.sym >= SDLK_a && ev.key.keysym.sym <= SDLK_z && !ev.key.repeat) {
                    // Letters (the developer shortcuts), as upper-case codes.
                    e.type = InputEvent::Type::Key;
                    e.key = 'A' + (ev.key.keysym.sym - SDLK_a);
                    out.push_back(e);
                } else if (int code = EditingKey(ev.key.keysym.sym)) {
                    // Held editing keys repeat, as in any text box.
                    e.type = InputEvent::Type::Key;
                    e.key = code;
                    out.push_back(e);
                }
                break;
            case SDL_KEYUP:
                if (ev.key.keysym.sym >= SDLK_a && ev.key.keysym.sym <= SDLK_z) {
                    e.type = InputEvent::Type::KeyUp;
                    e.key = 'A' + (ev.key.keysym.sym - SDLK_a);
                    out.push_back(e);
                }
                break;
            case SDL_TEXTINPUT:
                e.type = InputEvent::Type::Text;
                e.text = ev.text.text;
                out.push_back(e);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (ev.button.button == SDL_BUTTON_LEFT && !pointerDown_) {
                    pointerDown_ = true;
                    e.type = InputEvent::Type::PointerDown;
                    e.position = WindowToLogical(ev.button.x, ev.button.y);
                    out.push_back(e);
                }
                break;
            case SDL_MOUSEMOTION:
                if (pointerDown_) {
                    e.type = InputEvent::Type::PointerMove;
                    e.position = WindowToLogical(ev.motion.x, ev.motion.y);
                    out.push_back(e);
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (ev.button.button == SDL_BUTTON_LEFT && pointerDown_) {
                    pointerDown_ = false;
                    e.type = InputEvent::Type::PointerUp;
                    e.position = WindowToLogical(ev.button.x, ev.button.y);
                    out.push_back(e);
                }
                break;
            default: break;
        }
    }
}

void SdlBackend::Present() {
    if (!presentDue_) return;
    presentDue_ = false;
    if (options_.timeSwaps) {
        glFinish();  // the frame's drawing done: what the swap takes now is the present alone
        const double start = Seconds();
        SDL_GL_SwapWindow(window_);
        lastSwapSeconds_ = Seconds() - start;
    } else {
        SDL_GL_SwapWindow(window_);
    }
}

void SdlBackend::Render() {
    if (!context_) return;
    lastSwapSeconds_ = 0;
    Present();            // the last frame's picture, before this frame draws over it
    renderer_.Prepare();  // sheets for the next screens, a step a frame
    RenderSource::Build(built_);
    const bool requested = RenderSource::TakeRedrawRequest();
    // The world layer changing (the tank's life behind a still interface) keeps a
    // calm window calm; see CalmPacing for what ends the calm.
    const bool sameUi = built_.ui == list_.ui;
    const bool sameFront = sameUi && built_.scene == list_.scene && built_.sceneEffects == list_.sceneEffects &&
                           built_.clearColor == list_.clearColor;
    calm_.Frame(!sameFront, redraw_, Seconds());
    // A scene shown late is shown as it is now in the next frame, even if nothing changes.
    drewLastFrame_ = redraw_ || requested || options_.drawEveryFrame || !sameFront || !(built_.world == list_.world) ||
                     renderer_.sceneLate();
    if (!drewLastFrame_) return;  // the window still shows this picture
    const bool calmNow = calm();
    if (backProbe_ == BackProbe::Probing) FinishBackProbe();
    // Where the window keeps its picture between frames, a calm window draws again
    // only the part where the tank moved; any other change draws the whole.
    std::optional<std::vector<Rect>> parts;
    if (calmNow && backProbe_ == BackProbe::Kept && !redraw_ && !requested && !options_.drawEveryFrame && sameFront &&
        built_.sceneEffects.empty())
        parts = WorldDamage(list_.world, built_.world);
    std::swap(list_, built_);
    redraw_ = false;
    renderer_.SetDeferPainting(true);
    renderer_.SetLateScenes(true);
    // A front the same as the last frame's is laid over the moving world from its cache.
    renderer_.Draw(list_, logical_, surface_, parts ? &*parts : nullptr, sameFront, sameUi);
    renderer_.SetLateScenes(false);
    renderer_.SetDeferPainting(false);
    if (renderer_.deferredLastDraw()) RenderSource::RequestRedraw();  // again once the tank's sheets are there
    if (calmNow && backProbe_ == BackProbe::Unknown) StartBackProbe();
    glFlush();  // the driver starts on the picture now; Present shows it
    presentDue_ = true;
    ++framesDrawn_;
}

// Whether the back buffer still holds the last picture after a swap (a copying
// swap, as Mesa's software drivers do) is not promised by OpenGL: the window finds
// out once. The corner pixel of a fully drawn frame is changed by one step of blue
// before the swap and read again before the next frame, which draws it whole.
void SdlBackend::StartBackProbe() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::uint8_t px[4] = {};
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    const float blue = static_cast<float>(px[2] < 128 ? px[2] + 1 : px[2] - 1) / 255.0f;
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    glClearColor(static_cast<float>(px[0]) / 255.0f, static_cast<float>(px[1]) / 255.0f, blue, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, probePixel_);
    backProbe_ = probePixel_[2] != px[2] ? BackProbe::Probing : BackProbe::NotKept;
    if (backProbe_ == BackProbe::NotKept) Log::Info("The window's corner pixel cannot be marked: frames draw whole");
}

void SdlBackend::FinishBackProbe() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::uint8_t px[4] = {};
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    backProbe_ = std::equal(px, px + 3, probePixel_) ? BackProbe::Kept : BackProbe::NotKept;
    redraw_ = true;  // this frame draws the whole picture (and the corner) again
    Log::Info(backProbe_ == BackProbe::Kept ? "The window keeps its picture between frames: a calm tank draws in parts"
                                            : "The window does not keep its picture between frames: frames draw whole");
}

bool SdlBackend::Screenshot(const std::string& path) {
    if (!context_) return false;
    const int w = static_cast<int>(logical_.x), h = static_cast<int>(logical_.y);
    gl::RenderTarget target;
    if (!target.Ensure(w, h, true)) return false;
    renderer_.Draw(list_, logical_, gl::Surface{target.fbo, w, h, 0, 0, w, h});
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    std::vector<std::uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    glReadPixels(0, 0, w, h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels.data());
    // GL rows run bottom-up, PNG rows top-down.
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* src = &pixels[static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w)];
        auto* dst = reinterpret_cast<std::uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) dst[x] = src[x] | 0xFF000000u;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    target.Release();
    redraw_ = true;
    cairo_surface_mark_dirty(image);
    cairo_status_t status = cairo_surface_write_to_png(image, path.c_str());
    cairo_surface_destroy(image);
    if (status != CAIRO_STATUS_SUCCESS) {
        Log::Error("Screenshot ", path, " not written: ", cairo_status_to_string(status));
        return false;
    }
    Log::Info("Screenshot written: ", path);
    return true;
}

}  // namespace engine
