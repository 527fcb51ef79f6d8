#include "engine/prefs/PlayerPrefs.h"

#include "engine/platform/Log.h"

#include <sqlite3.h>

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;
using SteadyClock = std::chrono::steady_clock;

// The journal's bound: copied back into the file at 16 pages, then cut back to 64 KiB.
constexpr const char* kJournalBound = "PRAGMA wal_autocheckpoint=16; PRAGMA journal_size_limit=65536";

// Column "type" of the table: which member of Value the row holds.
enum StoredType : int { kInt = 0, kFloat = 1, kString = 2 };

using Value = std::variant<int, float, std::string>;

struct Entry {
    Value value;
    bool dirty = false;  // changed since the last save (and listed in dirtyKeys)
};

// Changes on their way to the file: a key with a value is written, a key without one is
// removed; clearAll empties the table first.
struct Changes {
    bool clearAll = false;
    std::map<std::string, std::optional<Value>> keys;

    bool Empty() const { return !clearAll && keys.empty(); }
    // Adds changes made after these: the result is the state after both.
    void Append(Changes&& later) {
        if (later.clearAll) {
            clearAll = true;
            keys.clear();
        }
        for (auto& [key, value] : later.keys) keys.insert_or_assign(key, std::move(value));
        later = {};
    }
};

struct Statements {
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
};

void Finalize(Statements& stmt) {
    sqlite3_finalize(stmt.upsert);
    sqlite3_finalize(stmt.remove);
    stmt = {};
}

void CloseDb(sqlite3*& db, Statements& stmt) {
    Finalize(stmt);
    if (db) sqlite3_close(db);
    db = nullptr;
}

std::string ErrorText(sqlite3* db, int rc) {
    if (db && sqlite3_errcode(db) != SQLITE_OK) return sqlite3_errmsg(db);
    return sqlite3_errstr(rc);
}

// A damaged file, as opposed to one that cannot be reached or written just now.
bool IsCorruption(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool Exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        error = message ? message : ErrorText(db, rc);
        sqlite3_free(message);
        return false;
    }
    return true;
}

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

struct PrefsState {
    std::unordered_map<std::string, Entry> entries;
    std::vector<std::pair<std::string, std::string>> unreadableRows;  // found by the last load
    std::vector<std::string> dirtyKeys;           // keys whose Entry::dirty is set (may hold deleted keys)
    std::unordered_set<std::string> deletedKeys;  // keys to remove from the file
    bool clearAll = false;                        // DeleteAll since the last save
    std::string path;
    bool open = false;  // backed by a file, with the writer thread running
    int transactionDepth = 0;
    bool saveDue = false;  // Save was asked for inside a transaction
    double autoSaveDelay = 2.0;
    std::optional<double> lastTick;
    std::optional<double> dirtySince;
    Writer writer;
};

PrefsState& S() {
    static PrefsState state;
    return state;
}

bool HasChanges(const PrefsState& s) { return !s.dirtyKeys.empty() || !s.deletedKeys.empty() || s.clearAll; }

void MarkChanged(PrefsState& s) {
    if (!s.dirtySince && s.lastTick) s.dirtySince = s.lastTick;
}

template <typename T>
void SetValue(const std::string& key, T&& value) {
    PrefsState& s = S();
    auto it = s.entries.find(key);
    if (it == s.entries.end()) {
        it = s.entries.emplace(key, Entry{Value(std::forward<T>(value)), false}).first;
        s.deletedKeys.erase(key);
    } else {
        using Plain = std::decay_t<T>;
        if (auto* current = std::get_if<Plain>(&it->second.value)) {
            if (*current == value) return;  // unchanged values are not rewritten
            *current = std::forward<T>(value);
        } else {
            it->second.value = Value(std::forward<T>(value));
        }
    }
    if (!it->second.dirty) {
        it->second.dirty = true;
        s.dirtyKeys.push_back(key);
    }
    MarkChanged(s);
}

template <typename T>
const T* Find(const std::string& key) {
    PrefsState& s = S();
    auto it = s.entries.find(key);
    if (it == s.entries.end()) return nullptr;
    return std::get_if<T>(&it->second.value);
}

