// The SDK's typed records in the preferences store, written as the game's records are
// (DataStorage: the JSON text of the fields in typed-converter form under a preferences
// key; Save hands the change to the store's writer at once, DefaultSave leaves it for
// the next save).
// Saved text that cannot be read as the record reads as absent: it is logged and kept
// under "<name>_corrupt" so that the caller's fresh default record loses nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/codec/RecordJson.h"
#include "data/records/DataStorage.h"
#include "engine/singleton/Singleton.h"

namespace QuorlySDK {

class GameSaveData : public engine::Singleton<GameSaveData> {
public:
    template <typename T>
    void Save(const std::string& name, const T& data) {
        SolitaireMarlune::DataStorage::Instance().Save(name, data);
    }
    template <typename T>
    void DefaultSave(const std::string& name, const T& data) {
        SolitaireMarlune::DataStorage::Instance().DefaultSave(name, data);
    }
    // The record under `name`; nothing when the key is absent or empty, or when its text
    // cannot be read as the record (then logged and kept aside).
    template <typename T>
    std::optional<T> Load(const std::string& name) {
        std::string text = GetData(name);
        if (text.empty()) return std::nullopt;
        T value{};
        std::string error;
        if (!RecordJson::Read(text, value, JsonForm::TypedConverter, error)) {
            KeepUnreadable(name, text, error);
            return std::nullopt;
        }
        return value;
    }
    // The stored text itself; empty when the key is absent.
    std::string GetData(const std::string& name) { return SolitaireMarlune::DataStorage::Instance().GetData(name); }
    bool Exist(const std::string& name) { return SolitaireMarlune::DataStorage::Instance().Exist(name); }

private:
    void KeepUnreadable(const std::string& name, const std::string& text, const std::string& error);
};

}  // namespace QuorlySDK
