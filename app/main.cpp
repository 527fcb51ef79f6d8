// The game binary: parses the flags, picks the backend, opens the saved state,
// puts the scheduler on the first scene and runs the frame loop.
#include "app/Cli.h"
#include "app/GameApp.h"
#include "engine/platform/Native.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// An exception that escapes main ends the program with the runtime's report, as it should.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Memory freed at the top of the heap stays with the process up to 64 MiB. The
    // software rasteriser's buffers of each frame would otherwise go back to the
    // system and return as fresh pages, a page fault each, every frame.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
    engine::Native::SetCommandLine(argc, argv);  // a restart runs the same command line
    GameOptions options;
    if (auto exitCode = ParseCommandLine(argc, argv, options)) return *exitCode;
    return RunGame(options);
}
