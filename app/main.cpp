// The game binary: parses the flags, picks the backend, opens the saved state,
// puts the scheduler on the first scene and runs the frame loop.
#include "app/Cli.h"
#include "app/GameApp.h"
#include "engine/platform/Native.h"

// An exception that escapes main ends the program with the runtime's report, as it should.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    engine::Native::SetCommandLine(argc, argv);  // a restart runs the same command line
    GameOptions options;
    if (auto exitCode = ParseCommandLine(argc, argv, options)) return *exitCode;
    return RunGame(options);
}
