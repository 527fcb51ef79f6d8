/*
 * Forms the untyped half of the record store: the header's templates turn records into text and
 * back, and these functions pass that text to PlayerPrefs and damaged text to CorruptRecord.
 */
#include "data/records/DataStorage.h"

#include "data/codec/CorruptRecord.h"
#include "engine/prefs/PlayerPrefs.h"

namespace SolitaireMarlune {

// Absent and empty look alike here, which is why Load asks Exist first.
std::string DataStorage::GetData(const std::string& name) { return engine::PlayerPrefs::GetString(name, ""); }

bool DataStorage::Exist(const std::string& name) { return engine::PlayerPrefs::HasKey(name); }

void DataStorage::SetText(const std::string& name, const std::string& text, bool flush) {
    engine::PlayerPrefs::SetString(name, text);
    if (flush) engine::PlayerPrefs::Save();
}

void DataStorage::KeepUnreadable(const std::string& name, const std::string& text, const std::string& error) {
    CorruptRecord::Keep(name, text, error);
}

void DataStorage::KeepBadFields(const std::string& name, const std::string& text,
                                const std::vector<std::string>& problems) {
    CorruptRecord::KeepFields(name, text, problems);
}

}  // namespace SolitaireMarlune
