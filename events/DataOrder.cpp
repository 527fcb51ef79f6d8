/*
 * Keeps the list of paid orders in memory and mirrors it as JSON in PlayerPrefs. An order enters
 * as paid, is moved to granted through SetOrder, and the ones still paid are broadcast again when
 * loading completes. Init has to run first, since loading replaces the whole list. Store only
 * hands the text to PlayerPrefs, while Save also flushes it.
 */
#include "events/DataOrder.h"

#include <nlohmann/json.hpp>

#include "data/LoadingEvent.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "events/PurchaseEvents.h"

namespace SolitaireMarlune {

namespace {

// Short enough for a log line: the end of the order id (the receipt carries no secret,
// but a whole receipt is no use in a log).
std::string Brief(const std::string& id) { return id.size() <= 12 ? id : "..." + id.substr(id.size() - 12); }

}  // namespace

void DataOrder::Init() {
    InitData();
    // A repeated Init reloads the list but must not add a second listener, or each pending order
    // would be announced twice.
    if (!listening_) {
        listening_ = true;
        engine::Messenger::AddListener<>(
            Assets::Scripts::Utilities::Event::LoadingEvent::LoadingUICompleted, [this] { CheckOrders(); }, this);
    }
}

void DataOrder::InitData() {
    orderList_.clear();
    const std::string text = engine::PlayerPrefs::GetString(SaveName, "");
    // With exceptions turned off, broken JSON comes back as a discarded value that fails the
    // is_object test below, so bad text cannot throw here.
    const auto json = text.empty() ? nlohmann::json() : nlohmann::json::parse(text, nullptr, false);
    const bool valid = json.is_object() && json.contains("orderList") && json["orderList"].is_array();
    if (!valid) {
        if (!text.empty()) {
            // Keep the unreadable book for inspection instead of losing it.
            engine::Log::Error("DataOrder: saved order book is not readable; starting an empty one");
            engine::PlayerPrefs::SetString(std::string(SaveName) + "_corrupt", text);
        }
        // The copy above is set first, so this flush covers both it and the new empty list.
        Save();
        return;
    }
    for (const auto& e : json["orderList"]) {
        if (!e.is_object() || !e.contains("orderId") || !e["orderId"].is_string()) {
            engine::Log::Error("DataOrder: an order without an id is left out");
            continue;
        }
        OrderObject o;
        o.orderId = e["orderId"].get<std::string>();
        if (e.contains("produceName") && e["produceName"].is_string()) o.produceName = e["produceName"];
        // An entry with no integer status keeps the default kPaid, so it counts as undelivered and
        // is announced again.
        if (e.contains("status") && e["status"].is_number_integer()) o.status = e["status"].get<int>();
        orderList_.push_back(std::move(o));
    }
}

void DataOrder::Store() {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& o : orderList_)
        list.push_back({{"orderId", o.orderId}, {"produceName", o.produceName}, {"status", o.status}});
    engine::PlayerPrefs::SetString(SaveName, nlohmann::json{{"orderList", list}}.dump());
}

void DataOrder::Save() {
    Store();
    engine::PlayerPrefs::Flush();
}

const OrderObject* DataOrder::CreateOrder(const std::string& orderId, const std::string& produceName) {
    // A known receipt adds nothing and returns null, which tells the caller this is no new order.
    // The save still flushes any status set since the last one.
    if (GetByOrderId(orderId)) {
        Save();
        return nullptr;
    }
    orderList_.push_back({orderId, produceName, OrderObject::kPaid});
    Save();
    // The pointer leads into the vector: a later CreateOrder or InitData can leave it dangling, so
    // use it at once and don't keep it.
    return &orderList_.back();
}

void DataOrder::SetOrder(const std::string& orderId, int status) {
    for (auto& o : orderList_)
        if (o.orderId == orderId) {
            o.status = status;
            break;
        }
    // An unknown id changes no order, yet the list is stored all the same.
    Store();
}

const OrderObject* DataOrder::GetByOrderId(const std::string& oid) const {
    for (const auto& o : orderList_)
        if (o.orderId == oid) return &o;
    return nullptr;
}

// One entry per granted order, so a product bought twice appears twice.
std::vector<std::string> DataOrder::GetUserProducts() const {
    std::vector<std::string> out;
    for (const auto& o : orderList_)
        if (o.status == OrderObject::kGranted) out.push_back(o.produceName);
    return out;
}

void DataOrder::CheckOrders() {
    // Ids are copied out first because a listener may call CreateOrder or SetOrder while handling
    // the broadcast, and growing orderList_ would break a loop running over it.
    std::vector<std::string> pending;
    for (const auto& o : orderList_)
        if (o.status == OrderObject::kPaid) pending.push_back(o.orderId);
    for (const auto& id : pending) {
        engine::Log::Info("DataOrder: announcing the undelivered order ", Brief(id));
        engine::Messenger::Broadcast<std::string>(PurchaseEvents::purchase_success, id);
    }
}

}  // namespace SolitaireMarlune
