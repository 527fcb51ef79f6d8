// Running the game with a set of options: shared by the binary and by the
// integration tests, which run whole games headless in-process.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

struct GameOptions {
    bool headless = false;
    long frames = -1;
    float dt = 1.0f / 60;
    std::string dataDir;
    std::string stateJson;
    std::string inputScript;
    std::string recordInput;
    std::string size;
    std::string screenshot;
    std::string frameTimes;
};

// "WxH", each side a whole number from 1 to 16384 and nothing else; the empty text
// leaves `w` and `h` as they are.
bool ParseSize(const std::string& text, int& w, int& h);
// The longest run --frames asks for (over a year of frames at 60 a second).
constexpr long kMaxFrames = 2147483647;
// Checks a --frames value: a whole number from 0 to kMaxFrames, digits only. The empty
// text when it is fine, otherwise the message saying why not.
std::string CheckFrameCount(const std::string& text);
// Checks a --dt value: a number above 0 and no longer than the engine's longest frame.
// The empty text when it is fine, otherwise the message saying why not.
std::string CheckFrameStep(const std::string& text);

// Runs a game to its end (quit or the frame count); returns the process exit code.
int RunGame(const GameOptions& options);

// The observable state of the running game (the --state-json snapshot).
nlohmann::json GameStateSnapshot(long frames);
