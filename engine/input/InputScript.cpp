/*
 * Turns script text into events keyed by frame number, and events back into script lines. LoadFile
 * parses a file and merges the result into events_; TakeFrame then hands out one frame's events
 * and removes them. Parse and Line are two sides of one format, so a new event word has to be
 * added to both.
 */
#include "engine/input/InputScript.h"

#include <limits>
#include <sstream>

#include "engine/platform/FileText.h"
#include "engine/platform/Log.h"

namespace engine {

// Works line by line and stops at the first bad one. Events of the lines before it stay in `out`,
// so a caller that wants all or nothing passes a scratch map.
std::optional<std::string> InputScript::Parse(const std::string& text, std::multimap<long, InputEvent>& out) {
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // Measured before the comment is cut off, so a long comment counts too.
        if (line.size() > kMaxLineLength)
            return "line " + std::to_string(lineNo) + ": longer than " + std::to_string(kMaxLineLength) + " characters";
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        long frame = 0;
        std::string verb;
        if (!(words >> frame)) {
            // Blank lines, pure comments and a lone carriage return from CRLF line ends are
            // skipped, yet lineNo has counted them, so errors name the right line.
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            return "line " + std::to_string(lineNo) + ": expected a frame number";
        }
        // Frames count from 1, so "0 back" is refused here, as is a number with nothing after it.
        if (frame < 1 || !(words >> verb)) return "line " + std::to_string(lineNo) + ": expected '<frame> <event>'";
        InputEvent e;
        if (verb == "down" || verb == "move" || verb == "up") {
            e.type = verb == "down"   ? InputEvent::Type::PointerDown
                     : verb == "move" ? InputEvent::Type::PointerMove
                                      : InputEvent::Type::PointerUp;
            if (!(words >> e.position.x >> e.position.y))
                return "line " + std::to_string(lineNo) + ": " + verb + " needs x and y";
        } else if (verb == "back") {
            e.type = InputEvent::Type::Back;
        } else if (verb == "focus") {
            int on = 0;
            if (!(words >> on)) return "line " + std::to_string(lineNo) + ": focus needs 0 or 1";
            e.type = InputEvent::Type::Focus;
            // Any nonzero number means focus gained; Line writes it back as 1.
            e.flag = on != 0;
        } else if (verb == "quit") {
            e.type = InputEvent::Type::Quit;
        } else if (verb == "key") {
            if (!(words >> e.key)) return "line " + std::to_string(lineNo) + ": key needs a key code";
            e.type = InputEvent::Type::Key;
        } else if (verb == "keyup") {
            e.type = InputEvent::Type::KeyUp;
            if (!(words >> e.key)) return "line " + std::to_string(lineNo) + ": keyup needs a key code";
        } else if (verb == "text") {
            // The rest of the line after one blank, as typed.
            e.type = InputEvent::Type::Text;
            std::getline(words, e.text);
            if (!e.text.empty() && e.text[0] == ' ') e.text.erase(0, 1);
            if (e.text.empty()) return "line " + std::to_string(lineNo) + ": text needs characters";
            out.emplace(frame, e);
            continue;
        } else {
            return "line " + std::to_string(lineNo) + ": unknown event '" + verb + "'";
        }
        std::string extra;
        // Leftover words are an error: "12 back now" reports 'now' rather than ignoring it.
        if (words >> extra) return "line " + std::to_string(lineNo) + ": unexpected '" + extra + "'";
        // A multimap puts a new entry behind those with an equal key, which keeps one frame's
        // events in file order.
        out.emplace(frame, e);
    }
    return std::nullopt;
}

// A pointer down at (100, 200.5) in frame 12 becomes "12 down 100 200.5", which Parse reads back
// to the same event.
std::string InputScript::Line(long frame, const InputEvent& e) {
    std::ostringstream line;
    // Enough digits that a recorded position reads back as the same float.
    line.precision(std::numeric_limits<float>::max_digits10);
    line << frame << ' ';
    switch (e.type) {
        case InputEvent::Type::PointerDown: line << "down " << e.position.x << ' ' << e.position.y; break;
        case InputEvent::Type::PointerMove: line << "move " << e.position.x << ' ' << e.position.y; break;
        case InputEvent::Type::PointerUp: line << "up " << e.position.x << ' ' << e.position.y; break;
        case InputEvent::Type::Back: line << "back"; break;
        case InputEvent::Type::Focus: line << "focus " << (e.flag ? 1 : 0); break;
        case InputEvent::Type::Quit: line << "quit"; break;
        case InputEvent::Type::Key: line << "key " << e.key; break;
        case InputEvent::Type::KeyUp: line << "keyup " << e.key; break;
        case InputEvent::Type::Text:
            // A typed '#' or line break cannot be written in a script line.
            if (e.text.find_first_of("#\r\n") != std::string::npos) return {};
            line << "text " << e.text;
            break;
        case InputEvent::Type::LowMemory: return {};
    }
    return line.str();
}

bool InputScript::LoadFile(const std::string& path) {
    std::string error;
    const auto text = FileText::Read(path, kMaxFileBytes, error);
    if (!text) {
        Log::Error("Input script ", path, ": ", error);
        return false;
    }
    // Parsed into a map of its own, so that a bad line halfway through leaves events_ untouched.
    std::multimap<long, InputEvent> parsed;
    if (auto err = Parse(*text, parsed)) {
        Log::Error("Input script ", path, ": ", *err);
        return false;
    }
    // Moves the entries over; a frame that both maps use keeps the events of both.
    events_.merge(parsed);
    return true;
}

void InputScript::TakeFrame(long frame, std::vector<InputEvent>& out) {
    // Matches this exact frame only: events of a frame that is never asked for stay in events_,
    // and empty() stays false.
    auto [begin, end] = events_.equal_range(frame);
    for (auto it = begin; it != end; ++it) out.push_back(it->second);
    events_.erase(begin, end);
}

}  // namespace engine
