// The game's one reminder: when the app goes to the background a local notification is
// planned 23 hours later inviting the player back for the daily bonus; when it comes
// back every pending notification is cancelled, so at most one reminder is ever pending.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/singleton/Singleton.h"

class LocalNotificationsManager;

namespace QuorlyGame {

class NotificationSender : public engine::Singleton<NotificationSender> {
public:
    static constexpr int TEST = 10000;
    static constexpr int LONG_TIME_NO_SEE = 10001;
    static inline const std::string LONG_TIME_NO_SEE_TEXT =
        " \U0001F381\U0001F381 Your daily bonus awaits! Collect it and play a round of Solitaire. ";
    static inline const std::string kReminderText =
        " \U0001F381\U0001F381 Your daily bonus awaits! Collect it and play a round of Solitaire. \U0001F60D ";
    static inline const std::string kTestText = "\U0001F381 test notifications";
    static constexpr int kReminderDelaySeconds = 82800;
    static constexpr int kTestDelaySeconds = 10;

    // Creates the service's object "UTNotificationsManager" (kept for the run) when there
    // is none, with the channel "Fish", and the listener of the app's pause and resume.
    void Init();
    // Schedules the reminder (10001) or the test notification (10000); nothing for other
    // ids or before Init.
    void Send(int id);
    void Cancel(int id);
    void CancelAll();

    // Going to the background plans the reminder; coming back cancels everything.
    void OnApplicationPause(bool paused);

    LocalNotificationsManager* notificationsManager = nullptr;

    // Passes the app's pause and resume to the sender.
    class PauseListener : public engine::Component {
    public:
        void OnApplicationPause(bool paused) override;
        void OnDestroy() override;
        bool WantsUpdate() const override { return false; }
    };
};

}  // namespace QuorlyGame
