// The local-notification service of the desktop: channels, a schedule of pending
// notifications (one per id), cancel one, cancel all. Nothing pops up on a desktop, so
// every change is written as one JSON line to the schedule file in the data folder
// (settings "notifications/file"), where tests and a curious player can read what a phone
// would show and when. The file is bounded ("notifications/maxBytes"): a line that would
// pass the bound first rewrites the file as the pending notifications alone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct LocalNotification {
    int id = 0;
    std::string title;
    std::string text;
    // Universal time of delivery, whole seconds since 1970-01-01.
    std::int64_t deliveryTime = 0;
};

class LocalNotificationsManager : public engine::Component {
public:
    void Initialize(std::vector<NotificationChannel> channels);
    bool initialized() const { return initialized_; }
    const std::vector<NotificationChannel>& channels() const { return channels_; }

    // Replaces a pending notification with the same id.
    void ScheduleNotification(const LocalNotification& notification);
    void CancelNotification(int id);
    void CancelAllNotifications();
    const std::vector<LocalNotification>& pending() const { return pending_; }

    bool WantsUpdate() const override { return false; }

private:
    void Record(const std::string& line);

    bool initialized_ = false;
    std::vector<NotificationChannel> channels_;
    std::vector<LocalNotification> pending_;
};
