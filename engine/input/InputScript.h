// Input scripts: pointer, back, focus and quit events tied to frame numbers, as
// text, so that a run can be replayed (in either backend: the application loop
// merges a script's events into the backend's) and recorded (InputRecorder
// writes the same format).
//
// Format, one event a line ('#' starts a comment):
//   <frame> down <x> <y>     pointer down at screen point (pixels, origin bottom-left)
//   <frame> move <x> <y>     pointer moves (while down)
//   <frame> up <x> <y>       pointer up
//   <frame> back             the back key
//   <frame> focus <0|1>      application focus lost (0) or gained (1)
//   <frame> quit             the window asks to quit
//   <frame> key <code>       a key goes down (KeyCode: 8 backspace, 13 return, ...)
//   <frame> text <chars>     characters typed (the rest of the line; no '#')
// <frame> is the frame number (1 = the first frame) in which the event is delivered;
// events of one frame are delivered in file order.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

class InputScript {
public:
    // A script's bounds: a longer line or a larger file is refused (a recorded hour of
    // play is a few megabytes).
    static constexpr std::size_t kMaxLineLength = 4096;
    static constexpr std::size_t kMaxFileBytes = 64 * 1024 * 1024;

    // Parses a script (see above); on a bad line returns an error naming it.
    static std::optional<std::string> Parse(const std::string& text, std::multimap<long, InputEvent>& out);
    // The script line of an event, without a line break; empty for the events the
    // format has no word for (low memory, typed text holding '#' or a line break).
    static std::string Line(long frame, const InputEvent& e);

    // Reads a script file and adds its events; false (and a log line naming the
    // file and the bad line) when it cannot, leaving this script as it was.
    bool LoadFile(const std::string& path);
    void Add(long frame, const InputEvent& e) { events_.emplace(frame, e); }
    // Appends the events of `frame` in script order and forgets them.
    void TakeFrame(long frame, std::vector<InputEvent>& out);
    bool empty() const { return events_.empty(); }

private:
    std::multimap<long, InputEvent> events_;
};

}  // namespace engine
