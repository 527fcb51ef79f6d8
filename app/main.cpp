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
    // Memory freed at the top of the heap stays with the process up to 64 MiB, and
    // blocks up to 32 MiB (render targets, sheets) come from the heap instead of a
    // mapping of their own. The software rasteriser's buffers of each frame, and a
    // target made anew, would otherwise go back to the system and return as fresh
    // pages, a page fault each. (Setting one threshold stops glibc from moving the
    // other by itself, so both are set.)
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
    engine::Native::SetCommandLine(argc, argv);  // a restart runs the same command line
    GameOptions options;
    if (auto exitCode = ParseCommandLine(argc, argv, options)) return *exitCode;
    return RunGame(options);
}