// Writes the news of the writer thread to the log, on the main thread.
void LogWriterNews(Writer& w) {
    std::vector<std::pair<LogLevel, std::string>> news;
    {
        std::lock_guard lock(w.m);
        news.swap(w.news);
    }
    for (const auto& [level, text] : news) Log::Write(level, text);
}

// ---- reading the file ----

enum class ReadResult { Ok, Corrupt, Failed };

// Reads one statement's outcome: corruption and other failures are told apart.
ReadResult Failure(sqlite3* db, int rc, const char* what, std::string& error) {
    if (IsCorruption(rc)) {
        error = std::string(what) + ": " + ErrorText(db, rc);
        return ReadResult::Corrupt;
    }
    error = ErrorText(db, rc);
    return ReadResult::Failed;
}

// Checks the file's integrity and reads every row of the table. Only a file made just now
// may lack the table: every store this game has opened for writing has it, so a file found
// on disk that is empty or lost its table has lost the player's state, and is damaged.
ReadResult ReadRows(sqlite3* db, bool foundOnDisk, std::unordered_map<std::string, Entry>& entries,
                    std::vector<std::pair<std::string, std::string>>& unreadableRows, std::string& error) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr);
    if (rc != SQLITE_OK) return Failure(db, rc, "integrity check", error);
    rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
        const unsigned char* verdict = sqlite3_column_text(st, 0);
        std::string text = verdict ? reinterpret_cast<const char*>(verdict) : "";
        sqlite3_finalize(st);
        if (text != "ok") {
            error = "integrity check: " + text;
            return ReadResult::Corrupt;
        }
    } else {
        sqlite3_finalize(st);
        return Failure(db, rc, "integrity check", error);
    }

    rc =
        sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", -1, &st, nullptr);
    if (rc != SQLITE_OK) return Failure(db, rc, "schema", error);
    rc = sqlite3_step(st);
    sqlite3_finalize(st);
    if (rc == SQLITE_DONE && !foundOnDisk) return ReadResult::Ok;  // a new file: nothing stored yet
    if (rc == SQLITE_DONE) {
        int pages = 0;
        if (sqlite3_prepare_v2(db, "PRAGMA page_count", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            pages = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        error = pages == 0 ? "the file is empty" : "the file has no preferences table";
        return ReadResult::Corrupt;
    }
    if (rc != SQLITE_ROW) return Failure(db, rc, "schema", error);

    rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &st, nullptr);
    if (rc != SQLITE_OK) {
        // A table of this name that is not laid out as ours: no store of this game.
        if ((rc & 0xff) == SQLITE_ERROR) {
            error = std::string("table layout: ") + sqlite3_errmsg(db);
            return ReadResult::Corrupt;
        }
        return Failure(db, rc, "table", error);
    }
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const unsigned char* keyText = sqlite3_column_text(st, 0);
        std::string key(keyText ? reinterpret_cast<const char*>(keyText) : "",
                        static_cast<size_t>(sqlite3_column_bytes(st, 0)));
        int type = sqlite3_column_int(st, 1);
        int column = sqlite3_column_type(st, 2);
        if (type == kInt && column == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(st, 2);
            if (v >= INT32_MIN && v <= INT32_MAX) {
                entries[key] = Entry{Value(static_cast<int>(v)), false};
                continue;
            }
        } else if (type == kFloat && (column == SQLITE_FLOAT || column == SQLITE_INTEGER)) {
            entries[key] = Entry{Value(static_cast<float>(sqlite3_column_double(st, 2))), false};
            continue;
        } else if (type == kString && column == SQLITE_TEXT) {
            const unsigned char* text = sqlite3_column_text(st, 2);
            entries[key] = Entry{Value(std::string(reinterpret_cast<const char*>(text),
                                                   static_cast<size_t>(sqlite3_column_bytes(st, 2)))),
                                 false};
            continue;
        }
        // One bad row does not cost the others. Its raw content is kept under a
        // backup key, so that a later write of the key cannot lose it.
        const unsigned char* raw = sqlite3_column_text(st, 2);
        std::string rawText(raw ? reinterpret_cast<const char*>(raw) : "",
                            raw ? static_cast<size_t>(sqlite3_column_bytes(st, 2)) : 0);
        unreadableRows.emplace_back(key, std::move(rawText));
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return Failure(db, rc, "reading rows", error);
    return ReadResult::Ok;
}

