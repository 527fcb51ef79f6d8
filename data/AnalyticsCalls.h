// What the game data and the framework send to the analytics services. The senders live
// on a higher floor; the composition root plugs them in here, so the player's state can
// report its changes without knowing them. A call with nothing plugged in is dropped.
#pragma once

#include "engine/core/Seam.h"
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace QuorlyGame {

// The operations on analytics user properties (and the kinds of once, updatable and
// overwritable events).
enum class TAEventType { ONCE = 0, ADD = 1, SET = 2 };

}  // namespace QuorlyGame

struct AnalyticsCalls {
    // The main service's event, with the common properties added by its sender.
    engine::Seam<void(const std::string&, nlohmann::ordered_json)> sendEvent{"AnalyticsCalls.sendEvent"};
    engine::Seam<void(QuorlyGame::TAEventType, const std::string&, nlohmann::ordered_json)> sendUserProps{
        "AnalyticsCalls.sendUserProps"};
    // The fish-food purchase milestones, after the purchase count has grown.
    engine::Seam<void()> buyFishfoodEvent{"AnalyticsCalls.buyFishfoodEvent"};

    static AnalyticsCalls& Get() {
        static AnalyticsCalls calls;
        return calls;
    }
    static void SendEvent(const std::string& name,
                          nlohmann::ordered_json properties = nlohmann::ordered_json::object()) {
        if (auto& f = Get().sendEvent) f(name, std::move(properties));
    }
    static void SendUserProps(QuorlyGame::TAEventType type, const std::string& key, nlohmann::ordered_json value) {
        if (auto& f = Get().sendUserProps) f(type, key, std::move(value));
    }
    static void BuyFishfoodEvent() {
        if (auto& f = Get().buyFishfoodEvent) f();
    }
};
