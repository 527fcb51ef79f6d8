// A headless loop for the SDK's services: a fresh data folder, an in-memory preferences
// store, the loopback host, and short network time-outs, so that a fault costs a fraction
// of a second. Pump runs frames until a condition holds, letting the network worker
// finish between frames; it is bounded in rounds, so a request that never ends fails the
// test instead of hanging it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/app/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/net/Http.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/CalendarClock.h"
#include "engine/time/Time.h"
#include "services/SdkSettings.h"
#include "tests/engine/EngineReset.h"
#include "tests/support/LoopbackHost.h"

namespace sdktest {

namespace fs = std::filesystem;

class SdkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderr(false);
        engine::Time::Reset();
        dir_ = fs::temp_directory_path() / ("sdk-test-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        engine::Paths::SetDataFolder(dir_.string());
        app_ = std::make_unique<engine::Application>(std::make_unique<engine::HeadlessBackend>());
        app_->Init(engine::AppConfig{});
        ASSERT_TRUE(host_.Start());
        QuorlySDK::SdkSettings::Instance().Apply(
            {{"http",
              {{"connectTimeoutMs", 500}, {"readTimeoutMs", 250}, {"totalTimeoutMs", 500}, {"maxBodyBytes", 4096}}},
             {"serverHost", host_.Url("")},
             {"assetHost", host_.Url("")}});
    }
    void TearDown() override {
        host_.Stop();
        engine::Http::WaitIdle();  // no answer of this test reaches the next one
        enginetest::ResetEngine();
        engine::PlayerPrefs::DeleteAll();
        app_.reset();
        engine::Paths::SetDataFolder("");
        engine::Time::Reset();
        engine::CalendarClock::UseSystem();
        engine::Log::SetStderr(true);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) app_->Frame();
    }
    // Frames until `done` holds; between frames the network worker finishes what it holds.
    bool Pump(const std::function<bool()>& done, int rounds = 40) {
        for (int i = 0; i < rounds; ++i) {
            Frames(1);
            if (done()) return true;
            engine::Http::WaitIdle();
        }
        return done();
    }

    fs::path dir_;
    nettest::LoopbackHost host_;
    std::unique_ptr<engine::Application> app_;
};

}  // namespace sdktest
