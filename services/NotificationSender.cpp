/*
 * Connects the app's pause and resume to the notification service. Init creates one object
 * carrying the service and a PauseListener, which forwards the events to the singleton; Send
 * builds the notification and the service stores it. The service pointer does not own its
 * component and is cleared when that object is destroyed.
 */
#include "services/NotificationSender.h"

#include "engine/core/GameObject.h"
#include "services/LocalNotificationsManager.h"
#include "services/QuorlyUtils.h"
#include "services/SdkSettings.h"

namespace QuorlyGame {

// A second call keeps the existing object and its pending notifications and just registers the
// channel again.
void NotificationSender::Init() {
    if (!notificationsManager) {
        engine::GameObject* go = engine::GameObject::Create("UTNotificationsManager");
        notificationsManager = go->AddComponent<LocalNotificationsManager>();
        go->AddComponent<PauseListener>();
    }
    notificationsManager->Initialize({{"Fish", "GooglePlay", "Generic notifications"}});
}

void NotificationSender::Send(int id) {
    if (!notificationsManager || !notificationsManager->initialized()) return;
    LocalNotification n;
    n.id = id;
    n.title = QuorlySDK::SdkSettings::Instance().Text("productName");
    // Delivery is an absolute universal time: if now is 1000000, the reminder is due at 1082800.
    const std::int64_t now = QuorlySDK::QuorlyUtils::GetTimeStamp(true);
    if (id == LONG_TIME_NO_SEE) {
        n.text = kReminderText;
        n.deliveryTime = now + kReminderDelaySeconds;
    } else if (id == TEST) {
        n.text = kTestText;
        n.deliveryTime = now + kTestDelaySeconds;
    } else {
        return;
    }
    // Scheduling replaces an entry with the same id, so two pauses in a row still leave one
    // reminder, timed from the later pause.
    notificationsManager->ScheduleNotification(n);
}

void NotificationSender::Cancel(int id) {
    if (notificationsManager) notificationsManager->CancelNotification(id);
}

void NotificationSender::CancelAll() {
    if (notificationsManager) notificationsManager->CancelAllNotifications();
}

void NotificationSender::OnApplicationPause(bool paused) {
    if (paused) Send(LONG_TIME_NO_SEE);
    else CancelAll();
}

void NotificationSender::PauseListener::OnApplicationPause(bool paused) {
    NotificationSender::Instance().OnApplicationPause(paused);
}

// The sender may already be gone during teardown, hence the HasInstance test. With the pointer
// cleared, Send and the cancels do nothing instead of reaching a destroyed component.
void NotificationSender::PauseListener::OnDestroy() {
    // The service's object is gone (the world was cleared): a later Init makes a new one.
    if (NotificationSender::HasInstance()) NotificationSender::Instance().notificationsManager = nullptr;
}

}  // namespace QuorlyGame
