// Plain events to the second analytics service, sent only once that service is usable.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/singleton/Singleton.h"

class FirebaseEvent : public engine::Singleton<FirebaseEvent> {
public:
    static constexpr const char* AD_VIEW = "fa_ad_view";
    static constexpr const char* CONTENT_ID = "fa_content_id";
    static constexpr const char* CONTENT_TYPE = "fa_content_type";
    static constexpr const char* REVENUE = "fa_revenue";
    static constexpr const char* CURRENCY = "fa_currency";
    static constexpr const char* PURCHASE = "fa_purchase";

    using Values = std::vector<std::pair<std::string, std::string>>;

    void OnEvent(const std::string& key);
    // One text parameter per entry, in order.
    void OnEvent(const std::string& key, const Values& values);
    // Whether the preferences integer under `key` is 1.
    bool GetEventSign(const std::string& key) const;
    void SendActiveUser() {}
    void SendLevelSuccess() {}
};
