// Analytics event senders. So far: the banner-hide report, the new-player funnel
// step, plain events and user properties, all recorded (the analytics sinks come later).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace QuorlyGame {

// The operations on analytics user properties.
enum class TAEventType { ONCE, ADD, SET };

class TAEvent {
public:
    // The steps and sources recorded so far, in order.
    static inline std::vector<std::string> funnelSteps;
    static inline std::vector<std::string> bannerHideSources;
    // Builds the property "banner_hide_source"; sends nothing.
    static void SendBannerHideEvent(const std::string& banner_hide_source) {
        bannerHideSources.push_back(banner_hide_source);
    }
    // User properties set (operation SET), in order: name and value.
    static inline std::vector<std::pair<std::string, bool>> userSets;
    static void UserSet(const std::string& name, bool value) { userSets.emplace_back(name, value); }
    // The "funnel_new_player" event with "funnel_key" = flow.
    static void SendFunnelNewPlayerEvent(const std::string& flow) { funnelSteps.push_back(flow); }

    // Plain events with their properties, in order.
    static inline std::vector<std::pair<std::string, nlohmann::ordered_json>> events;
    static void SendEvent(const std::string& name, nlohmann::ordered_json properties) {
        events.emplace_back(name, std::move(properties));
    }
    // Numeric user properties by operation, in order.
    struct UserProp {
        TAEventType type;
        std::string name;
        double value;
    };
    static inline std::vector<UserProp> userProps;

    // Ad events ("ad_opened", "ad_finished") with the ad type, provider and situation, in order.
    struct AdEventRecord {
        std::string event, adType, adName, situation;
    };
    static inline std::vector<AdEventRecord> adEvents;
    static void SendAdEvent(const std::string& event, const std::string& adType, const std::string& adName,
                            const std::string& situation) {
        adEvents.push_back({event, adType, adName, situation});
    }
    static void SendUserProps(TAEventType type, const std::string& name, double value) {
        userProps.push_back({type, name, value});
    }
};

}  // namespace QuorlyGame
