#include "engine/input/InputScript.h"

#include <fstream>
#include <limits>
#include <sstream>

#include "engine/platform/Log.h"

namespace engine {

std::optional<std::string> InputScript::Parse(const std::string& text, std::multimap<long, InputEvent>& out) {
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        long frame = 0;
        std::string verb;
        if (!(words >> frame)) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            return "line " + std::to_string(lineNo) + ": expected a frame number";
        }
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
            e.flag = on != 0;
        } else if (verb == "quit") {
            e.type = InputEvent::Type::Quit;
        } else {
            return "line " + std::to_string(lineNo) + ": unknown event '" + verb + "'";
        }
        std::string extra;
        if (words >> extra) return "line " + std::to_string(lineNo) + ": unexpected '" + extra + "'";
        out.emplace(frame, e);
    }
    return std::nullopt;
}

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
        case InputEvent::Type::LowMemory:
        case InputEvent::Type::Key:
        case InputEvent::Type::KeyUp: return {};
    }
    return line.str();
}

bool InputScript::LoadFile(const std::string& path) {
    std::ifstream f(path);
    if (!f) {
        Log::Error("Input script not found: ", path);
        return false;
    }
    std::stringstream buf;
    buf << f.rdbuf();
    std::multimap<long, InputEvent> parsed;
    if (auto err = Parse(buf.str(), parsed)) {
        Log::Error("Input script ", path, ": ", *err);
        return false;
    }
    events_.merge(parsed);
    return true;
}

void InputScript::TakeFrame(long frame, std::vector<InputEvent>& out) {
    auto [begin, end] = events_.equal_range(frame);
    for (auto it = begin; it != end; ++it) out.push_back(it->second);
    events_.erase(begin, end);
}

}  // namespace engine
