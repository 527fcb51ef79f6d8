// The key-value preferences store: int, float and string values by key, kept in memory
// (reads and writes cost a map lookup) and written to a SQLite file on Save, on a timer
// driven by Tick, and on Close. A save writes only the keys changed since the last one,
// in a single transaction, so a crash leaves either the previous or the new state.
// Without Open the store is purely in memory (Save writes nothing and succeeds).
#pragma once

#include <string>

namespace engine {

class PlayerPrefs {
public:
    // Loads every key of the file into memory, replacing what the store held. A missing
    // file gives an empty store. A file that is not a readable store is logged, moved
    // aside to "<file>.corrupt-<n>" and replaced by an empty one. Returns whether a
    // file-backed store is now open (false: the file could not be opened at all; the
    // store then stays in memory only).
    static bool Open(const std::string& sqliteFile);
    // Saves, closes the file and empties the in-memory store.
    static void Close();
    static bool IsOpen();

    // A key holds one type; setting a value of another type replaces the key's type.
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    // A missing key or a key of another type gives the default.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes the changes since the last save in one transaction. On failure nothing is
    // written, the changes stay pending and false is returned.
    static bool Save();
    static bool IsDirty();

    // Called every frame with the unscaled time: saves once unsaved changes are older
    // than AutoSaveDelaySeconds. A change is dated by the frame (Tick) it happened in.
    static void Tick(double unscaledTimeNow);
    static double AutoSaveDelaySeconds();
    static void SetAutoSaveDelaySeconds(double seconds);
};

}  // namespace engine
