/*
 * Holds the pending notifications in memory and mirrors changes to a file of JSON lines. The
 * public methods change pending_ first and call Record afterwards; that order matters because
 * Record may rebuild the file from the list instead of appending the line.
 */
#include "services/LocalNotificationsManager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "services/QuorlyUtils.h"
#include "services/SdkSettings.h"

namespace {

// A null `n` gives a line with the operation alone, such as {"op":"cancelAll"}.
std::string Line(const char* op, const LocalNotification* n) {
    nlohmann::ordered_json j;
    j["op"] = op;
    if (n) {
        j["id"] = n->id;
        j["title"] = n->title;
        j["text"] = n->text;
        j["deliveryTime"] = n->deliveryTime;
    }
    return j.dump() + "\n";
}

}  // namespace

void LocalNotificationsManager::Initialize(std::vector<NotificationChannel> channels) {
    channels_ = std::move(channels);
    initialized_ = true;
}

// A replaced notification moves to the end: with ids 1 and 2 pending, scheduling 1 again leaves 2,
// 1.
void LocalNotificationsManager::ScheduleNotification(const LocalNotification& notification) {
    auto same = [&](const LocalNotification& n) { return n.id == notification.id; };
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(), same), pending_.end());
    pending_.push_back(notification);
    Record(Line("schedule", &notification));
}

// The line is written even when no pending notification has this id.
void LocalNotificationsManager::CancelNotification(int id) {
    auto same = [&](const LocalNotification& n) { return n.id == id; };
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(), same), pending_.end());
    nlohmann::ordered_json j;
    j["op"] = "cancel";
    j["id"] = id;
    Record(j.dump() + "\n");
}

void LocalNotificationsManager::CancelAllNotifications() {
    pending_.clear();
    Record(Line("cancelAll", nullptr));
}

void LocalNotificationsManager::Record(const std::string& line) {
    auto& settings = QuorlySDK::SdkSettings::Instance();
    const std::string file = settings.NotificationFile();
    const auto bound = static_cast<std::uintmax_t>(settings.NotificationFileMaxBytes());
    std::error_code ec;
    // A missing file counts as size 0 and is created by the append. A failed size query sets `ec`,
    // which is tested before the sum is used.
    const std::uintmax_t size = std::filesystem::exists(file, ec) ? std::filesystem::file_size(file, ec) : 0;
    // With a bound of 1000 and a file of 950 bytes, a 50-byte line is still appended, while a
    // 60-byte line leads to the rewrite.
    if (!ec && size + line.size() <= bound) {
        std::ofstream out(file, std::ios::binary | std::ios::app);
        out << line;
        if (out.flush()) return;
    }
    // Over the bound (or the file cannot be appended to): the file starts again from the
    // pending notifications, which already include this change.
    std::string text;
    for (const LocalNotification& n : pending_) text += Line("schedule", &n);
    // When the pending notifications alone pass the bound, the file is left empty; the list in
    // memory keeps them.
    if (text.size() > bound) text.clear();
    if (!QuorlySDK::QuorlyUtils::CreateFile(file, text))
        engine::Log::Warning("the notification schedule ", file, " cannot be written");
}
