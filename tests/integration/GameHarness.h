// The whole game run headless in-process, frame by frame, with touches delivered
// at screen points through the backend's scripted input (so they reach the cards
// and buttons through the event system, as a player's would). Buttons are found
// where the state snapshot reports them. The calendar clock follows the frame
// clock (one second per 60 frames), so idle timers run without waiting. A run can
// stop as a normal quit or as a kill, keeping only what the preferences file had
// committed.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameApp.h"
#include "engine/app/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/render/RenderModel.h"
#include "effects/HelperTips.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Scheduler.h"
#include "engine/time/CalendarClock.h"
#include "engine/singleton/Singleton.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "framework/GameController.h"
#include "framework/ScheduleManager.h"
#include "framework/ui/UIManager.h"
#include "home/HowToPlayUI.h"
#include "app/FirstScene.h"
#include "solitaire/control/GamePlayControl.h"
#include "tests/engine/EngineReset.h"

namespace gametest {

namespace fs = std::filesystem;

class GameHarness {
public:
    explicit GameHarness(fs::path dir) : dir_(std::move(dir)) {
        engine::CalendarClock::SetFixed(std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'000)), 0);
    }
    ~GameHarness() {
        Stop(false);
        engine::CalendarClock::UseSystem();
    }

    void Start() {
        engine::Log::SetStderr(getenv("GAME_LOG") != nullptr);
        engine::Time::Reset();
        engine::Paths::SetDataFolder(dir_.string());
        ASSERT_TRUE(engine::PlayerPrefs::Open((dir_ / "prefs.sqlite").string()));
        auto backend = std::make_unique<engine::HeadlessBackend>();
        backend_ = backend.get();
        app_ = std::make_unique<engine::Application>(std::move(backend));
        engine::AppConfig config;
        config.backend.width = 1600;
        config.backend.height = 1920;
        config.backend.fixedFrameSeconds = 1.0f / static_cast<float>(framesPerSecond_);
        ASSERT_TRUE(app_->Init(config));
        frame_ = 0;
        BuildFirstScene();
        engine::GameObject::Create("ScheduleManager")->AddComponent<ScheduleManager>();
    }

    // Ends the run: a normal quit saves everything; a kill keeps only the committed file.
    void Stop(bool kill) {
        if (!app_) return;
        if (kill) {
            engine::PlayerPrefs::WaitForWriter();  // the writer has done what it was handed
            const fs::path keep = dir_ / "killed";
            fs::remove_all(keep);
            fs::create_directories(keep);
            for (const char* f : {"prefs.sqlite", "prefs.sqlite-wal"})
                if (fs::exists(dir_ / f)) fs::copy_file(dir_ / f, keep / f);
            Teardown();
            engine::PlayerPrefs::Open((keep / "prefs.sqlite").string());  // closes the live file first
            engine::PlayerPrefs::Close();
            for (const char* f : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm"}) fs::remove(dir_ / f);
            for (const char* f : {"prefs.sqlite", "prefs.sqlite-wal"})
                if (fs::exists(keep / f)) fs::copy_file(keep / f, dir_ / f);
        } else {
            app_->Shutdown();
            Teardown();
            engine::PlayerPrefs::Close();
        }
    }

    // Frames of 1/fps s from the next Start on (60 unless told; long runs take bigger steps).
    void SetFramesPerSecond(int fps) { framesPerSecond_ = std::max(1, fps); }
    int FramesPerSecond() const { return framesPerSecond_; }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            ++frame_;
            if (frame_ % framesPerSecond_ == 0) engine::CalendarClock::Advance(std::chrono::seconds(1));
            app_->Frame();
            if (closeRules_ && !closingRules_) CloseFirstDealRules();
        }
    }
    // The rules window that the first deal opens by itself is closed with its close
    // button as soon as it can be pressed, as a player who knows the game does (on
    // unless a test turns it off to look at the window).
    void SetClosesFirstDealRules(bool on) { closeRules_ = on; }
    static bool FirstDealRulesOpen() {
        if (!UIManager::HasInstance()) return false;
        auto* rules = dynamic_cast<HowToPlayUI*>(UIManager::Instance().GetUI(UIPanelType::HowToPlay, false));
        return rules && rules->type == 0 && GameController::Instance().IsGaming &&
               rules->gameObject()->activeInHierarchy();
    }
    // Runs frames until the condition holds (at most `limit`); false when it never did.
    bool Until(const std::function<bool()>& done, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    void Tap(engine::Vector2 p) {
        Schedule(frame_ + 1, engine::InputEvent::Type::PointerDown, p);
        Schedule(frame_ + 2, engine::InputEvent::Type::PointerUp, p);
        Frames(2);
    }
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        Schedule(frame_ + 1, engine::InputEvent::Type::PointerDown, from);
        // As a finger does: a small first step starts the drag, then the card follows.
        const float len = std::max(1.0f, engine::Vector2::Distance(from, to));
        Schedule(frame_ + 2, engine::InputEvent::Type::PointerMove,
                 {from.x + (to.x - from.x) * 12 / len, from.y + (to.y - from.y) * 12 / len});
        frame_ += 1;
        const int steps = 6;
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / steps;
            Schedule(frame_ + 1 + i, engine::InputEvent::Type::PointerMove,
                     {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
        Schedule(frame_ + steps + 2, engine::InputEvent::Type::PointerUp, to);
        frame_ -= 1;
        Frames(steps + 3);
    }

    // The system's back key (Esc on a desktop).
    void Back() {
        engine::InputEvent e;
        e.type = engine::InputEvent::Type::Back;
        backend_->Schedule(frame_ + 1, e);
        Frames(1);
    }

    // The button at `path` on the active panel `panel`, as the snapshot lists it; null when not listed.
    nlohmann::json Button(const std::string& panel, const std::string& path) const {
        const nlohmann::json state = State();
        for (const auto& p : state["panels"])
            if (p["type"] == panel)
                for (const auto& b : p["buttons"])
                    if (b["path"] == path) return b;
        return nullptr;
    }
    // Taps that button where the snapshot shows it; false when it is not there to tap.
    bool Press(const std::string& panel, const std::string& path) {
        const nlohmann::json b = Button(panel, path);
        if (b.is_null() || !b["interactable"].get<bool>() || !b["reachable"].get<bool>()) return false;
        Tap(Centre(b["rect"]));
        return true;
    }
    static engine::Vector2 Centre(const nlohmann::json& rect) {
        return {rect[0].get<float>() + rect[2].get<float>() / 2, rect[1].get<float>() + rect[3].get<float>() / 2};
    }
    bool PanelActive(const std::string& panel) const {
        const auto panels = State()["activePanels"];
        return std::find(panels.begin(), panels.end(), panel) != panels.end();
    }

    nlohmann::json State() const { return GameStateSnapshot(frame_); }
    SolitaireMarlune::GamePlayControl& Ctrl() const { return SolitaireMarlune::GamePlayControl::Instance(); }
    // A deal is on the table and takes input (the touch mask of the screen's show is down).
    bool Playing() const {
        return SolitaireMarlune::GamePlayControl::HasInstance() && Ctrl().InPlay() && Ctrl().cardIsMovingCount == 0 &&
               !Helper::IsTouchMaskShown() && !FirstDealRulesOpen();
    }

private:
    // Presses the close button once per opening (a second press would restart the close).
    void CloseFirstDealRules() {
        if (!FirstDealRulesOpen()) {
            rulesClosePressed_ = false;
            return;
        }
        if (rulesClosePressed_) return;
        closingRules_ = true;
        rulesClosePressed_ = Press("HowToPlay", "Content/btnClose");  // not reachable while it opens: next frame
        closingRules_ = false;
    }
    void Schedule(long frame, engine::InputEvent::Type type, engine::Vector2 p) {
        engine::InputEvent e;
        e.type = type;
        e.position = p;
        backend_->Schedule(frame, e);
    }
    void Teardown() {
        enginetest::ResetEngine();
        engine::EventSystem::Get().Reset();
        app_.reset();
        backend_ = nullptr;
        engine::Time::Reset();
        engine::Log::SetStderr(true);
    }

    fs::path dir_;
    std::unique_ptr<engine::Application> app_;
    engine::HeadlessBackend* backend_ = nullptr;
    long frame_ = 0;
    int framesPerSecond_ = 60;
    bool closeRules_ = true, closingRules_ = false, rulesClosePressed_ = false;
};

// The frame's draw list, as the renderer would receive it.
inline engine::RenderList Drawn() {
    engine::RenderList list;
    engine::RenderModel::Build(list);
    return list;
}

// True when the frame's interface draw list holds a text drawn with exactly `text`.
inline bool DrawsText(const std::string& text) {
    for (const auto& c : Drawn().ui)
        if (c.type == engine::DrawCommand::Type::Text && c.text == text) return true;
    return false;
}

}  // namespace gametest
