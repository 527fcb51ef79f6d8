// The key-value preferences store: int, float and string values by key, kept in memory
// (reads and writes cost a map lookup) and written to a SQLite file by a writer thread
// on Save, on a timer driven by Tick, and on Close. A save hands the keys changed since
// the last one to the writer, which commits them in a single transaction, so a crash
// leaves either the previous or the new state; the frame never waits for the disk.
// A Transaction makes the changes of several steps one commit: all of them land, or none.
//
// A file that cannot be written now (a full disk, a read-only folder, another process
// holding it) is not corrupt: the store is loaded as far as it can be read, the game plays
// on from memory, one log line says so, and the writer retries later. Only a file that
// fails its integrity check (or was emptied) is set aside. The write-ahead journal is kept
// to a little more than one save.
// Without Open the store is purely in memory (Save writes nothing and succeeds).
#pragma once

#include <functional>
#include <string>

namespace engine {

class PlayerPrefs {
public:
    // Loads every key of the file into memory, replacing what the store held. A missing
    // file gives an empty store. A file that fails its integrity check, is empty or has no
    // preferences table is logged, moved aside to "<file>.corrupt-<n>" and replaced by an
    // empty one. A file that is sound but
    // cannot be written now is loaded (read-only if need be) and written once it can be.
    // Returns whether the store is backed by the file (false: an existing file could not be
    // read at all, or no file can be made; the store then stays in memory only, and a file
    // that exists is left exactly as it is).
    static bool Open(const std::string& sqliteFile);
    // Hands the last changes to the writer, waits for it to try them, closes the file and
    // empties the in-memory store. False when changes could not be written (they are lost).
    static bool Close();
    // Backed by a file (whether or not the last write went through).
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

    // Hands the changes since the last save to the writer as one transaction and returns
    // at once (inside a Transaction the save waits for its end). Returns false while the
    // file cannot be written: the changes stay with the writer and are retried.
    static bool Save();
    // Save, then wait until the writer has tried everything handed to it (retrying at once
    // after an earlier failure). True when all of it is on disk.
    static bool Flush();
    // Waits until the writer is idle, handing it nothing new: all it holds is written, or a
    // failed write waits for its retry. True when all of it is on disk.
    static bool WaitForWriter();
    // Changes not yet handed to the writer.
    static bool IsDirty();
    // Changes handed to the writer and not yet on disk (a write is failing or under way).
    static bool IsWriting();

    // Called every frame with the unscaled time: saves once unsaved changes are older
    // than AutoSaveDelaySeconds. A change is dated by the frame (Tick) it happened in.
    // Also writes the writer's news (a failing or recovered file) to the log.
    static void Tick(double unscaledTimeNow);
    static double AutoSaveDelaySeconds();
    static void SetAutoSaveDelaySeconds(double seconds);

    // While one lives, Save and the timed save wait; when the outermost one ends, every
    // change made since goes to the writer as one commit. Nested ones join the outer one.
    class Transaction {
    public:
        Transaction();
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
    };

    // How long the writer waits for another process to release the file before an attempt
    // fails (and is retried later), and how long it waits before retrying a failed write.
    static void SetBusyTimeoutMs(int milliseconds);
    static void SetRetryDelaySeconds(double seconds);

    // Test hook, run on the writer thread just before each commit, when every change of
    // the transaction is written but not committed: a crash test copies the files there
    // (what a process killed at that moment leaves); a fault test returns an SQLite result
    // code (SQLITE_FULL, ...) to fail the write with. 0 lets the commit go on.
    static void SetCommitHook(std::function<int()> hook);
};

}  // namespace engine
