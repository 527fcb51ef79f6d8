// Running the game with a set of options: shared by the binary and by the
// integration tests, which run whole games headless in-process.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

struct GameOptions {
    bool headless = false;
    long frames = -1;
    float dt = 1.0f / 60;
    std::string dataDir;
    std::string stateJson;
    std::string inputScript;
    std::string size;
    std::string screenshot;
    std::string frameTimes;
};

// Runs a game to its end (quit or the frame count); returns the process exit code.
int RunGame(const GameOptions& options);

// The observable state of the running game (the --state-json snapshot).
nlohmann::json GameStateSnapshot(long frames);
