/*
 * Drives the program: Run repeats Frame until a quit is requested or the frame limit is reached,
 * then calls Shutdown. Frame fixes the order in which clock, fixed steps, input, updates, tweens,
 * rendering and cleanup run. Handlers and frame steps sit in one static registry shared by all
 * Application objects, while EndNow is a separate way out that ends the process directly.
 */
#include "engine/app/Application.h"

#include <cstdio>
#include <cstdlib>
#include <map>

#include "engine/core/World.h"
#include "engine/net/Http.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routine/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

struct Handlers {
    // One counter serves all three maps, so an id is never shared between lists. Ids grow, and the
    // maps iterate in id order, so handlers run in the order they were added.
    int next = 1;
    std::map<int, Application::Handler> lowMemory;
    std::map<int, Application::Handler> quitting;
    std::map<int, std::pair<Application::Step, std::function<void(float, float)>>> steps;
};

Handlers& H() {
    // Built on first use, so a handler can be registered during static initialisation of another
    // source file.
    static Handlers h;
    return h;
}

// Handlers may add or remove handlers: walk the ids present at the start and skip
// any removed by an earlier handler of the same pass.
void RunAll(std::map<int, Application::Handler>& list) {
    std::vector<int> ids;
    for (auto& [id, fn] : list) ids.push_back(id);
    for (int id : ids) {
        auto it = list.find(id);
        if (it == list.end()) continue;
        // Runs a copy: a handler that removes itself would otherwise destroy the function being
        // executed.
        Application::Handler fn = it->second;
        fn();
    }
}

void RunSteps(Application::Step step) {
    std::vector<int> ids;
    for (auto& [id, entry] : H().steps) {
        if (entry.first == step) ids.push_back(id);
    }
    for (int id : ids) {
        auto it = H().steps.find(id);
        if (it == H().steps.end()) continue;
        // Copied for the same reason as in RunAll, since a step may remove itself. A step added
        // during this pass first runs in a later one.
        auto fn = it->second.second;
        fn(Time::deltaTime(), Time::unscaledDeltaTime());
    }
}

}  // namespace

Application::Application(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) { current_ = this; }

Application::~Application() {
    // A newer Application may have taken over current_; only the one still registered clears it.
    if (current_ == this) current_ = nullptr;
}

bool Application::Init(const AppConfig& config) {
    config_ = config;
    if (!backend_->Init(config.backend)) {
        // The backend has said why in its own line; this one goes to the log file only.
        Log::Info("Backend failed to start");
        return false;
    }
    return true;
}

void Application::SetFocus(bool focus) {
    // Repeated events with the same state stop here, so the broadcasts and the save happen only on
    // a real change.
    if (focus == focused_) return;
    focused_ = focus;
    World::Get().BroadcastFocus(focus);
    World::Get().BroadcastPause(!focus);
    // Losing focus may be the last moment the process lives: persist now.
    if (!focus) PlayerPrefs::Save();
}

void Application::Dispatch(const InputEvent& e) {
    switch (e.type) {
        // Only sets a flag: the current frame runs to its end, and Run sees the flag before
        // starting another.
        case InputEvent::Type::Quit: quitRequested_ = true; break;
        case InputEvent::Type::Focus: SetFocus(e.flag); break;
        case InputEvent::Type::LowMemory: NotifyLowMemory(); break;
        default: Input::Deliver(e); break;
    }
}

void Application::Frame() {
    World& world = World::Get();
    // 1. clock, then pending Starts
    Time::BeginFrame(backend_->BeginFrame());
    Input::BeginFrame();
    world.RunStarts();
    // 2. fixed steps
    fixedAccumulator_ += Time::deltaTime();
    Time::SetInFixedTimeStep(true);
    // Runs as many fixed steps as the saved-up time covers and carries the rest over. With a step
    // of 0.02 and 0.05 saved up, it runs twice and leaves 0.01 for the next frame.
    while (fixedAccumulator_ >= Time::fixedDeltaTime()) {
        fixedAccumulator_ -= Time::fixedDeltaTime();
        world.RunFixedUpdate();
        Scheduler::ResumeFixed();
    }
    Time::SetInFixedTimeStep(false);
    // 3. input
    events_.clear();
    backend_->PollEvents(events_);
    // frames_ goes up only at the end of Frame, so script and recorder both count frames from 1.
    // They must use the same number for a recording to line up with a script.
    script_.TakeFrame(frames_ + 1, events_);
    recorder_.Record(frames_ + 1, events_);
    for (const InputEvent& e : events_) Dispatch(e);
    // 4. - 8.
    world.RunUpdate();
    Scheduler::ResumeUpdate();
    TweenManager::Update(Time::deltaTime(), Time::unscaledDeltaTime());
    RunSteps(Step::Tweens);
    world.RunLateUpdate();
    RunSteps(Step::Animators);
    // 9. - 11.
    backend_->Render();
    Scheduler::ResumeEndOfFrame();
    world.FlushDestroyed();
    PlayerPrefs::Tick(Time::unscaledTime());
    ++frames_;
}

// A negative maxFrames means no limit; 0 runs no frame but still shuts down. Returns the number of
// completed frames.
long Application::Run() {
    while (!quitRequested_ && (config_.maxFrames < 0 || frames_ < config_.maxFrames)) Frame();
    Shutdown();
    return frames_;
}

void Application::Shutdown() {
    if (shutDown_) return;
    // Set before anything else runs, so a quitting handler that calls Shutdown again returns at
    // once.
    shutDown_ = true;
    // Requests still out are abandoned: a quit never waits on the network.
    Http::Shutdown();
    RunAll(H().quitting);
    World::Get().BroadcastQuit();
    // Saved after the handlers and the quit broadcast, so preferences they change are included.
    PlayerPrefs::Save();
    recorder_.Close();
    backend_->Shutdown();
}

int Application::AddLowMemoryHandler(Handler h) {
    int id = H().next++;
    H().lowMemory[id] = std::move(h);
    return id;
}
void Application::RemoveLowMemoryHandler(int id) { H().lowMemory.erase(id); }
int Application::AddQuittingHandler(Handler h) {
    int id = H().next++;
    H().quitting[id] = std::move(h);
    return id;
}
void Application::RemoveQuittingHandler(int id) { H().quitting.erase(id); }
void Application::NotifyLowMemory() { RunAll(H().lowMemory); }

namespace {
std::function<int()>& EndHandler() {
    static std::function<int()> end;
    return end;
}
}  // namespace

void Application::SetEndHandler(std::function<int()> end) { EndHandler() = std::move(end); }

// Does not return. If Shutdown has already begun, the block is skipped and only the end handler
// and the exit remain.
void Application::EndNow() {
    if (Application* app = current_; app && !app->shutDown_) {
        app->shutDown_ = true;
        World::Get().BroadcastQuit();
        PlayerPrefs::Save();
        app->recorder_.Close();
    }
    // The end handler, if set, supplies the exit code and replaces the PlayerPrefs::Close call;
    // otherwise the code is 0 when Close succeeds and 1 when it doesn't.
    const int code = EndHandler() ? EndHandler()() : (PlayerPrefs::Close() ? 0 : 1);
    // _Exit runs no destructors or atexit handlers and need not flush stdio, so buffered output is
    // written out first.
    std::fflush(nullptr);
    std::_Exit(code);
}

int Application::AddFrameStep(Step step, std::function<void(float, float)> fn) {
    int id = H().next++;
    H().steps[id] = {step, std::move(fn)};
    return id;
}
void Application::RemoveFrameStep(int id) { H().steps.erase(id); }

}  // namespace engine
