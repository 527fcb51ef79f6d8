// Records the input of a run (a real window's mouse, back key, focus and close)
// as an input script (see InputScript.h), frame by frame, so that the run can be
// replayed with --input-script, headless or in a window.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Math.h"

namespace engine {

class InputRecorder {
public:
    // Starts a script at `path` (replacing what is there); its first lines say
    // the screen size the positions belong to. False and a log line when the file
    // cannot be written.
    bool Open(const std::string& path, Vector2 screenSize);
    // Writes the events of one frame (1 = the first) and flushes them, so a run
    // that ends abruptly keeps what it recorded.
    void Record(long frame, const std::vector<InputEvent>& events);
    void Close();
    bool isOpen() const { return out_.is_open(); }

private:
    std::ofstream out_;
    std::string path_;
};

}  // namespace engine