// Makes a read-write connection ready to save: the write-ahead journal, a full sync, the
// table and the statements. Everything here may write, so it fails on a full disk, a
// read-only file or folder, or a file another process holds.
bool SetUpForWriting(sqlite3* db, Statements& stmt, std::string& error) {
    if (sqlite3_db_readonly(db, "main") == 1) {
        error = "the file or its folder is read-only";
        return false;
    }
    // A crash-safe journal: the write-ahead log commits a save atomically, and a full
    // sync makes a finished save survive a power loss as well as a killed process.
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &st, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    std::string mode;
    if (rc == SQLITE_ROW && sqlite3_column_text(st, 0))
        mode = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    const std::string why = ErrorText(db, rc);
    sqlite3_finalize(st);
    if (mode != "wal") {
        error = "journal: " + (rc == SQLITE_ROW ? "the write-ahead log cannot be made" : why);
        return false;
    }
    if (!Exec(db, "PRAGMA synchronous=FULL", error)) return false;
    // The journal is copied back into the file once it holds a few pages and then cut back
    // to a small size, so that it never grows beyond a little more than one save: a store
    // that fits on the disk keeps fitting (by default it would grow to megabytes first).
    if (!Exec(db, kJournalBound, error)) return false;
    if (!Exec(db,
              "CREATE TABLE IF NOT EXISTS prefs("
              "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID",
              error)) {
        return false;
    }
    if (sqlite3_prepare_v2(db,
                           "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                           "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                           -1, &stmt.upsert, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?1", -1, &stmt.remove, nullptr) != SQLITE_OK) {
        error = std::string("statements: ") + sqlite3_errmsg(db);
        Finalize(stmt);
        return false;
    }
    return true;
}

// The file could not be read only because its write-ahead index cannot be made or mapped
// (a read-only folder, a full disk).
bool IndexUnavailable(int extendedCode) {
    switch (extendedCode) {
        case SQLITE_IOERR_SHMOPEN:
        case SQLITE_IOERR_SHMSIZE:
        case SQLITE_IOERR_SHMMAP:
        case SQLITE_READONLY_CANTINIT: return true;
        default: return (extendedCode & 0xff) == SQLITE_CANTOPEN;
    }
}

// "file:" URI of a path, for opening options that only URIs take.
std::string FileUri(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file:";
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    for (unsigned char c : (ec ? fs::path(path) : absolute).string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri;
}

enum class LoadResult { Ok, Corrupt, Unreadable };

struct Loaded {
    std::unordered_map<std::string, Entry> entries;
    std::vector<std::pair<std::string, std::string>> unreadableRows;
    sqlite3* db = nullptr;  // a connection ready to save, or none (writeError says why)
    Statements stmt;
    std::string writeError;
    std::string error;  // why the file is corrupt or unreadable
};

// Reads the file as far as it can be read. A read-write connection is tried first; a file
// that cannot be written is read through a read-only connection, and when even that needs
// a file it cannot make (a write-ahead index in a read-only folder), as an unchanging file,
// which is exact only when no write-ahead log is left beside it.
LoadResult Load(const std::string& path, int busyTimeoutMs, Loaded& out) {
    std::error_code ec;
    const bool exists = fs::exists(path, ec);
    int lastCode = SQLITE_OK;

    auto attempt = [&](const std::string& name, int flags, bool forWriting) -> std::optional<LoadResult> {
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
        lastCode = rc;
        if (rc != SQLITE_OK) {
            out.error = "open: " + ErrorText(db, rc);
            if (forWriting) out.writeError = out.error;
            sqlite3_close(db);
            return std::nullopt;
        }
        sqlite3_busy_timeout(db, busyTimeoutMs);
        out.entries.clear();
        out.unreadableRows.clear();
        ReadResult read = ReadRows(db, exists, out.entries, out.unreadableRows, out.error);
        lastCode = sqlite3_extended_errcode(db);
        if (read != ReadResult::Ok) {
            if (forWriting) out.writeError = out.error;
            sqlite3_close(db);
            if (read == ReadResult::Corrupt) return LoadResult::Corrupt;
            return std::nullopt;
        }
        if (forWriting && !SetUpForWriting(db, out.stmt, out.writeError)) {
            sqlite3_close(db);
            db = nullptr;
        }
        if (!forWriting) {
            sqlite3_close(db);
            db = nullptr;
        }
        out.db = db;
        return LoadResult::Ok;
    };

    if (auto r = attempt(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, true)) return *r;
    if (!exists) {
        // No file, and none can be made now: nothing to read, the writer makes it later.
        out.entries.clear();
        out.unreadableRows.clear();
        return LoadResult::Ok;
    }
    if (auto r = attempt(path, SQLITE_OPEN_READONLY, false)) return *r;
    // Only a file that cannot be read for want of its index (never one another process
    // holds, whose content may be changing) is read as an unchanging file.
    const bool walLeft = fs::exists(path + "-wal", ec) && fs::file_size(path + "-wal", ec) > 0;
    if (!walLeft && IndexUnavailable(lastCode)) {
        if (auto r = attempt(FileUri(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, false)) return *r;
    }
    return LoadResult::Unreadable;
}

// Renames the file (and its journal files) to the first free "<file>.corrupt-<n>".
bool MoveAside(const std::string& path) {
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        std::string target = path + ".corrupt-" + std::to_string(n);
        if (fs::exists(target, ec) || fs::exists(target + "-wal", ec)) continue;
        fs::rename(path, target, ec);
        if (ec) {
            Log::Error("PlayerPrefs: cannot move '", path, "' aside: ", ec.message());
            return false;
        }
        for (const char* suffix : {"-wal", "-shm"}) {
            if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, target + suffix, ec);
        }
        Log::Error("PlayerPrefs: the unreadable store was kept as '", target, "'; starting empty");
        return true;
    }
    return false;
}

// ---- writing, on the writer thread ----

bool BindAndStep(sqlite3* db, sqlite3_stmt* st, const std::string& key, const Value* value, std::string& error) {
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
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
            CloseDb(w.db, w.stmt);
            return false;
        }
        sqlite3_busy_timeout(w.db, busyTimeoutMs);
        if (!SetUpForWriting(w.db, w.stmt, error)) {
            CloseDb(w.db, w.stmt);
            return false;
        }
    }
    sqlite3_busy_timeout(w.db, busyTimeoutMs);
    if (!Exec(w.db, "BEGIN IMMEDIATE", error)) {
        CloseDb(w.db, w.stmt);
        return false;
    }
    bool ok = true;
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
        w.pending = {};
        w.busy = true;
        w.retryNow = false;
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
            w.pending = std::move(batch);
            w.retryAt = SteadyClock::now() +
                        std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(w.retryDelay));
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
        w.failing = db == nullptr;
        w.retryAt = SteadyClock::now();
        if (!db) {
            w.news.emplace_back(LogLevel::Error, "PlayerPrefs: cannot save to '" + path + "': " + writeError +
                                                     "; playing on from memory, the save is retried");
        }
    }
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

