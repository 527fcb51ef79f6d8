#include "services/GameSaveData.h"

#include "data/codec/CorruptRecord.h"
#include "engine/prefs/PlayerPrefs.h"

namespace QuorlySDK {

std::string GameSaveData::GetData(const std::string& name) { return engine::PlayerPrefs::GetString(name, ""); }

bool GameSaveData::Exist(const std::string& name) { return engine::PlayerPrefs::HasKey(name); }

void GameSaveData::SetText(const std::string& name, const std::string& text, bool flush) {
    engine::PlayerPrefs::SetString(name, text);
    if (flush) engine::PlayerPrefs::Save();
}

void GameSaveData::KeepUnreadable(const std::string& name, const std::string& text, const std::string& error) {
    // The copy and the removal are one change of the store: a crash keeps both or neither.
    engine::PlayerPrefs::Transaction change;
    CorruptRecord::Keep(name, text, error);
    engine::PlayerPrefs::DeleteKey(name);
}

}  // namespace QuorlySDK
