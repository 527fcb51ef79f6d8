/*
 * Turns the remote ad settings into the switches, pacing numbers and provider list that the ad
 * start-up reads. Init registers the built-in defaults and starts the remote provider; its ready
 * callback runs OnAdConfigReady, which parses the strings and broadcasts the result. Reads go
 * through GetValue, which answers with an empty string until the provider is ready.
 */
#include "services/AdConfig.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "services/QuorlyUtils.h"
#include "services/RemoteConfigProvider.h"
#include "services/RemoteConfigService.h"
#include "services/SdkMessenger.h"

namespace QuorlySDK {

namespace {

// The built-in ad settings the remote service answers with until (or unless) the remote
// side names others; a desktop run serves the simulated networks with them.
void ApplyBuiltInDefaults() {
    auto text = engine::Resources::LoadText("Json/AdRemoteDefaults");
    if (!text) return;
    // With exceptions switched off, malformed text gives a discarded value, which the is_object
    // test below also catches.
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) {
        QuorlyUtils::Log("Json/AdRemoteDefaults is no JSON object, no built-in ad settings");
        return;
    }
    std::map<std::string, std::string> defaults;
    // Values that are not strings are passed over; get<std::string> would throw on them.
    for (auto& [key, value] : j.items())
        if (value.is_string()) defaults[key] = value.get<std::string>();
    AdRemoteConfig::Instance().SetDefaults(std::move(defaults));
}

}  // namespace

AdConfig::AdConfig() = default;
AdConfig::~AdConfig() = default;

void AdConfig::SetDefaultValue() {
    showBanner = showInterstitial = showRewardedVideo = false;
    showInterval = showVideoTimes = menuVideoInterval = resumeVideo = delay = 0;
    isInit = false;
}

// The defaults are set before the fetch starts. The callback and remoteConfig are also in place
// before hosted->Init, since OnAdConfigReady reads its values through remoteConfig.
void AdConfig::Init() {
    SetDefaultValue();
    ApplyBuiltInDefaults();
    auto hosted = std::make_shared<HostedRemoteConfig>();
    hosted->onConfigReady = [this] { OnAdConfigReady(); };
    remoteConfig = hosted;
    hosted->Init();
}

std::string AdConfig::GetValue(const std::string& key) {
    if (!remoteConfig || !remoteConfig->ready) return {};
    return remoteConfig->GetValue(key);
}

AdConfig::Opts AdConfig::ParserParams(const std::string& text) {
    Opts out;
    if (text.empty()) return out;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        const std::string piece = text.substr(start, end - start);
        const std::size_t eq = piece.find('=');
        // For "a=1;b=x=y;c=" this keeps a with "1" and c with an empty value, and drops b for its
        // second "=". The empty piece after a trailing ";" has no "=" and is dropped too.
        if (eq != std::string::npos && piece.find('=', eq + 1) == std::string::npos) {
            out.emplace_back(piece.substr(0, eq), piece.substr(eq + 1));
            QuorlyUtils::Log("ParserParams key " + out.back().first + ", val = " + out.back().second);
        }
        start = end + 1;
    }
    return out;
}

// With "admob=1;fb=0;fb2=1" it appends admob and fb2. True means only that a list was there, even
// if no name in it is on.
bool AdConfig::ParseProviders(const std::string& key) {
    const std::string value = GetValue(key);
    if (value.empty()) return false;
    for (const auto& [name, on] : ParserParams(value))
        if (on == "1") providers.push_back(name);
    return true;
}

void AdConfig::OnAdConfigReady() {
    // Must come first: the flag picks which provider list is read next, and which option lists the
    // getters return later. It is static, and keeps its value when the list has no "admob" key.
    for (const auto& [key, value] : GetBiddingOpts())
        if (key == "admob") hasAdmobBidding = value == "1";
    if (ParseProviders(hasAdmobBidding ? "ad_provider_abid" : "ad_provider")) isInit = true;
    for (const auto& [key, value] : GetOpts("ad_opts")) {
        if (key == "banner_on") showBanner = value == "1";
        else if (key == "full_on") showInterstitial = value == "1";
        else if (key == "rewardedvideo_on") showRewardedVideo = value == "1";
    }
    // A missing key leaves the 0 from SetDefaultValue; the numbers passed to ParserInt matter only
    // for keys that are present.
    for (const auto& [key, value] : GetOpts("full_opts_extra")) {
        if (key == "times") showInterval = QuorlyUtils::ParserInt(value, 3);
        else if (key == "video_cap") showVideoTimes = QuorlyUtils::ParserInt(value, 100);
        else if (key == "video_menu") menuVideoInterval = QuorlyUtils::ParserInt(value, 10);
        else if (key == "delay") delay = QuorlyUtils::ParserInt(value, 0);
        else if (key == "rewardedvideo") resumeVideo = QuorlyUtils::ParserInt(value, 0);
    }
    // Sent even when no provider list was found, so hearers must check isInit.
    SdkMessenger::Bus().Broadcast<AdConfig*>(AD_CONFIG_INITED, this);
}

}  // namespace QuorlySDK
