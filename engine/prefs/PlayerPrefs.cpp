#include "engine/prefs/PlayerPrefs.h"

#include "engine/platform/Log.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

namespace engine {
namespace {

// Column "type" of the table: which member of Value the row holds.
enum StoredType : int { kInt = 0, kFloat = 1, kString = 2 };

using Value = std::variant<int, float, std::string>;

struct Entry {
    Value value;
    bool dirty = false;  // changed since the last save (and listed in dirtyKeys)
};

struct Statements {
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
};

struct PrefsState {
    std::unordered_map<std::string, Entry> entries;
    std::vector<std::pair<std::string, std::string>> unreadableRows;  // found by the last load
    std::vector<std::string> dirtyKeys;          // keys whose Entry::dirty is set (may hold deleted keys)
    std::unordered_set<std::string> deletedKeys;  // keys to remove from the file
    bool clearAll = false;                        // DeleteAll since the last save
    std::string path;
    sqlite3* db = nullptr;
    Statements stmt;
    double autoSaveDelay = 2.0;
    std::optional<double> lastTick;
    std::optional<double> dirtySince;
};

PrefsState& S() {
    static PrefsState state;
    return state;
}

bool HasChanges(const PrefsState& s) {
    return !s.dirtyKeys.empty() || !s.deletedKeys.empty() || s.clearAll;
}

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

void Finalize(Statements& stmt) {
    sqlite3_finalize(stmt.upsert);
    sqlite3_finalize(stmt.remove);
    stmt = {};
}

void CloseDb(PrefsState& s) {
    Finalize(s.stmt);
    if (s.db) sqlite3_close(s.db);
    s.db = nullptr;
}

bool Exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        Log::Error("PlayerPrefs: '", sql, "' failed: ", error ? error : sqlite3_errmsg(db));
        sqlite3_free(error);
        return false;
    }
    return true;
}

enum class LoadResult { Ok, Unreadable, CannotOpen };

// Opens the file, sets it up and reads every row into `entries`.
LoadResult OpenAndLoad(PrefsState& s, std::unordered_map<std::string, Entry>& entries) {
    int rc = sqlite3_open_v2(s.path.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        Log::Error("PlayerPrefs: cannot open '", s.path, "': ", s.db ? sqlite3_errmsg(s.db) : sqlite3_errstr(rc));
        return LoadResult::CannotOpen;
    }
    sqlite3_busy_timeout(s.db, 2000);

    auto unreadable = [&](const char* what) {
        Log::Error("PlayerPrefs: '", s.path, "' is not a readable store (", what, "): ", sqlite3_errmsg(s.db));
        return LoadResult::Unreadable;
    };

    // A crash-safe journal: the write-ahead log commits a save atomically, and a full
    // sync makes a finished save survive a power loss as well as a killed process.
    {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(s.db, "PRAGMA journal_mode=WAL", -1, &st, nullptr) != SQLITE_OK) {
            return unreadable("journal mode");
        }
        rc = sqlite3_step(st);
        sqlite3_finalize(st);
        if (rc != SQLITE_ROW) {
            if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
                Log::Error("PlayerPrefs: '", s.path, "' is locked by another process");
                return LoadResult::CannotOpen;
            }
            return unreadable("journal mode");
        }
    }
    if (!Exec(s.db, "PRAGMA synchronous=FULL")) return unreadable("synchronous");

    {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(s.db, "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK) {
            return unreadable("integrity check");
        }
        rc = sqlite3_step(st);
        bool ok = rc == SQLITE_ROW &&
                  std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok";
        sqlite3_finalize(st);
        if (!ok) return unreadable("integrity check");
    }

    if (!Exec(s.db,
              "CREATE TABLE IF NOT EXISTS prefs("
              "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID")) {
        return unreadable("table");
    }

    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(s.db, "SELECT key, type, value FROM prefs", -1, &st, nullptr) != SQLITE_OK) {
        return unreadable("table layout");
    }
    s.unreadableRows.clear();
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
        s.unreadableRows.emplace_back(key, std::move(rawText));
        Log::Error("PlayerPrefs: '", s.path, "': key '", key, "' has an unreadable value (type ", type,
                   "); kept under '", key, "_corrupt'");
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return unreadable("reading rows");

    if (sqlite3_prepare_v2(s.db,
                           "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                           "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                           -1, &s.stmt.upsert, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(s.db, "DELETE FROM prefs WHERE key = ?1", -1, &s.stmt.remove, nullptr) != SQLITE_OK) {
        return unreadable("statements");
    }
    return LoadResult::Ok;
}