// ---- the main thread's side ----

void ClearMemory(PrefsState& s) {
    s.entries.clear();
    s.dirtyKeys.clear();
    s.deletedKeys.clear();
    s.clearAll = false;
    s.dirtySince.reset();
}

void ClearPending(PrefsState& s) {
    for (const std::string& key : s.dirtyKeys) {
        auto it = s.entries.find(key);
        if (it != s.entries.end()) it->second.dirty = false;
    }
    s.dirtyKeys.clear();
    s.deletedKeys.clear();
    s.clearAll = false;
    s.dirtySince.reset();
}

// The changes since the last hand-over, as the writer takes them.
Changes TakeChanges(PrefsState& s) {
    Changes c;
    c.clearAll = s.clearAll;
    for (const std::string& key : s.deletedKeys) c.keys.insert_or_assign(key, std::nullopt);
    for (const std::string& key : s.dirtyKeys) {
        auto it = s.entries.find(key);
        if (it == s.entries.end() || !it->second.dirty) continue;  // deleted after the change
        c.keys.insert_or_assign(key, it->second.value);
    }
    ClearPending(s);
    return c;
}

// Waits until an attempt that started after this call has finished (the writer retries at
// once), or nothing is left to write.
bool WaitForAttempt(Writer& w) {
    std::unique_lock lock(w.m);
    if (w.pending.Empty() && !w.busy) return true;
    const std::uint64_t ticket = ++w.requested;
    w.retryNow = true;
    w.cv.notify_all();
    w.cv.wait(lock, [&] { return !w.busy && (w.pending.Empty() || w.tried >= ticket || w.stop); });
    return w.pending.Empty();
}

