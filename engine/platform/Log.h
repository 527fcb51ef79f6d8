// Engine log: levelled lines to stderr and, once a file is set, to a log file.
// The filter drops lines below the minimum level (the game's scheduler limits it to
// warnings and errors once it wakes); tests can capture lines through a sink.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Exception = 4, None = 5 };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);

    // Lines below this level are dropped (default Debug: everything is written).
    static void SetFilter(LogLevel minimum);
    static LogLevel Filter();

    // Also write every line to this file (appending); empty path closes it.
    static void SetFile(const std::string& path);
    // Echo to stderr (on by default; tests may switch it off).
    static void SetStderr(bool on);
    // Only lines at or above this level are echoed to stderr (default Debug: all that
    // pass the filter); the file and the sinks still get every line.
    static void SetStderrMinimum(LogLevel minimum);

    // Extra receiver of every line that passes the filter; returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    template <typename... Args>
    static void Debug(const Args&... args) {
        Emit(LogLevel::Debug, args...);
    }
    template <typename... Args>
    static void Info(const Args&... args) {
        Emit(LogLevel::Info, args...);
    }
    template <typename... Args>
    static void Warning(const Args&... args) {
        Emit(LogLevel::Warning, args...);
    }
    template <typename... Args>
    static void Error(const Args&... args) {
        Emit(LogLevel::Error, args...);
    }
    template <typename... Args>
    static void Exception(const Args&... args) {
        Emit(LogLevel::Exception, args...);
    }

private:
    template <typename... Args>
    static void Emit(LogLevel level, const Args&... args) {
        if (level < Filter()) return;
        std::ostringstream out;
        (out << ... << args);
        Write(level, out.str());
    }
};

// Captures log lines for the lifetime of the object (tests).
class LogCapture {
public:
    explicit LogCapture(LogLevel minimum = LogLevel::Debug);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::string& Text() const { return text_; }
    bool Contains(std::string_view needle) const { return text_.find(needle) != std::string::npos; }
    void Clear() { text_.clear(); }

private:
    int id_ = 0;
    LogLevel minimum_;
    LogLevel savedFilter_;
    std::string text_;
};

}  // namespace engine
