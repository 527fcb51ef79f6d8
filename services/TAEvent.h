// Analytics event senders. So far: the banner-hide report, the new-player funnel
// step and user properties, all recorded (the analytics sinks come later).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace QuorlyGame {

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
};

}  // namespace QuorlyGame
