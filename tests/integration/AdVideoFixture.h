// A game whose ads take the phone path against the simulated networks, with the
// server watchdog answered "clear" by a loopback host: rewarded videos are offered
// and play their placeholder. Each suite gets its own data folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/LoopbackHost.h"

namespace gametest {

class AdVideoGame : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string suite = ::testing::UnitTest::GetInstance()->current_test_suite()->name();
        dir_ = std::filesystem::temp_directory_path() / ("marlune_" + suite + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        ASSERT_TRUE(host_.Start());
        host_.Set("/watch/cat.php", {200, R"({"is_hit": 0, "is_teu": 0})"});
        std::ofstream(dir_ / "SdkSettings.json") << nlohmann::json{
            {"adPlatform", "android"},
            {"serverHost", host_.Url("")},
            {"assetHost", host_.Url("")}}.dump();
        std::ofstream(dir_ / "remote_ad_settings.json") << R"({"answer": "success", "values": {
            "ad_provider": "admob=1", "ad_opts": "banner_on=0;full_on=1;rewardedvideo_on=1",
            "full_opts_extra": "times=3;video_cap=100", "video_opts": "admob_v=10", "full_opts": "admob_f=10",
            "admob_ids": "admob_f=a/f;admob_v=a/v"}})";
    }
    void TearDown() override {
        host_.Stop();
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
    nettest::LoopbackHost host_;
};

}  // namespace gametest
