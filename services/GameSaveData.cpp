#include "services/GameSaveData.h"

#include "data/codec/CorruptRecord.h"
#include "engine/prefs/PlayerPrefs.h"

namespace QuorlySDK {

void GameSaveData::KeepUnreadable(const std::string& name, const std::string& text, const std::string& error) {
    // The copy and the removal are one change of the store: a crash keeps both or neither.
    engine::PlayerPrefs::Transaction change;
    CorruptRecord::Keep(name, text, error);
    engine::PlayerPrefs::DeleteKey(name);
}

}  // namespace QuorlySDK
