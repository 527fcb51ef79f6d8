#include "engine/prefs/PrefsStore.h"

#include "engine/platform/Log.h"

#include <cctype>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace engine::prefs {

namespace fs = std::filesystem;

namespace {

// The journal's bound: copied back into the file at 16 pages, then cut back to 64 KiB.
constexpr const char* kJournalBound = "PRAGMA wal_autocheckpoint=16; PRAGMA journal_size_limit=65536";

void Finalize(Statements& stmt) {
    sqlite3_finalize(stmt.upsert);
    sqlite3_finalize(stmt.remove);
    stmt = {};
}

// A damaged file, as opposed to one that cannot be reached or written just now.
bool IsCorruption(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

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

}  // namespace

void CloseDb(sqlite3*& db, Statements& stmt) {
    Finalize(stmt);
    if (db) sqlite3_close(db);
    db = nullptr;
}

std::string ErrorText(sqlite3* db, int rc) {
    if (db && sqlite3_errcode(db) != SQLITE_OK) return sqlite3_errmsg(db);
    return sqlite3_errstr(rc);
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

}  // namespace engine::prefs
