#include "services/Config.h"

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "services/QuorlyUtils.h"

namespace QuorlySDK {

namespace {

// A member that is missing (or not a whole number) reads as 0, as the record's default.
int Member(const nlohmann::json& j, const char* name) {
    auto it = j.find(name);
    if (it == j.end() || !it->is_number_integer()) return 0;
    const auto v = it->get<long long>();
    return v < INT32_MIN || v > INT32_MAX ? 0 : static_cast<int>(v);
}

}  // namespace

void Config::Init() {
    QuorlyUtils::Log("QuorlySDK Version:" + VERSION);
    auto text = engine::Resources::LoadText("QuorlySDKConfig/config");
    if (!text) {
        QuorlyUtils::Log("QuorlySDK config is missing; the built-in values stay");
        return;
    }
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        QuorlyUtils::Log("QuorlySDK config is not a JSON object; the built-in values stay");
        return;
    }
    ConfigObject obj;
    obj.BannerPosition = Member(j, "BannerPosition");
    obj.AdOrientation = Member(j, "AdOrientation");
    obj.BiddingTimeout = Member(j, "BiddingTimeout");
    QuorlyUtils::Log("QuorlySDK configObject:" + std::to_string(obj.BannerPosition) + "..." +
                     std::to_string(obj.AdOrientation));
    UpdateConfig(obj);
}

void Config::UpdateConfig(const ConfigObject& obj) {
    BANNER_POSITION = obj.BannerPosition;
    AD_ORIENTATION = obj.AdOrientation;
    BIDDING_TIMEOUT = obj.BiddingTimeout;
}

}  // namespace QuorlySDK
