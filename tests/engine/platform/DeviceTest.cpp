/*
 * Checks that device facts are read from the system and can be replaced, that the generated
 * identifier survives in a file, and how the data folder is chosen. Device and Paths keep
 * process-wide state, so the fixture points the data folder at a temporary directory of its own
 * and calls Device::Reset before and after each test.
 */
#include "engine/platform/Device.h"
#include "engine/platform/Paths.h"

#include "engine/platform/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using engine::Device;
using engine::Paths;

namespace {

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderr(false);
        dir_ = fs::temp_directory_path() / ("device-test-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        Paths::SetDataFolder((dir_ / "data").string());
        Device::Reset();
    }
    void TearDown() override {
        Paths::SetDataFolder("");
        Device::Reset();
        fs::remove_all(dir_);
        engine::Log::SetStderr(true);
    }
    fs::path dir_;
};

TEST_F(DeviceTest, ReadsTheSystemAndCanBeSet) {
    EXPECT_GE(Device::processorCount(), 1);
    EXPECT_GT(Device::systemMemorySize(), 0);
    EXPECT_FALSE(Device::operatingSystem().empty());
    EXPECT_EQ(Device::graphicsMemorySize(), 2048);

    // Starting from the current info keeps the real values of the fields not set below.
    engine::DeviceInfo phone = Device::Info();
    phone.graphicsDeviceVendorID = 0x5143;
    phone.screenWidth = 720;
    phone.screenHeight = 1600;
    phone.safeArea = {0, 40, 720, 1520};
    Device::SetInfo(phone);
    EXPECT_EQ(Device::graphicsDeviceVendorID(), 0x5143);
    EXPECT_EQ(Device::screenWidth(), 720);
    EXPECT_EQ(Device::safeArea(), (engine::DeviceRect{0, 40, 720, 1520}));
    Device::Reset();
    EXPECT_EQ(Device::graphicsDeviceVendorID(), 0);
}

TEST_F(DeviceTest, UniqueIdentifierIsMadeOnceAndKept) {
    std::string id = Device::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_TRUE(fs::exists(dir_ / "data" / "device-id"));
    // Reset drops the state held in memory, so the next call has to find the same id in the file.
    Device::Reset();
    EXPECT_EQ(Device::deviceUniqueIdentifier(), id);

    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the next read. Its seven characters are no valid id, so a new one of 32 is made.
    std::ofstream(dir_ / "data" / "device-id") << "garbage";
    Device::Reset();
    std::string replaced = Device::deviceUniqueIdentifier();
    EXPECT_EQ(replaced.size(), 32u);
    EXPECT_NE(replaced, id);
}

TEST_F(DeviceTest, DataFolderFollowsTheOverrideAndXdg) {
    EXPECT_EQ(Paths::DataFolder(), (dir_ / "data").string());
    EXPECT_TRUE(fs::is_directory(dir_ / "data"));

    Paths::SetDataFolder("");
    const char* saved = std::getenv("XDG_DATA_HOME");
    // The text is copied because setenv may invalidate the pointer from getenv; afterwards saved
    // only tells whether the variable was set at all.
    std::string savedText = saved ? saved : "";
    ::setenv("XDG_DATA_HOME", (dir_ / "xdg").c_str(), 1);
    // The application names its folder; until it does, the engine's placeholder serves.
    EXPECT_EQ(Paths::DataFolder(), (dir_ / "xdg" / "engine-app").string());
    Paths::SetApplication("some-game", "org.example.somegame", "2.3.4");
    EXPECT_EQ(Paths::DataFolder(), (dir_ / "xdg" / "some-game").string());
    EXPECT_TRUE(fs::is_directory(dir_ / "xdg" / "some-game"));
    if (saved) ::setenv("XDG_DATA_HOME", savedText.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");

    EXPECT_EQ(Paths::AppVersion(), "2.3.4");
    EXPECT_EQ(Paths::AppId(), "org.example.somegame");
    Paths::SetApplication("", "", "");
    EXPECT_EQ(Paths::AppId(), "engine.app");
}

}  // namespace
