/*
 * Sends each line that passes the filter to stderr, an optional file and the registered sinks. All
 * settings sit in one shared state behind a mutex, which is held while stderr and the file are
 * written but not while sinks run. A capture is a sink that also lowers the filter for its
 * lifetime.
 */
#include "engine/platform/Log.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    LogLevel filter = LogLevel::Debug;
    bool toStderr = true;
    LogLevel stderrMinimum = LogLevel::Debug;
    std::ofstream file;
    std::map<int, Log::Sink> sinks;
    int nextSink = 1;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
        case LogLevel::None: break;
    }
    return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    std::map<int, Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        // A filter of None silences everything, as even Exception (4) is below it (5).
        if (level < s.filter || level == LogLevel::None) return;
        if (s.toStderr && level >= s.stderrMinimum) {
            // A string_view need not end in a null, so the length is passed along.
            std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
        }
        if (s.file.is_open()) {
            s.file << '[' << LevelName(level) << "] " << message << '\n';
            // Flushed per line, so the last lines before a crash reach the file.
            s.file.flush();
        }
        // The sinks are copied and run after the unlock: a sink that logs or removes itself would
        // otherwise deadlock on this non-recursive mutex.
        sinks = s.sinks;
    }
    for (auto& [id, sink] : sinks) sink(level, message);
}

void Log::SetFilter(LogLevel minimum) {
    std::lock_guard lock(State().mutex);
    State().filter = minimum;
}

LogLevel Log::Filter() {
    std::lock_guard lock(State().mutex);
    return State().filter;
}

void Log::SetFile(const std::string& path) {
    std::lock_guard lock(State().mutex);
    LogState& s = State();
    if (s.file.is_open()) s.file.close();
    if (!path.empty()) s.file.open(path, std::ios::app);
}

void Log::SetStderr(bool on) {
    std::lock_guard lock(State().mutex);
    State().toStderr = on;
}

void Log::SetStderrMinimum(LogLevel minimum) {
    std::lock_guard lock(State().mutex);
    State().stderrMinimum = minimum;
}

int Log::AddSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    int id = State().nextSink++;
    State().sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id) {
    std::lock_guard lock(State().mutex);
    State().sinks.erase(id);
}

LogCapture::LogCapture(LogLevel minimum) : minimum_(minimum), savedFilter_(Log::Filter()) {
    // Capture everything the test asks for even when the game filtered the log.
    if (savedFilter_ > minimum_) Log::SetFilter(minimum_);
    id_ = Log::AddSink([this](LogLevel level, std::string_view line) {
        if (level < minimum_) return;
        text_.append(line);
        text_.push_back('\n');
    });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(id_);
    // Puts back the filter seen at construction, so nested captures must end in reverse order.
    Log::SetFilter(savedFilter_);
}

}  // namespace engine
