// A headless application for interface tests: frames run through the real loop,
// and taps and drags are scripted pointer events delivered by the headless
// backend in later frames, so they reach handlers exactly as a touch does.
#pragma once

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Scheduler.h"
#include "engine/singleton/Singleton.h"
#include "engine/template/Template.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/EngineReset.h"

namespace uitest {

class Harness {
public:
    explicit Harness(int width = 1080, int height = 1920, bool quietLog = true) {
        if (quietLog) engine::Log::SetStderr(false);
        engine::Time::Reset();
        auto backend = std::make_unique<engine::HeadlessBackend>();
        backend_ = backend.get();
        app_ = std::make_unique<engine::Application>(std::move(backend));
        engine::AppConfig config;
        config.backend.width = width;
        config.backend.height = height;
        app_->Init(config);
        ReleaseTouch();
        engine::EventSystem::Get().Reset();
        engine::UISystem::Install();
    }
    // Input keeps the touch across applications: end any left over from an earlier test.
    static void ReleaseTouch() {
        engine::Input::ClearReceiver();
        engine::InputEvent up;
        up.type = engine::InputEvent::Type::PointerUp;
        engine::Input::Deliver(up);
    }
    ~Harness() {
        ReleaseTouch();
        enginetest::ResetEngine();
        engine::EventSystem::Get().Reset();
        engine::EventSystem::Get().SetBackKeyHandler(nullptr);
        engine::Template::ClearCache();
        engine::Resources::ClearOverrides();
        app_.reset();
        engine::Time::Reset();
        engine::Log::SetStderr(true);
    }
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    engine::Application& app() { return *app_; }
    long frame() const { return frame_; }

    void Frame() {
        ++frame_;
        app_->Frame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Runs frames until `seconds` of frame time have passed (at the fixed step).
    void Seconds(double seconds) {
        double end = engine::Time::time() + seconds - 1e-6;
        while (engine::Time::time() < end) Frame();
    }

    // Queues an event for the next frame (or `inFrames` frames later).
    void Queue(engine::InputEvent::Type type, engine::Vector2 p = {}, int inFrames = 1) {
        engine::InputEvent e;
        e.type = type;
        e.position = p;
        backend_->Schedule(frame_ + inFrames, e);
    }
    void QueueEvent(const engine::InputEvent& e, int inFrames = 1) { backend_->Schedule(frame_ + inFrames, e); }
    // Typed text and editing keys, delivered in the next frame.
    void Type(const std::string& text) {
        engine::InputEvent e;
        e.type = engine::InputEvent::Type::Text;
        e.text = text;
        QueueEvent(e);
        Frame();
    }
    void Key(int key) {
        engine::InputEvent e;
        e.type = engine::InputEvent::Type::Key;
        e.key = key;
        QueueEvent(e);
        Frame();
    }
    void QueueFocus(bool focus, int inFrames = 1) {
        engine::InputEvent e;
        e.type = engine::InputEvent::Type::Focus;
        e.flag = focus;
        backend_->Schedule(frame_ + inFrames, e);
    }
    // Down in the next frame, up in the one after; runs both frames.
    void Tap(engine::Vector2 p) {
        Queue(engine::InputEvent::Type::PointerDown, p, 1);
        Queue(engine::InputEvent::Type::PointerUp, p, 2);
        Frames(2);
    }
    // Down at `from`, `steps` moves to `to` (one a frame), up at `to`; runs those frames.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 4) {
        Queue(engine::InputEvent::Type::PointerDown, from, 1);
        for (int i = 1; i <= steps; ++i)
            Queue(engine::InputEvent::Type::PointerMove, engine::Vector2::Lerp(from, to, float(i) / float(steps)),
                  1 + i);
        Queue(engine::InputEvent::Type::PointerUp, to, 2 + steps);
        Frames(2 + steps);
    }
    void Back() {
        Queue(engine::InputEvent::Type::Back);
        Frame();
    }

private:
    std::unique_ptr<engine::Application> app_;
    engine::HeadlessBackend* backend_ = nullptr;
    long frame_ = 0;
};

}  // namespace uitest
