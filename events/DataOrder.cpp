#include "events/DataOrder.h"

#include <nlohmann/json.hpp>

#include "data/LoadingEvent.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"

void DataOrder::Init() {
    std::string text = engine::PlayerPrefs::GetString(SaveName, "");
    bool valid = !text.empty() && nlohmann::json::accept(text);
    if (!valid) {
        if (!text.empty()) {
            // Keep the unreadable book for inspection instead of losing it.
            engine::Log::Error("DataOrder: saved order book is not valid JSON; starting an empty one");
            engine::PlayerPrefs::SetString(std::string(SaveName) + "_corrupt", text);
        }
        text = nlohmann::json{{"orderList", nlohmann::json::array()}}.dump();
        engine::PlayerPrefs::SetString(SaveName, text);
        engine::PlayerPrefs::Save();
    }
    datasave_ = text;
    if (!listening_) {
        listening_ = true;
        engine::Messenger::AddListener<>(
            Assets::Scripts::Utilities::Event::LoadingEvent::LoadingUICompleted, [this] { ++pendingChecks_; }, this);
    }
}
