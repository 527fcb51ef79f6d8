/*
 * Saves unreadable record text under a spare key before the caller falls back to defaults.
 */
#include "data/CorruptRecord.h"

#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"

std::string CorruptRecord::Keep(const std::string& key, const std::string& text, const std::string& reason) {
    using engine::PlayerPrefs;
    std::string backup = key + "_corrupt";
    // Stops at a free key or one already holding this same text, so repeated failures add no
    // copies. With "_corrupt" and "_corrupt_2" holding other texts, it ends at "_corrupt_3".
    for (int n = 2; PlayerPrefs::HasKey(backup) && PlayerPrefs::GetString(backup, "") != text; ++n)
        backup = key + "_corrupt_" + std::to_string(n);
    PlayerPrefs::SetString(backup, text);
    engine::Log::Error("saved record \"", key, "\" cannot be read (", reason, "); kept as \"", backup,
                       "\", the record starts from its defaults");
    return backup;
}
