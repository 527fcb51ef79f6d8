// The ad start-up's shared switches and its analytics side: whether the second analytics
// service is usable (set by its start-up, read by its event sender), and the start of
// the analytics, attribution and log-event senders when the first scene starts, with the
// user properties of the app's start and return.
#pragma once

#include "engine/core/Component.h"

class AdInit {
public:
    static inline bool firebaseIsReady = false;

    // Starts the log-event sender, the third service, the main sender (its user id and
    // whitelist) and the attribution service (with the developer key of the settings),
    // then reports the start: "first_game_start_time" once and "af_start_game". Also
    // sets "last_game_start_time" each time the app comes back from the background.
    static void StartAnalytics();

    class ResumeListener : public engine::Component {
    public:
        void OnApplicationPause(bool paused) override;
        bool WantsUpdate() const override { return false; }
    };
};
