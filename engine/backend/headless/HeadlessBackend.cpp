#include "engine/backend/headless/HeadlessBackend.h"

#include <fstream>
#include <sstream>

#include "engine/platform/Log.h"

namespace engine {

bool HeadlessBackend::Init(const BackendConfig& config) {
    width_ = config.width;
    height_ = config.height;
    step_ = config.fixedFrameSeconds > 0 ? config.fixedFrameSeconds : 1.0f / 60;
    return true;
}

float HeadlessBackend::BeginFrame() {
    ++frame_;
    return step_;
}

void HeadlessBackend::PollEvents(std::vector<InputEvent>& out) {
    auto [begin, end] = script_.equal_range(frame_);
    for (auto it = begin; it != end; ++it) out.push_back(it->second);
    script_.erase(begin, end);
}

std::optional<std::string> HeadlessBackend::ParseScript(const std::string& text,
                                                        std::multimap<long, InputEvent>& out) {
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
            e.type = verb == "down" ? InputEvent::Type::PointerDown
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

bool HeadlessBackend::LoadScriptFile(const std::string& path) {
    std::ifstream f(path);
    if (!f) {
        Log::Error("Input script not found: ", path);
        return false;
    }
    std::stringstream buf;
    buf << f.rdbuf();
    std::multimap<long, InputEvent> parsed;
    if (auto err = ParseScript(buf.str(), parsed)) {
        Log::Error("Input script ", path, ": ", *err);
        return false;
    }
    script_.merge(parsed);
    return true;
}

}  // namespace engine
