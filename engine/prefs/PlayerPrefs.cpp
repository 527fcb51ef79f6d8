/*
 * Keeps typed values in memory, answers reads from there, and hands changes in batches to a writer
 * that saves them to a file. Setters and deletions only record what changed; a save, a timed tick
 * or the end of a transaction moves those records to the writer under its mutex. Flushing and
 * closing wait for the outcome, while a plain save does not. Without a usable file the same calls
 * work on memory alone.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/platform/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsWriter.h"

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

using namespace prefs;

// Everything but `writer` is used without a lock, so calls must come from one thread. The writer's
// shared fields are guarded by writer.m.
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
    // Empty until the first Tick; changes made before it get their time from Tick itself.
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
    // Only the first unsaved change sets the time, so steady changes cannot put off the automatic
    // save. With a delay of 2, changes at 10 and 11.5 are saved by the tick at 12.
    if (!s.dirtySince && s.lastTick) s.dirtySince = s.lastTick;
}

template <typename T>
void SetValue(const std::string& key, T&& value) {
    PrefsState& s = S();
    auto it = s.entries.find(key);
    if (it == s.entries.end()) {
        it = s.entries.emplace(key, Entry{Value(std::forward<T>(value)), false}).first;
        // A key set again after DeleteKey is a write, no longer a removal.
        s.deletedKeys.erase(key);
    } else {
        using Plain = std::decay_t<T>;
        if (auto* current = std::get_if<Plain>(&it->second.value)) {
            if (*current == value) return;  // unchanged values are not rewritten
            *current = std::forward<T>(value);
        } else {
            // The stored type follows the last setter, so an int 1 set over a float 1 counts as a
            // change.
            it->second.value = Value(std::forward<T>(value));
        }
    }
    // The flag keeps a key from being listed again on each change. Deleting and setting it anew
    // can still list it twice, which the map in TakeChanges absorbs.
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
    // Null also when the key holds another type, so GetInt on a key written by SetFloat gives the
    // default; nothing is converted. The pointer lasts only until the entry is changed or erased.
    return std::get_if<T>(&it->second.value);
}

// ---- the main thread's side ----

void ClearMemory(PrefsState& s) {
    s.entries.clear();
    s.dirtyKeys.clear();
    s.deletedKeys.clear();
    s.clearAll = false;
    s.dirtySince.reset();
}

// Forgets which keys changed but keeps their values, unlike ClearMemory, which drops both.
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
        // Setting a key and then deleting it leaves its name in dirtyKeys; skipping it here lets
        // the removal recorded above stand.
        if (it == s.entries.end() || !it->second.dirty) continue;  // deleted after the change
        // Copied, not moved, because the entry goes on answering reads.
        c.keys.insert_or_assign(key, it->second.value);
    }
    ClearPending(s);
    return c;
}

}  // namespace

bool PlayerPrefs::Open(const std::string& sqliteFile) {
    PrefsState& s = S();
    // Comes before the path is replaced, so that changes to the previous store are flushed to
    // their own file.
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
        // After the file is moved aside, loading is tried once more on the freed name. A second
        // Corrupt counts as Unreadable, so there is no loop of renames.
        result = MoveAside(sqliteFile) ? Load(sqliteFile, busyTimeoutMs, loaded) : LoadResult::Unreadable;
        if (result == LoadResult::Corrupt) result = LoadResult::Unreadable;
    }
    std::error_code ec;
    const fs::path folder = fs::path(sqliteFile).parent_path();
    // No file and no folder for it means that saving cannot start, so this counts as a failure. If
    // the folder exists, opening goes on and the writer is given the write error. A bare file name
    // has an empty parent, which stands for the current folder.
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
    // The store stays closed but usable: setters and getters go on working in memory, and Save
    // reports success.
    if (result != LoadResult::Ok) {
        CloseDb(loaded.db, loaded.stmt);
        s.path.clear();
        Log::Error("PlayerPrefs: preferences are kept in memory only");
        return false;
    }

    s.entries = std::move(loaded.entries);
    // The database handles pass to the writer here; the failure path above is the only place where
    // this function closes them.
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
        // Looks for the first free name: if level_corrupt and level_corrupt2 are taken,
        // level_corrupt3 is next. Finding the same text under one of them means nothing is added,
        // or each start with the same bad row would store another copy.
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
        // Must be zero before Flush, which refuses to work inside a transaction. Transaction
        // objects still alive then find a depth of zero and do nothing when they end.
        s.transactionDepth = 0;
        s.saveDue = false;
    }
    bool saved = true;
    if (s.open) {
        saved = Flush();
        if (!saved) Log::Error("PlayerPrefs: unsaved changes lost on close of '", s.path, "'");
        // Stopped only after the flush has had its attempt; the news is collected once more
        // afterwards so that late messages are logged too.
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
    // Deleting an unknown key is no change and causes no save.
    if (s.entries.erase(key) == 0) return;
    // After DeleteAll the whole file is to be cleared, so single removals need no record.
    if (!s.clearAll) s.deletedKeys.insert(key);
    MarkChanged(s);
}

void PlayerPrefs::DeleteAll() {
    PrefsState& s = S();
    ClearMemory(s);
    // Set after ClearMemory, which resets it. Values set from now on are handed over together with
    // the clearing.
    s.clearAll = true;
    MarkChanged(s);
}

// Hands the changes over and returns without waiting, so true means that the writer is not failing
// at present, not that these changes are on disk. Inside a transaction nothing is handed over.
bool PlayerPrefs::Save() {
    PrefsState& s = S();
    if (s.open) LogWriterNews(s.writer);
    if (s.transactionDepth > 0) {
        s.saveDue = true;
        return !s.open || !WriterFailing(s.writer);
    }
    if (!s.open) {
        // With no file the changes count as saved; otherwise IsDirty would stay true and Tick
        // would keep calling Save.
        ClearPending(s);
        return true;
    }
    if (HasChanges(s)) {
        Changes changes = TakeChanges(s);
        {
            std::lock_guard lock(s.writer.m);
            // Appended to what is already pending, so a batch the writer has not yet taken is not
            // lost.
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
    // Save may find nothing new, but the wait still follows, because earlier batches may be
    // unfinished.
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

// Covers only changes not yet handed over; once Save has passed them on, IsWriting tells about
// them.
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
    // Changes made before the first tick have no time yet, so the delay starts now: first seen at
    // 5 with a delay of 2, they are saved from 7 on.
    if (!s.dirtySince) {
        s.dirtySince = unscaledTimeNow;
        return;
    }
    if (unscaledTimeNow - *s.dirtySince >= s.autoSaveDelay) Save();
}

double PlayerPrefs::AutoSaveDelaySeconds() { return S().autoSaveDelay; }
// A delay of zero, also used for negative values, saves at the next Tick after a change.
void PlayerPrefs::SetAutoSaveDelaySeconds(double seconds) { S().autoSaveDelay = seconds < 0 ? 0 : seconds; }

// Transactions nest by counting; only the end of the outermost one saves.
PlayerPrefs::Transaction::Transaction() { ++S().transactionDepth; }

PlayerPrefs::Transaction::~Transaction() {
    PrefsState& s = S();
    // The zero check keeps the depth from going negative when Close has already reset it.
    if (s.transactionDepth == 0 || --s.transactionDepth > 0) return;
    s.saveDue = false;
    Save();
}

void PlayerPrefs::SetBusyTimeoutMs(int milliseconds) {
    Writer& w = S().writer;
    std::lock_guard lock(w.m);
    // Open reads this before loading, so a value meant for the load must be set earlier.
    w.busyTimeoutMs = milliseconds < 0 ? 0 : milliseconds;
}

void PlayerPrefs::SetRetryDelaySeconds(double seconds) {
    Writer& w = S().writer;
    std::lock_guard lock(w.m);
    w.retryDelay = seconds < 0 ? 0 : seconds;
}

void PlayerPrefs::SetCommitHook(std::function<int()> hook) {
    Writer& w = S().writer;
    // The writer's settings are changed under its mutex, since its thread may be running.
    std::lock_guard lock(w.m);
    w.hook = std::move(hook);
}

}  // namespace engine