// Waits until the writer is idle: everything written, or a failed write waiting for its retry.
bool WaitForIdle(Writer& w) {
    std::unique_lock lock(w.m);
    w.cv.wait(lock, [&] { return !w.busy && (w.pending.Empty() || w.failing || w.stop); });
    return w.pending.Empty();
}

}  // namespace

bool PlayerPrefs::Open(const std::string& sqliteFile) {
    PrefsState& s = S();
    Close();
    s.path = sqliteFile;

    int busyTimeoutMs = 0;
    {
        std::lock_guard lock(s.writer.m);
        busyTimeoutMs = s.writer.busyTimeoutMs;
    }
    Loaded loaded;
    LoadResult result = Load(sqliteFile, busyTimeoutMs, loaded);
    if (result == LoadResult::Corrupt) {
        // Only a file that fails its checks is set aside; its content stays in the renamed file.
        Log::Error("PlayerPrefs: '", sqliteFile, "' is not a readable store (", loaded.error, ")");
        loaded = {};
        result = MoveAside(sqliteFile) ? Load(sqliteFile, busyTimeoutMs, loaded) : LoadResult::Unreadable;
        if (result == LoadResult::Corrupt) result = LoadResult::Unreadable;
    }
    std::error_code ec;
    const fs::path folder = fs::path(sqliteFile).parent_path();
    if (result == LoadResult::Ok && !loaded.db && !fs::exists(sqliteFile, ec) &&
        !fs::is_directory(folder.empty() ? fs::path(".") : folder, ec)) {
        Log::Error("PlayerPrefs: cannot open '", sqliteFile, "': ", loaded.writeError);
        result = LoadResult::Unreadable;
    } else if (result == LoadResult::Unreadable) {
        // The file is left exactly as it is: writing records made from defaults over it
        // would lose what it holds.
        Log::Error("PlayerPrefs: cannot read '", sqliteFile, "' (", loaded.error,
                   "); it is left as it is, and this run plays from memory without saving");
    }
    if (result != LoadResult::Ok) {
        CloseDb(loaded.db, loaded.stmt);
        s.path.clear();
        Log::Error("PlayerPrefs: preferences are kept in memory only");
        return false;
    }

    s.entries = std::move(loaded.entries);
    StartWriter(s.writer, sqliteFile, loaded.db, loaded.stmt, loaded.writeError);
    s.open = true;
    LogWriterNews(s.writer);

    // Rows that could not be read are kept as text under a free backup key and
    // saved at once, before the game can write their keys again.
    for (auto& [key, raw] : loaded.unreadableRows) {
        Log::Error("PlayerPrefs: '", sqliteFile, "': key '", key, "' has an unreadable value; kept under '", key,
                   "_corrupt'");
        std::string backup = key + "_corrupt";
        bool kept = false;
        for (int n = 2; s.entries.count(backup); ++n) {
            const std::string* old = std::get_if<std::string>(&s.entries[backup].value);
            if (old && *old == raw) kept = true;  // an earlier start kept this very content
            backup = key + "_corrupt" + std::to_string(n);
        }
        if (!kept) SetString(backup, raw);
    }
    if (!loaded.unreadableRows.empty()) Save();
    return true;
}

bool PlayerPrefs::Close() {
    PrefsState& s = S();
    if (s.transactionDepth > 0) {
        Log::Warning("PlayerPrefs: closed inside a transaction; its changes are saved as they are");
        s.transactionDepth = 0;
        s.saveDue = false;
    }
    bool saved = true;
    if (s.open) {
        saved = Flush();
        if (!saved) Log::Error("PlayerPrefs: unsaved changes lost on close of '", s.path, "'");
        StopWriter(s.writer);
        LogWriterNews(s.writer);
        s.open = false;
    }
    s.path.clear();
    ClearMemory(s);
    return saved;
}

