#include "services/EventLog.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/time/CalendarClock.h"

namespace fs = std::filesystem;

EventLog::EventLog(std::string fileName, std::uintmax_t maxBytes)
    : fileName_(std::move(fileName)), maxBytes_(maxBytes) {}

std::string EventLog::Path() const { return (fs::path(engine::Paths::DataFolder()) / fileName_).string(); }

void EventLog::Append(const std::string& event, const nlohmann::ordered_json& params) {
    if (!enabled) return;
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(engine::CalendarClock::Now().time_since_epoch()).count();
    nlohmann::ordered_json line = {{"t", seconds}, {"event", event}, {"params", params}};
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    const std::string path = Path();
    std::error_code ec;
    const std::uintmax_t size = fs::exists(path, ec) ? fs::file_size(path, ec) : 0;
    if (!ec && size > 0 && size + text.size() > maxBytes_) {
        fs::rename(path, path + ".1", ec);
        if (ec) engine::Log::Warning("Event log ", path, " could not be rotated: ", ec.message());
    }
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << text;
    out.flush();
    if (!out) engine::Log::Warning("Event log ", path, " could not be written; event ", event, " dropped");
}

std::vector<nlohmann::ordered_json> EventLog::Lines() const {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(Path(), std::ios::binary);
    std::string text;
    while (std::getline(in, text)) {
        nlohmann::ordered_json j = nlohmann::ordered_json::parse(text, nullptr, false);
        if (!j.is_discarded()) lines.push_back(std::move(j));
    }
    return lines;
}

EventLog& EventLog::SecondAnalytics() {
    static EventLog log("analytics_events.jsonl", 512 * 1024);
    return log;
}

EventLog& EventLog::Attribution() {
    static EventLog log("attribution_events.jsonl", 512 * 1024);
    return log;
}
