// The window replays an input script as the headless game does, and a window run
// recorded with --record-input replays headless to the same table, score and deal time.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

nlohmann::json RunGameBinary(const std::string& flags, const fs::path& dir, const std::string& name) {
    const fs::path state = dir / (name + ".json");
    // The window's system libraries keep allocations at exit that a sanitizer build's
    // leak check cannot tell from ours; the headless runs and in-process tests check ours.
    const std::string cmd = "ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:detect_leaks=0\" " + std::string(MARLUNE_GAME_BINARY) +
                            " " + flags + " --data-dir " + (dir / ("data-" + name)).string() + " --state-json " +
                            state.string() + " 2>" + (dir / (name + ".log")).string();
    if (std::system(cmd.c_str()) != 0) return nullptr;
    std::ifstream in(state);
    return nlohmann::json::parse(in, nullptr, false);
}

TEST(WindowReplay, AWindowRunReplaysAScriptAndItsRecordingReplaysHeadlessAlike) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const fs::path dir = fs::temp_directory_path() / ("marlune-window-replay-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path script = fs::path(MARLUNE_REPLAY_DIR) / "stock-tap.script";
    const fs::path recording = dir / "recording.txt";

    const nlohmann::json window = RunGameBinary(
        "--frames 400 --input-script " + script.string() + " --record-input " + recording.string(), dir, "window");
    ASSERT_TRUE(window.is_object()) << "the window run failed; see " << (dir / "window.log");
    // The script's tap reached the stock in the window.
    EXPECT_EQ(window["deal"]["moves"], 1);
    EXPECT_EQ(window["table"][5]["cards"].size(), 1u);
    EXPECT_GT(window["deal"]["time"].get<int>(), 0) << "the deal clock runs from the tap";

    const nlohmann::json headless =
        RunGameBinary("--headless --frames 400 --input-script " + recording.string(), dir, "headless");
    ASSERT_TRUE(headless.is_object()) << "the recording did not replay; see " << (dir / "headless.log");
    EXPECT_EQ(headless["deal"], window["deal"]);
    EXPECT_EQ(headless["table"], window["table"]);
    EXPECT_EQ(headless["activePanels"], window["activePanels"]);
    if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
