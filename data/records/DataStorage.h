// The card game's key-to-JSON store: any record written in the typed-converter JSON form
// under a key of the caller's choice. Save flushes the preferences store (hands every change
// so far to its writer; inside a store transaction, at the transaction's end).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/codec/RecordJson.h"
#include "engine/singleton/Singleton.h"

namespace SolitaireMarlune {

class DataStorage : public engine::Singleton<DataStorage> {
public:
    // Writes `data` under `name`, then flushes the store.
    template <typename T>
    void Save(const std::string& name, const T& data) {
        SetText(name, RecordJson::Write(data, JsonForm::TypedConverter), true);
    }
    // The same without the flush.
    template <typename T>
    void DefaultSave(const std::string& name, const T& data) {
        SetText(name, RecordJson::Write(data, JsonForm::TypedConverter), false);
    }
    // The record under `name`; nothing when the key is absent. Empty text (a record is never
    // written so) or text that is not JSON (or not a record's object) also gives nothing. A
    // record whose fields partly do not fit loads the others, those fields keeping their
    // defaults. Either way the damaged text is logged and kept under "<name>_corrupt".
    template <typename T>
    std::optional<T> Load(const std::string& name) {
        if (!Exist(name)) return std::nullopt;
        std::string text = GetData(name);
        if (text.empty()) {
            KeepUnreadable(name, text, "empty text");
            return std::nullopt;
        }
        T value{};
        std::string error;
        if constexpr (DescribedRecord<T>) {
            auto j = RecordJson::Parse(text, error);
            std::vector<std::string> problems;
            if (!j || !RecordJson::ReadFields(*j, value, JsonForm::TypedConverter, problems)) {
                KeepUnreadable(name, text, j ? "not a JSON object" : error);
                return std::nullopt;
            }
            KeepBadFields(name, text, problems);
            return value;
        } else {
            if (!RecordJson::Read(text, value, JsonForm::TypedConverter, error)) {
                KeepUnreadable(name, text, error);
                return std::nullopt;
            }
            return value;
        }
    }
    // The stored text itself; empty when the key is absent.
    std::string GetData(const std::string& name);
    bool Exist(const std::string& name);

private:
    void SetText(const std::string& name, const std::string& text, bool flush);
    void KeepUnreadable(const std::string& name, const std::string& text, const std::string& error);
    void KeepBadFields(const std::string& name, const std::string& text, const std::vector<std::string>& problems);
};

}  // namespace SolitaireMarlune
