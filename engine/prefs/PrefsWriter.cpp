/*
 * Runs the thread that commits batches of changes to the SQLite file and retries failed ones.
 * Callers and the thread share a Writer: its mutex guards the pending changes, flags and news,
 * while the connection and statements belong to the thread from StartWriter until the join in
 * StopWriter. WriterLoop takes everything pending as one batch, commits it through WriteBatch with
 * the mutex released, and merges it back on failure. StopWriter drops what is still pending, so
 * WaitForAttempt has to come first when those changes should be tried.
 */
#include "engine/prefs/PrefsWriter.h"

namespace engine::prefs {
namespace {

bool BindAndStep(sqlite3* db, sqlite3_stmt* st, const std::string& key, const Value* value, std::string& error) {
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    // SQLITE_STATIC makes SQLite keep the pointer instead of a copy, so key and value must outlive
    // the step; the batch owns both. Stale pointers from the previous call are cleared above
    // before the statement runs again.
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) {
        if (const int* i = std::get_if<int>(value)) {
            sqlite3_bind_int(st, 2, kInt);
            sqlite3_bind_int(st, 3, *i);
        } else if (const float* f = std::get_if<float>(value)) {
            sqlite3_bind_int(st, 2, kFloat);
            sqlite3_bind_double(st, 3, static_cast<double>(*f));
        } else {
            const std::string& text = std::get<std::string>(*value);
            sqlite3_bind_int(st, 2, kString);
            sqlite3_bind_text(st, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
    }
    int rc = sqlite3_step(st);
    if (rc != SQLITE_DONE) error = "writing key '" + key + "': " + ErrorText(db, rc);
    sqlite3_reset(st);
    return rc == SQLITE_DONE;
}

// One attempt to commit `batch`. A failed attempt leaves the file as it was and drops the
// connection, so that the next attempt starts from a fresh one.
bool WriteBatch(Writer& w, const Changes& batch, int busyTimeoutMs, const std::function<int()>& hook,
                std::string& error) {
    if (!w.db) {
        int rc = sqlite3_open_v2(w.path.c_str(), &w.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            error = ErrorText(w.db, rc);
            // A failed open can still hand back a handle, which has to be closed once its error
            // text is read.
            CloseDb(w.db, w.stmt);
            return false;
        }
        sqlite3_busy_timeout(w.db, busyTimeoutMs);
        if (!SetUpForWriting(w.db, w.stmt, error)) {
            CloseDb(w.db, w.stmt);
            return false;
        }
    }
    // The connection outlives a batch, so a timeout changed since it was opened takes effect here.
    sqlite3_busy_timeout(w.db, busyTimeoutMs);
    // Takes the write lock up front: a file held by another process fails here, before a row is
    // touched.
    if (!Exec(w.db, "BEGIN IMMEDIATE", error)) {
        CloseDb(w.db, w.stmt);
        return false;
    }
    bool ok = true;
    // Must precede the keys, which hold changes made after the clear: clearAll with a=1 leaves a
    // single row.
    if (batch.clearAll) ok = Exec(w.db, "DELETE FROM prefs", error);
    for (auto it = batch.keys.begin(); ok && it != batch.keys.end(); ++it) {
        const Value* value = it->second ? &*it->second : nullptr;
        ok = BindAndStep(w.db, value ? w.stmt.upsert : w.stmt.remove, it->first, value, error);
    }
    if (ok && hook) {
        if (int rc = hook()) {
            error = sqlite3_errstr(rc);
            ok = false;
        }
    }
    if (ok) ok = Exec(w.db, "COMMIT", error);
    if (!ok) {
        // A separate string keeps the first error for the log, since ROLLBACK fails too if SQLite
        // has already rolled back.
        std::string ignored;
        Exec(w.db, "ROLLBACK", ignored);
        CloseDb(w.db, w.stmt);
    }
    return ok;
}

void WriterLoop(Writer& w) {
    std::unique_lock lock(w.m);
    for (;;) {
        auto due = [&] { return !w.pending.Empty() && (w.retryNow || !w.failing || SteadyClock::now() >= w.retryAt); };
        while (!w.stop && !due()) {
            if (w.failing && !w.pending.Empty()) w.cv.wait_until(lock, w.retryAt);
            else w.cv.wait(lock);
        }
        if (w.stop) break;
        Changes batch = std::move(w.pending);
        // Moving copies the clearAll flag, so without this reset the table would be emptied again
        // by the next batch.
        w.pending = {};
        w.busy = true;
        w.retryNow = false;
        // Remembers which requests this attempt covers; one arriving during the write gets a
        // higher ticket and needs another attempt.
        const std::uint64_t startedAt = w.requested;
        const int busyTimeoutMs = w.busyTimeoutMs;
        const std::function<int()> hook = w.hook;
        lock.unlock();

        std::string error;
        const bool ok = WriteBatch(w, batch, busyTimeoutMs, hook, error);

        lock.lock();
        w.busy = false;
        w.tried = startedAt;
        if (!ok) {
            // Kept with what came in meanwhile, and tried again after a while.
            batch.Append(std::move(w.pending));
            // The batch is older, so pending is appended to it: a=1 here and a=2 since then leaves
            // a=2.
            w.pending = std::move(batch);
            w.retryAt = SteadyClock::now() +
                        std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(w.retryDelay));
            // Only the first failure in a row makes news; repeated retries stay silent until one
            // succeeds.
            if (!w.failing) {
                w.failing = true;
                w.news.emplace_back(LogLevel::Error, "PlayerPrefs: cannot save to '" + w.path + "': " + error +
                                                         "; playing on from memory, the save is retried");
            }
        } else if (w.failing) {
            w.failing = false;
            w.news.emplace_back(LogLevel::Info, "PlayerPrefs: '" + w.path + "' is saved again");
        }
        w.cv.notify_all();
    }
    CloseDb(w.db, w.stmt);
}

}  // namespace

void LogWriterNews(Writer& w) {
    std::vector<std::pair<LogLevel, std::string>> news;
    {
        std::lock_guard lock(w.m);
        // Swapped out under the lock and logged after it, so slow logging does not hold up the
        // writer.
        news.swap(w.news);
    }
    for (const auto& [level, text] : news) Log::Write(level, text);
}

void StartWriter(Writer& w, const std::string& path, sqlite3* db, Statements stmt, const std::string& writeError) {
    {
        std::lock_guard lock(w.m);
        w.path = path;
        w.db = db;
        w.stmt = stmt;
        w.stop = false;
        w.pending = {};
        w.busy = false;
        w.requested = w.tried = 0;
        w.retryNow = false;
        // Without a connection the writer starts as failing, but retryAt is now, so the first
        // changes are tried without delay.
        w.failing = db == nullptr;
        w.retryAt = SteadyClock::now();
        if (!db) {
            w.news.emplace_back(LogLevel::Error, "PlayerPrefs: cannot save to '" + path + "': " + writeError +
                                                     "; playing on from memory, the save is retried");
        }
    }
    // The previous thread must have been joined, as assigning over a joinable std::thread
    // terminates the program.
    w.thread = std::thread([&w] { WriterLoop(w); });
}

void StopWriter(Writer& w) {
    {
        std::lock_guard lock(w.m);
        w.stop = true;
    }
    w.cv.notify_all();
    if (w.thread.joinable()) w.thread.join();
    std::lock_guard lock(w.m);
    w.pending = {};
    w.failing = false;
    w.busy = false;
}

bool WriterFailing(Writer& w) {
    std::lock_guard lock(w.m);
    return w.failing;
}

bool WaitForAttempt(Writer& w) {
    std::unique_lock lock(w.m);
    if (w.pending.Empty() && !w.busy) return true;
    const std::uint64_t ticket = ++w.requested;
    w.retryNow = true;
    w.cv.notify_all();
    // With ticket 5, a batch begun at 4 sets tried to 4 and does not end the wait unless nothing
    // is left pending; retryNow then starts the next attempt at once.
    w.cv.wait(lock, [&] { return !w.busy && (w.pending.Empty() || w.tried >= ticket || w.stop); });
    return w.pending.Empty();
}

// Waits until the writer is idle: everything written, or a failed write waiting for its retry.
bool WaitForIdle(Writer& w) {
    std::unique_lock lock(w.m);
    w.cv.wait(lock, [&] { return !w.busy && (w.pending.Empty() || w.failing || w.stop); });
    return w.pending.Empty();
}

}  // namespace engine::prefs
