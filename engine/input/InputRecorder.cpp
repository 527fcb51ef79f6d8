/*
 * Writes each frame's events as script lines built by InputScript::Line. Whether a recording runs
 * is simply whether out_ is open: Record and Close do nothing otherwise.
 */
#include "engine/input/InputRecorder.h"

#include <cmath>

#include "engine/input/InputScript.h"
#include "engine/platform/Log.h"

namespace engine {

bool InputRecorder::Open(const std::string& path, Vector2 screenSize) {
    // Ends a running recording first, while path_ still holds its name for the closing log line.
    Close();
    out_.open(path, std::ios::out | std::ios::trunc);
    if (!out_) {
        Log::Error("Input recording cannot be written to ", path);
        out_.close();
        return false;
    }
    path_ = path;
    out_ << "# Input recorded frame by frame on a " << std::lround(screenSize.x) << 'x' << std::lround(screenSize.y)
         << " screen (pixels, origin bottom-left).\n"
         << "# Replay with --input-script " << path << " --size " << std::lround(screenSize.x) << 'x'
         << std::lround(screenSize.y) << ".\n";
    out_.flush();
    return true;
}

void InputRecorder::Record(long frame, const std::vector<InputEvent>& events) {
    if (!out_.is_open()) return;
    bool wrote = false;
    for (const InputEvent& e : events) {
        std::string line = InputScript::Line(frame, e);
        // Events without a script form are left out, and a frame of only such events skips the
        // flush.
        if (line.empty()) continue;
        out_ << line << '\n';
        wrote = true;
    }
    if (!wrote) return;
    out_.flush();
    if (!out_) {
        Log::Error("Input recording ", path_, " could not be written; recording stops");
        // Closing turns later Record calls into no-ops, so the error is logged once and not on
        // each frame.
        out_.close();
    }
}

void InputRecorder::Close() {
    if (!out_.is_open()) return;
    out_.close();
    Log::Info("Input recorded to ", path_);
}

}  // namespace engine
