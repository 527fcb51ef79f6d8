// The game's command line: the flags, their help texts and their checks. The command-line
// library is header-only and slow to compile, so it is used in Cli.cpp alone and nowhere
// else includes it.
#pragma once

#include <optional>

struct GameOptions;

// Reads the flags into `options`. Nothing when the game should run; otherwise the exit
// code to end with (0 after --help, non-zero for a flag that is refused, after its message).
std::optional<int> ParseCommandLine(int argc, char** argv, GameOptions& options);
