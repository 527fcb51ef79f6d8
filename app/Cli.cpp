/*
 * Binds each command-line flag to a field of the caller's GameOptions and lets CLI11 fill them in
 * during one parse. The value checks are shared with GameApp, whose RunGame tests size, frame
 * count and step again before it starts anything. An absent flag leaves its field at the value the
 * caller passed in.
 */
#include "app/Cli.h"

#include <CLI/CLI.hpp>

#include <string>

#include "app/GameApp.h"

std::optional<int> ParseCommandLine(int argc, char** argv, GameOptions& options) {
    CLI::App cli{"Marlune Solitaire: Klondike solitaire with an aquarium."};
    cli.add_flag("--headless", options.headless, "run without a window (fixed frame step, scripted input)");
    // A validator returns an empty string to accept and a message to refuse. "12x" is refused
    // because CheckFrameCount must consume the whole text.
    cli.add_option("--frames", options.frames, "run N frames (0 to 2147483647), then exit")
        ->check(CLI::Validator([](std::string& text) { return CheckFrameCount(text); }, "N", "frame count"));
    // The limit tested is engine::Time::kMaxDeltaTime; the 0.333 in the help is typed by hand and
    // must follow it.
    cli.add_option("--dt", options.dt, "headless frame step in seconds, above 0 and at most 0.333 (default 1/60)")
        ->check(CLI::Validator([](std::string& text) { return CheckFrameStep(text); }, "SECONDS", "frame step"));
    cli.add_option("--data-dir", options.dataDir,
                   "folder of the saved state (default $XDG_DATA_HOME/marlune-solitaire)");
    cli.add_option("--state-json", options.stateJson, "at exit, write a JSON snapshot of the observable state to FILE");
    cli.add_option("--input-script", options.inputScript,
                   "replay pointer events from FILE, one a line:\n"
                   "  <frame> down <x> <y> | <frame> move <x> <y> | <frame> up <x> <y>\n"
                   "  <frame> back | <frame> focus <0|1> | <frame> quit\n"
                   "  (screen pixels, origin bottom-left; frame 1 is the first; '#' starts a comment)")
        ->check(CLI::ExistingFile);
    cli.add_option("--size", options.size, "screen size WxH (default 1080x1920 headless)")
        ->check(CLI::Validator(
            [](std::string& text) {
                // These sides only serve the check and are dropped; RunGame parses the text again.
                // "1080x1920" passes, "0x50" does not.
                int w = 0, h = 0;
                return ParseSize(text, w, h) ? std::string()
                                             : "--size must be WxH with each side from 1 to 16384, got: " + text;
            },
            "WxH", "screen size"));
    cli.add_option("--screenshot", options.screenshot, "write a PNG of the last frame to FILE (window backend)");
    cli.add_option("--record-input", options.recordInput, "write this run's input to FILE as an input script");
    cli.add_option("--frame-times", options.frameTimes,
                   "write one line a frame to FILE: <frame> <monotonic seconds> <game seconds>\n"
                   "  <table takes moves 0|1> <pointer held 0|1> <calm rate 0|1> (for measuring frame pacing)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help lands here too, since CLI11 reports it by throwing a ParseError; exit prints the
        // help or the message.
        return cli.exit(e);
    }
    return std::nullopt;
}
