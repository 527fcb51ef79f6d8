// The application: owns the backend and runs the frame loop in the engine's
// fixed order. One frame:
//   1. advance the frame clock (scaled and unscaled delta)
//      - Start of components created in an earlier frame
//   2. fixed steps due this frame (zero or more), each followed by the
//      routines waiting for a fixed step
//   3. input: pointer and key events of this frame go to the event system
//      (the backend's, then the input script's; recorded when a recorder is on)
//   4. Update of every enabled component
//   5. routines waiting for the next frame or for seconds resume; tasks continue
//   6. tweens advance (completion callbacks run in the frame a tween ends)
//   7. LateUpdate
//   8. animators and particle systems advance
//   9. rendering (window backend only)
//  10. routines waiting for the end of the frame resume
//  11. objects destroyed this frame are removed
//  then the preferences store saves if a change has waited long enough.
// Application events: focus loss saves the preferences store; quit (a request
// from the backend or Quit()) ends the loop after the current frame, abandons the
// network requests still out, notifies components and quit handlers, and saves.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"

namespace engine {

struct AppConfig {
    BackendConfig backend;
    long maxFrames = -1;  // stop after this many frames (-1: until quit)
};

class Application {
public:
    explicit Application(std::unique_ptr<Backend> backend);
    ~Application();

    static Application* Current() { return current_; }
    // The frame rate the game asks for: the window's loop waits so as not to run
    // faster (0 or less: 60). Headless runs step their fixed frame time regardless.
    static inline int targetFrameRate = 60;

    bool Init(const AppConfig& config);
    // Runs frames until quit or maxFrames; returns the number of frames run.
    long Run();
    // Runs exactly one frame (tests drive the loop with this).
    void Frame();
    // Asks the loop to stop after the current frame.
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Delivers the quit notices and saves; Run calls it, tests may call it directly.
    void Shutdown();

    Backend& backend() { return *backend_; }
    // Replays a script's events in the frames it names, with any backend.
    void ReplayScript(InputScript script) { script_ = std::move(script); }
    // Writes this run's input to `path` as a script; call after Init (the
    // recording names the screen size). False when the file cannot be written.
    bool RecordInput(const std::string& path) { return recorder_.Open(path, backend_->ScreenSize()); }
    bool isFocused() const { return focused_; }
    void SetFocus(bool focus);

    // Application notices for game code (low-memory, quitting) — handlers run on the main thread.
    using Handler = std::function<void()>;
    static int AddLowMemoryHandler(Handler h);
    static void RemoveLowMemoryHandler(int id);
    static int AddQuittingHandler(Handler h);
    static void RemoveQuittingHandler(int id);
    static void NotifyLowMemory();

    // The display is gone (its connection lost): nothing more can be drawn, and the window
    // system cannot be torn down. EndNow ends the run at once as a quit would (components
    // told, the input recording closed, the store saved), then the end handler the program
    // set (which closes the store and releases what the run holds) gives the exit code, and
    // the process ends without running the static destructors of the dead window system.
    static void SetEndHandler(std::function<int()> end);
    [[noreturn]] static void EndNow();

    // Extra per-frame work registered by engine modules (step numbers as above).
    enum class Step { Tweens = 6, Animators = 8 };
    static int AddFrameStep(Step step, std::function<void(float dt, float unscaledDt)> fn);
    static void RemoveFrameStep(int id);

private:
    void Dispatch(const InputEvent& e);

    static inline Application* current_ = nullptr;
    std::unique_ptr<Backend> backend_;
    AppConfig config_;
    long frames_ = 0;
    bool quitRequested_ = false;
    bool shutDown_ = false;
    bool focused_ = true;
    float fixedAccumulator_ = 0;
    std::vector<InputEvent> events_;
    InputScript script_;
    InputRecorder recorder_;
};

}  // namespace engine
