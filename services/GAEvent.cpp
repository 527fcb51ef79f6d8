/*
 * Turns the game's typed analytics calls into records for the third channel of AnalyticsService.
 * The senders build a name and, where needed, an ordered set of properties, log a line and hand
 * both to Write, which stamps the channel. Gains and costs share Resource and differ in the flow
 * word. Nothing is remembered between calls, so this code itself enforces no order between Init
 * and the senders.
 */
#include "services/GAEvent.h"

#include "framework/helpers/Utils.h"
#include "services/AnalyticsService.h"

namespace QuorlyGame {

namespace {

// Fills the marks in the order {0}, {1}, {2}, working on its own copy of the template.
// "ADBanner:Loaded:{0}" with a = "X" becomes "ADBanner:Loaded:X"; b and c are ignored because
// their marks do not occur.
std::string Format(std::string text, const std::string& a, const std::string& b, const std::string& c) {
    const std::string args[] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        // The search resumes behind the inserted text, so an argument that itself contains the
        // mark cannot make the loop run forever.
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + args[i].size()))
            text.replace(at, mark.size(), args[i]);
    }
    return text;
}

void Write(const char* kind, const std::string& name, nlohmann::ordered_json props = nlohmann::ordered_json::object()) {
    AnalyticsService::Instance().Write({AnalyticsChannel::Third, kind, name, std::move(props)});
}

// `label` reaches the log only; the record tells a gain from a cost by `flow`. The amount is
// passed on with the sign the caller gave it.
void Resource(const char* flow, const char* label, const std::string& currency, int amount, const std::string& itemType,
              const std::string& itemId) {
    Utils::DebugLog(DebugType::STAT_INFO, std::string("GA ResourceEvent ") + label + ": currency=" + currency +
                                              ";amount=" + std::to_string(amount) + ";itemtype=" + itemType +
                                              ";itemid=" + itemId);
    Write("resource", currency,
          {{"flow", flow}, {"currency", currency}, {"amount", amount}, {"item_type", itemType}, {"item_id", itemId}});
}

}  // namespace

void GAEvent::Init() { Write("init", "start"); }

void GAEvent::SendFlow(const std::string& key, const std::string& a, const std::string& b, const std::string& c) {
    const std::string name = Format(key, a, b, c);
    Utils::DebugLog(DebugType::STAT_INFO, "GA DesignEvent: flow:key=" + name);
    Write("design", name);
}

void GAEvent::SendSimple(const std::string& key) {
    Utils::DebugLog(DebugType::STAT_INFO, "GA DesignEvent: key=" + key + ";");
    Write("design", key);
}

// The log line uses the same crossed naming as the record: its itemType shows itemId and its
// itemId shows the product name. The product with 100 is a float before it is cut, so 4.99 becomes
// about 498.99997 and is sent as 498.
void GAEvent::SendPurchase(float amount, const std::string& purduceName, const std::string& itemId,
                           const std::string& itemType) {
    Utils::DebugLog(DebugType::STAT_INFO, "GA BusinessEvent amount=" + std::to_string(amount) + ";itemType=" + itemId +
                                              ";itemId=" + purduceName + ";cartType=" + itemType);
    // The mapping below is odd on purpose and must stay as it is: the reports already
    // collected by the service (and whoever reads them) take the item type from the
    // item id, the item id from the product name, the amount in whole cents cut toward
    // zero, and the currency as "USD" whatever the store charged.
    const int cents = static_cast<int>(amount * 100);
    Write("business", purduceName,
          {{"currency", "USD"},
           {"amount", cents},
           {"item_type", itemId},
           {"item_id", purduceName},
           {"cart_type", itemType}});
}

void GAEvent::GetResource(const std::string& currency, int amount, const std::string& itemType,
                          const std::string& itemId) {
    Resource("source", "Get", currency, amount, itemType, itemId);
}

void GAEvent::CostResource(const std::string& currency, int amount, const std::string& itemType,
                           const std::string& itemId) {
    Resource("sink", "Cost", currency, amount, itemType, itemId);
}

// Only 1 and 2 select their own dimension; any other index, including 0 and negative ones, lands
// in the third.
void GAEvent::SetTag(int index, const std::string& tag) {
    Utils::DebugLog(DebugType::GAMEPLAY_INFO, "index: " + std::to_string(index) + ", tag: " + tag);
    const char* dimension = index == 2   ? "custom_dimension_02"
                            : index == 1 ? "custom_dimension_01"
                                         : "custom_dimension_03";
    Write("dimension", dimension, {{"value", tag}});
}

}  // namespace QuorlyGame
