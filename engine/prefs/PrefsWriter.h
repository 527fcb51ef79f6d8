// The writer thread behind PlayerPrefs: changes handed over by the main thread are
// written to the file in one transaction each, away from the frame; a failed write is
// retried after a delay, and its news is logged on the main thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace engine::prefs {

using SteadyClock = std::chrono::steady_clock;

// The writer thread and what it shares with the main thread (under `m`).
struct Writer {
    std::mutex m;
    std::condition_variable cv;
    std::thread thread;
    bool stop = false;
    Changes pending;              // handed over, not yet on disk
    bool busy = false;            // an attempt is under way
    std::uint64_t requested = 0;  // bumped by each hand-over and each flush
    std::uint64_t tried = 0;      // `requested` as of the start of the last finished attempt
    bool failing = false;         // the last attempt failed (the failure has been logged)
    bool retryNow = false;
    SteadyClock::time_point retryAt;
    std::vector<std::pair<LogLevel, std::string>> news;  // logged on the main thread
    std::string path;
    int busyTimeoutMs = 2000;
    double retryDelay = 2.0;
    std::function<int()> hook;

    // Used by the writer thread only, while it runs.
    sqlite3* db = nullptr;
    Statements stmt;

    // A program that ends without Close loses its unsaved changes, not its life.
    ~Writer() {
        {
            std::lock_guard lock(m);
            stop = true;
        }
        cv.notify_all();
        if (thread.joinable()) thread.join();
    }
};

// Writes the news of the writer thread to the log, on the main thread.
void LogWriterNews(Writer& w);
// Starts the thread over a connection ready to save (none: writeError says why).
void StartWriter(Writer& w, const std::string& path, sqlite3* db, Statements stmt, const std::string& writeError);
// Ends the thread; what was handed over and not yet written is dropped.
void StopWriter(Writer& w);
bool WriterFailing(Writer& w);
// Waits until an attempt that started after this call has finished (the writer retries at
// once), or nothing is left to write.
bool WaitForAttempt(Writer& w);
// Waits until the writer is idle: everything written, or a failed write waiting for its retry.
bool WaitForIdle(Writer& w);

}  // namespace engine::prefs
