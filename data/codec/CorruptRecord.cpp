#include "data/codec/CorruptRecord.h"

#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

std::string KeepText(const std::string& key, const std::string& text) {
    using engine::PlayerPrefs;
    std::string backup = key + "_corrupt";
    for (int n = 2; PlayerPrefs::HasKey(backup) && PlayerPrefs::GetString(backup, "") != text; ++n)
        backup = key + "_corrupt_" + std::to_string(n);
    PlayerPrefs::SetString(backup, text);
    return backup;
}

}  // namespace

std::string CorruptRecord::Keep(const std::string& key, const std::string& text, const std::string& reason) {
    std::string backup = KeepText(key, text);
    engine::Log::Error("saved record \"", key, "\" cannot be read (", reason, "); kept as \"", backup,
                       "\", the record starts from its defaults");
    return backup;
}

bool CorruptRecord::KeepFields(const std::string& key, const std::string& text,
                               const std::vector<std::string>& badFields) {
    if (badFields.empty()) return false;
    std::string backup = KeepText(key, text);
    std::string list;
    for (const auto& f : badFields) list += (list.empty() ? "" : "; ") + f;
    engine::Log::Error("saved record \"", key, "\" has unusable fields (", list, "); kept as \"", backup,
                       "\", those fields take their defaults");
    return true;
}