// Renames the file (and its journal files) to the first free "<file>.corrupt-<n>".
bool MoveAside(const std::string& path) {
    namespace fs = std::filesystem;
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

void ClearMemory(PrefsState& s) {
    s.entries.clear();
    s.dirtyKeys.clear();
    s.deletedKeys.clear();
    s.clearAll = false;
    s.dirtySince.reset();
}

bool BindAndStep(sqlite3* db, sqlite3_stmt* st, const std::string& key, const Entry* entry) {
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (entry) {
        if (const int* i = std::get_if<int>(&entry->value)) {
            sqlite3_bind_int(st, 2, kInt);
            sqlite3_bind_int(st, 3, *i);
        } else if (const float* f = std::get_if<float>(&entry->value)) {
            sqlite3_bind_int(st, 2, kFloat);
            sqlite3_bind_double(st, 3, static_cast<double>(*f));
        } else {
            const std::string& text = std::get<std::string>(entry->value);
            sqlite3_bind_int(st, 2, kString);
            sqlite3_bind_text(st, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
    }
    int rc = sqlite3_step(st);
    sqlite3_reset(st);
    if (rc != SQLITE_DONE) {
        Log::Error("PlayerPrefs: writing key '", key, "' failed: ", sqlite3_errmsg(db));
        return false;
    }
    return true;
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

}  // namespace

bool PlayerPrefs::Open(const std::string& sqliteFile) {
    PrefsState& s = S();
    if (s.db) Close();
    ClearMemory(s);
    s.path = sqliteFile;

    std::unordered_map<std::string, Entry> loaded;
    LoadResult result = OpenAndLoad(s, loaded);
    if (result == LoadResult::Unreadable) {
        CloseDb(s);
        loaded.clear();
        if (MoveAside(sqliteFile)) result = OpenAndLoad(s, loaded);
        if (result != LoadResult::Ok) result = LoadResult::CannotOpen;
    }
    if (result != LoadResult::Ok) {
        CloseDb(s);
        s.path.clear();
        Log::Error("PlayerPrefs: preferences are kept in memory only");
        return false;
    }
    s.entries = std::move(loaded);
    // Rows that could not be read are kept as text under a free backup key and
    // saved at once, before the game can write their keys again.
    auto rows = std::move(s.unreadableRows);
    s.unreadableRows.clear();
    for (auto& [key, raw] : rows) {
        std::string backup = key + "_corrupt";
        bool kept = false;
        for (int n = 2; s.entries.count(backup); ++n) {
            const std::string* old = std::get_if<std::string>(&s.entries[backup].value);
            if (old && *old == raw) kept = true;  // an earlier start kept this very content
            backup = key + "_corrupt" + std::to_string(n);
        }
        if (!kept) SetString(backup, raw);
    }
    if (!rows.empty()) Save();
    return true;
}

void PlayerPrefs::Close() {
    PrefsState& s = S();
    if (s.db && !Save()) Log::Error("PlayerPrefs: unsaved changes lost on close of '", s.path, "'");
    CloseDb(s);
    s.path.clear();
    ClearMemory(s);
}

bool PlayerPrefs::IsOpen() { return S().db != nullptr; }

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
    if (!HasChanges(s)) return true;
    if (!s.db) {
        ClearPending(s);
        return true;
    }
    if (!Exec(s.db, "BEGIN IMMEDIATE")) return false;
    bool ok = true;
    if (s.clearAll) ok = Exec(s.db, "DELETE FROM prefs");
    for (auto it = s.deletedKeys.begin(); ok && it != s.deletedKeys.end(); ++it) {
        ok = BindAndStep(s.db, s.stmt.remove, *it, nullptr);
    }
    for (size_t i = 0; ok && i < s.dirtyKeys.size(); ++i) {
        auto it = s.entries.find(s.dirtyKeys[i]);
        if (it == s.entries.end() || !it->second.dirty) continue;  // deleted after the change
        ok = BindAndStep(s.db, s.stmt.upsert, it->first, &it->second);
    }
    if (ok) ok = Exec(s.db, "COMMIT");
    if (!ok) {
        Exec(s.db, "ROLLBACK");
        Log::Error("PlayerPrefs: save to '", s.path, "' failed; changes kept for the next save");
        if (s.lastTick) s.dirtySince = s.lastTick;  // retry after another delay, not every frame
        return false;
    }
    ClearPending(s);
    return true;
}

bool PlayerPrefs::IsDirty() { return HasChanges(S()); }

void PlayerPrefs::Tick(double unscaledTimeNow) {
    PrefsState& s = S();
    s.lastTick = unscaledTimeNow;
    if (!HasChanges(s)) return;
    if (!s.dirtySince) {
        s.dirtySince = unscaledTimeNow;
        return;
    }
    if (unscaledTimeNow - *s.dirtySince >= s.autoSaveDelay) Save();
}

double PlayerPrefs::AutoSaveDelaySeconds() { return S().autoSaveDelay; }
void PlayerPrefs::SetAutoSaveDelaySeconds(double seconds) { S().autoSaveDelay = seconds < 0 ? 0 : seconds; }

}  // namespace engine
