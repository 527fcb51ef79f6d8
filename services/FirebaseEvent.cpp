#include "services/FirebaseEvent.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/AdInit.h"
#include "services/AnalyticsService.h"

void FirebaseEvent::OnEvent(const std::string& key) { OnEvent(key, {}); }

void FirebaseEvent::OnEvent(const std::string& key, const Values& values) {
    if (!AdInit::firebaseIsReady) return;
    engine::Log::Debug("FirebaseEvent: ", key);
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [name, value] : values) params[name] = value;
    AnalyticsService::Instance().Write({AnalyticsChannel::Second, "event", key, params});
}

bool FirebaseEvent::GetEventSign(const std::string& key) const { return engine::PlayerPrefs::GetInt(key, 0) == 1; }
