// The game binary as a player starts it from a terminal: information lines (the
// device report among them) go to the log file only, the terminal keeps warnings
// and errors; started without a usable display it stops with one line saying how
// to see the game instead of running an invisible window; the state snapshot
// lists the buttons of the open panels where a script can press them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/platform/FolderLock.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class GameBinaryConsole : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("marlune_console_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // Runs the binary with `env` before it and `args` after it; stderr goes to a file.
    // The window's system libraries (the display drivers, D-Bus) keep allocations at
    // exit that a sanitizer build's leak check cannot tell from ours, so these runs
    // leave the leak check to the headless runs and the in-process tests.
    int Run(const std::string& env, const std::string& args) {
        const std::string cmd = "ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:detect_leaks=0\" " + env + " " + MARLUNE_GAME_BINARY +
                                " --data-dir " + (dir_ / "data").string() + " " + args + " >/dev/null 2>" +
                                (dir_ / "stderr.txt").string();
        return std::system(cmd.c_str());
    }
    fs::path dir_;
};

TEST_F(GameBinaryConsole, InfoLinesGoToTheLogFileAndTheSnapshotListsButtons) {
    // A player past the first deal (whose screen has no operator panel) starts at home
    // and taps the home bar's start button.
    fs::create_directories(dir_ / "data");
    ASSERT_TRUE(engine::PlayerPrefs::Open((dir_ / "data" / "prefs.sqlite").string()));
    engine::PlayerPrefs::SetString("GameEventData", R"({"isNewPlayer":0,"completeDeals":1})");
    engine::PlayerPrefs::SetString("GuideData", R"({"hintPropUse":2,"undoPropUse":2,"unlockFish":2})");
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    engine::PlayerPrefs::Close();
    {
        std::ofstream script(dir_ / "input.txt");
        script << "150 down 540 130\n152 up 540 130\n";
    }
    ASSERT_EQ(Run("", "--headless --frames 400 --input-script " + (dir_ / "input.txt").string() + " --state-json " +
                          (dir_ / "state.json").string()),
              0);
    const std::string err = ReadFile(dir_ / "stderr.txt");
    EXPECT_EQ(err.find("[info]"), std::string::npos) << err;
    EXPECT_NE(ReadFile(dir_ / "data" / "marlune.log").find("[info] CPU"), std::string::npos);

    std::ifstream in(dir_ / "state.json");
    const nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(state.is_discarded());
    ASSERT_EQ(state["panels"].size(), 1u) << state["panels"].dump();
    EXPECT_EQ(state["panels"][0]["type"], "Game");
    int found = 0;
    for (const auto& b : state["panels"][0]["buttons"]) {
        if (b["path"] != "Content/Bottom/OperatorPanel/Pause/Button" &&
            b["path"] != "Content/Bottom/OperatorPanel/Undo/Button")
            continue;
        ++found;
        EXPECT_TRUE(b["interactable"].get<bool>());
        EXPECT_TRUE(b["reachable"].get<bool>());
        const auto& r = b["rect"];
        EXPECT_GE(r[0].get<int>(), 0);
        EXPECT_GE(r[1].get<int>(), 0);
        EXPECT_GT(r[2].get<int>(), 50);
        EXPECT_GT(r[3].get<int>(), 50);
        EXPECT_LE(r[0].get<int>() + r[2].get<int>(), 1080);
    }
    EXPECT_EQ(found, 2) << state["panels"].dump();
}

// Flag values the game cannot take stop it at once with a short line saying what it takes.
TEST_F(GameBinaryConsole, HostileFlagValuesAreRefusedWithAShortLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"--frames 18446744073709551617", "from 0 to 2147483647"},
        {"--frames -5", "from 0 to 2147483647"},
        {"--frames 1e400", "from 0 to 2147483647"},
        {"--dt 1e400", "at most 0.333"},
        {"--input-script /dev/zero", "larger than 64 MiB"},
    };
    for (auto [args, said] : cases) {
        SCOPED_TRACE(args);
        EXPECT_NE(Run("", std::string("--headless ") + args), 0);
        const std::string err = ReadFile(dir_ / "stderr.txt");
        EXPECT_NE(err.find(said), std::string::npos) << err;
        EXPECT_LT(err.size(), 400u) << err;
    }
}

// Another X client destroys the window, or cuts the game's connection to the display: the
// game ends as after a window close, its state saved and its data folder free again.
TEST_F(GameBinaryConsole, AWindowDestroyedOrADisplayLostEndsTheRunCleanly) {
    if (std::system("command -v xvfb-run >/dev/null && command -v xdotool >/dev/null") != 0)
        GTEST_SKIP() << "needs xvfb-run and xdotool";
    const std::pair<const char*, const char*> cases[] = {
        {"windowclose", "X error ("},                              // XDestroyWindow from another client
        {"windowkill", "The connection to the display was lost"},  // XKillClient
    };
    for (auto [action, said] : cases) {
        SCOPED_TRACE(action);
        const fs::path data = dir_ / "data";
        fs::remove_all(data);
        fs::remove(dir_ / "code");
        {
            std::ofstream script(dir_ / "run.sh");
            script << "ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:detect_leaks=0\" timeout 120 env -u SDL_VIDEODRIVER -u "
                      "WAYLAND_DISPLAY "
                   << MARLUNE_GAME_BINARY << " --data-dir " << data.string() << " 2>" << (dir_ / "stderr.txt").string()
                   << " &\n"
                   << "p=$!\n"
                   << "w=$(timeout 60 xdotool search --sync --name 'Marlune Solitaire' | head -n 1)\n"
                   << "sleep 3\n"  // the game at its table, saving
                   << "xdotool " << action << " \"$w\"\n"
                   << "wait $p\n"
                   << "echo $? >" << (dir_ / "code").string() << "\n";
        }
        ASSERT_EQ(std::system(("xvfb-run -a -s '-screen 0 1280x1024x24' sh " + (dir_ / "run.sh").string()).c_str()), 0);
        const std::string err = ReadFile(dir_ / "stderr.txt");
        EXPECT_EQ(ReadFile(dir_ / "code"), "0\n") << err;
        EXPECT_NE(err.find(said), std::string::npos) << err;
        EXPECT_EQ(err.find("Sanitizer"), std::string::npos) << err;
        EXPECT_EQ(err.find("corrupted"), std::string::npos) << err;
        engine::FolderLock lock;
        std::string why;
        EXPECT_EQ(lock.Acquire(data.string(), "marlune.lock", why), engine::FolderLock::Result::Held) << why;
        lock.Release();
        ASSERT_TRUE(engine::PlayerPrefs::Open((data / "prefs.sqlite").string()));
        EXPECT_TRUE(engine::PlayerPrefs::HasKey("UserData"));
        engine::PlayerPrefs::Close();
    }
}

TEST_F(GameBinaryConsole, WithoutAUsableDisplayTheGameStopsWithOneLine) {
    struct Case {
        const char* name;
        std::string env;
    };
    const Case cases[] = {
        {"no display", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER"},
        {"stale display", "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:97"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(Run(c.env, "--frames 30"), 0);
        const std::string err = ReadFile(dir_ / "stderr.txt");
        EXPECT_NE(err.find("No usable display"), std::string::npos) << err;
        EXPECT_NE(err.find("xvfb-run"), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
    // Asked for explicitly, the offscreen driver runs.
    EXPECT_EQ(Run("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen", "--frames 30"), 0)
        << ReadFile(dir_ / "stderr.txt");
}

}  // namespace