bool PlayerPrefs::IsOpen() { return S().open; }

void PlayerPrefs::SetInt(const std::string& key, int value) { SetValue(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { SetValue(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { SetValue(key, value); }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    const int* v = Find<int>(key);
    return v ? *v : defaultValue;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    const float* v = Find<float>(key);
    return v ? *v : defaultValue;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const std::string* v = Find<std::string>(key);
    return v ? *v : defaultValue;
}

bool PlayerPrefs::HasKey(const std::string& key) { return S().entries.count(key) != 0; }

void PlayerPrefs::DeleteKey(const std::string& key) {
    PrefsState& s = S();
    if (s.entries.erase(key) == 0) return;
    if (!s.clearAll) s.deletedKeys.insert(key);
    MarkChanged(s);
}

void PlayerPrefs::DeleteAll() {
    PrefsState& s = S();
    ClearMemory(s);
    s.clearAll = true;
    MarkChanged(s);
}

bool PlayerPrefs::Save() {
    PrefsState& s = S();
    if (s.open) LogWriterNews(s.writer);
    if (s.transactionDepth > 0) {
        s.saveDue = true;
        return !s.open || !WriterFailing(s.writer);
    }
    if (!s.open) {
        ClearPending(s);
        return true;
    }
    if (HasChanges(s)) {
        Changes changes = TakeChanges(s);
        {
            std::lock_guard lock(s.writer.m);
            s.writer.pending.Append(std::move(changes));
            ++s.writer.requested;
        }
        s.writer.cv.notify_all();
    }
    return !WriterFailing(s.writer);
}

bool PlayerPrefs::Flush() {
    PrefsState& s = S();
    if (s.transactionDepth > 0) {
        Log::Warning("PlayerPrefs: a flush inside a transaction waits for the transaction's end");
        s.saveDue = true;
        return false;
    }
    Save();
    if (!s.open) return true;
    const bool ok = WaitForAttempt(s.writer);
    LogWriterNews(s.writer);
    return ok;
}

bool PlayerPrefs::WaitForWriter() {
    PrefsState& s = S();
    if (!s.open) return true;
    const bool ok = WaitForIdle(s.writer);
    LogWriterNews(s.writer);
    return ok;
}

bool PlayerPrefs::IsDirty() { return HasChanges(S()); }

bool PlayerPrefs::IsWriting() {
    Writer& w = S().writer;
    std::lock_guard lock(w.m);
    return w.busy || !w.pending.Empty();
}

void PlayerPrefs::Tick(double unscaledTimeNow) {
    PrefsState& s = S();
    s.lastTick = unscaledTimeNow;
    if (s.open) LogWriterNews(s.writer);
    if (!HasChanges(s) || s.transactionDepth > 0) return;
    if (!s.dirtySince) {
        s.dirtySince = unscaledTimeNow;
        return;
    }
    if (unscaledTimeNow - *s.dirtySince >= s.autoSaveDelay) Save();
}

double PlayerPrefs::AutoSaveDelaySeconds() { return S().autoSaveDelay; }
void PlayerPrefs::SetAutoSaveDelaySeconds(double seconds) { S().autoSaveDelay = seconds < 0 ? 0 : seconds; }

PlayerPrefs::Transaction::Transaction() { ++S().transactionDepth; }

PlayerPrefs::Transaction::~Transaction() {
    PrefsState& s = S();
    if (s.transactionDepth == 0 || --s.transactionDepth > 0) return;
    s.saveDue = false;
    Save();
}

void PlayerPrefs::SetBusyTimeoutMs(int milliseconds) {
    Writer& w = S().writer;
    std::lock_guard lock(w.m);
    w.busyTimeoutMs = milliseconds < 0 ? 0 : milliseconds;
}

void PlayerPrefs::SetRetryDelaySeconds(double seconds) {
    Writer& w = S().writer;
    std::lock_guard lock(w.m);
    w.retryDelay = seconds < 0 ? 0 : seconds;
}

void PlayerPrefs::SetCommitHook(std::function<int()> hook) {
    Writer& w = S().writer;
    std::lock_guard lock(w.m);
    w.hook = std::move(hook);
}

}  // namespace engine
