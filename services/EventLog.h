// A local event file: every record is one JSON line in a file in the data folder, so
// tests and a curious player can read what would have been sent. The file is bounded:
// when a line would pass the bound, the file becomes "<name>.1" (replacing the older
// one) and a new file starts, so at most two bounds' worth stay on disk.
//
// Appending never touches the disk: lines wait in memory and are written together at
// the start of the next frame's update (one open and one write per file and frame), on
// Flush, or when the waiting lines pass a sixteenth of the bound. Reading flushes first.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class EventLog {
public:
    // Nothing is written until the application switches the sinks on at start-up, so
    // code run outside the game (tests of other parts, tools) leaves no files behind.
    static inline bool enabled = false;

    EventLog(std::string fileName, std::uintmax_t maxBytes);
    ~EventLog();

    // Queues one record as a line.
    void Append(const nlohmann::ordered_json& record);
    // Writes the waiting lines (with rotation); main thread.
    void Flush();
    std::string Path() const;
    std::uintmax_t maxBytes() const { return maxBytes_; }
    // The readable lines of the current file, oldest first (unreadable lines skipped).
    std::vector<nlohmann::ordered_json> Lines();
    // Forgets the waiting lines (a test starting over in a fresh folder).
    void Drop() { pending_.clear(); }

    // The second analytics service and the attribution service.
    static EventLog& SecondAnalytics();
    static EventLog& Attribution();

private:
    std::string fileName_;
    std::uintmax_t maxBytes_;
    std::vector<std::string> pending_;
    std::size_t pendingBytes_ = 0;
    bool flushPosted_ = false;
    std::int64_t postedFrame_ = 0;
    // Cleared when this log goes, so a posted flush that outlives it does nothing.
    std::shared_ptr<EventLog*> self_ = std::make_shared<EventLog*>(this);
};
