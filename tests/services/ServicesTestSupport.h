// Shared set-up of the SDK service tests: a fresh data folder per test, an empty
// in-memory preferences store, a fixed calendar clock, fresh single instances, and
// frames stepped through the frame clock so main-thread completions run.
#pragma once

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "../engine/EngineReset.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routine/Scheduler.h"
#include "engine/time/CalendarClock.h"
#include "engine/time/Time.h"
#include "services/EventLog.h"

namespace services_test {

class ServicesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderr(false);
        enginetest::ResetEngine();
        engine::Time::Reset();
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::DeleteAll();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("marlune-services-" + std::to_string(::getpid()) + "-" + info->name());
        std::filesystem::remove_all(dir_);
        engine::Paths::SetDataFolder(dir_.string());
        using namespace std::chrono;
        engine::CalendarClock::SetFixed(sys_days{year{2026} / 12 / 18} + hours{10}, 0);
        EventLog::enabled = true;
    }
    void TearDown() override {
        enginetest::ResetEngine();
        EventLog::enabled = false;
        engine::PlayerPrefs::DeleteAll();
        engine::Paths::SetDataFolder("");
        engine::CalendarClock::UseSystem();
        engine::Time::Reset();
        std::filesystem::remove_all(dir_);
        engine::Log::SetStderr(true);
    }

    // Steps `frames` frames of `dt` seconds, running the main-thread completions of each.
    static void Frames(int frames, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) {
            engine::Time::BeginFrame(dt);
            engine::Scheduler::ResumeUpdate();
        }
    }
    // Steps frames until `done` holds, at most `maxFrames`; whether it held.
    static bool FramesUntil(const std::function<bool()>& done, int maxFrames = 600, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frames(1, dt);
        }
        return done();
    }
    void WriteDataFile(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(dir_);
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }

    std::filesystem::path dir_;
};

}  // namespace services_test
