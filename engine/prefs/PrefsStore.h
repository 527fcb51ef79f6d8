// The file behind PlayerPrefs: one SQLite table of keys, each holding an int, a
// float or a string. Reading it (as far as a damaged or read-only file allows), making
// a connection ready to save, and moving a damaged file aside.
#pragma once

#include <sqlite3.h>

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace engine::prefs {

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

void CloseDb(sqlite3*& db, Statements& stmt);
std::string ErrorText(sqlite3* db, int rc);
bool Exec(sqlite3* db, const char* sql, std::string& error);

// Makes a read-write connection ready to save: the write-ahead journal, a full sync, the
// table and the statements. Everything here may write, so it fails on a full disk, a
// read-only file or folder, or a file another process holds.
bool SetUpForWriting(sqlite3* db, Statements& stmt, std::string& error);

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
LoadResult Load(const std::string& path, int busyTimeoutMs, Loaded& out);

// Renames the file (and its journal files) to the first free "<file>.corrupt-<n>".
bool MoveAside(const std::string& path);

}  // namespace engine::prefs
