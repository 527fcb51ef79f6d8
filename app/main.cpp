// The game binary: parses the flags, picks the backend, opens the saved state,
// puts the scheduler on the first scene and runs the frame loop.
#include "app/Cli.h"
#include "app/GameApp.h"
#include "engine/platform/Native.h"

int main(int argc, char** argv) {
    engine::Native::SetCommandLine(argc, argv);  // a restart runs the same command line
    GameOptions options;
    if (auto exitCode = ParseCommandLine(argc, argv, options)) return *exitCode;
    return RunGame(options);
}
