// A local event sink: every event is one JSON line appended to a file in the data
// folder, so tests and a curious player can read what would have been sent. The file
// is bounded: when a line would pass the bound, the file becomes "<name>.1" (replacing
// the older one) and a new file starts, so at most two bounds' worth stay on disk.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class EventLog {
public:
    // Nothing is written until the application switches the sinks on at start-up, so
    // code run outside the game (tests of other parts, tools) leaves no files behind.
    static inline bool enabled = false;

    EventLog(std::string fileName, std::uintmax_t maxBytes);

    // Appends {"t": unix seconds, "event": name, "params": {...}}.
    void Append(const std::string& event, const nlohmann::ordered_json& params = nlohmann::ordered_json::object());
    std::string Path() const;
    // The readable lines of the current file, oldest first (unreadable lines skipped).
    std::vector<nlohmann::ordered_json> Lines() const;

    // The second analytics service and the attribution service.
    static EventLog& SecondAnalytics();
    static EventLog& Attribution();

private:
    std::string fileName_;
    std::uintmax_t maxBytes_;
};
