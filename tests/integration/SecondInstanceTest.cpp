// A second game on a data folder that a running game holds is refused with one clear
// line, and touches nothing in the folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/GameApp.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/Log.h"

namespace {

namespace fs = std::filesystem;

TEST(SecondInstance, IsRefusedWhileAGameHoldsTheDataFolder) {
    const fs::path dir = fs::temp_directory_path() / ("marlune_second_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::FolderLock running;  // the first game's hold on its folder
    std::string error;
    ASSERT_EQ(running.Acquire(dir.string(), "marlune.lock", error), engine::FolderLock::Result::Held);

    GameOptions options;
    options.headless = true;
    options.frames = 5;
    options.dataDir = dir.string();
    engine::Log::SetStderr(false);
    engine::LogCapture log;
    EXPECT_NE(RunGame(options), 0);
    engine::Log::SetStderr(true);
    EXPECT_TRUE(log.Contains("already running with the data folder " + dir.string())) << log.Text();
    EXPECT_FALSE(fs::exists(dir / "prefs.sqlite"));
    fs::remove_all(dir);
}

}  // namespace
