// Remote configuration and the analytics milestones of play time. So far:
// start-up (no remote service is reached yet, so the built-in tables stay in use),
// the HaveGetData flag the start-up chain polls, and the play-time checks.
#pragma once

#include "engine/singleton/Singleton.h"

class FirebaseManager : public engine::Singleton<FirebaseManager> {
public:
    // True from creation; cleared only while fetched remote values are being applied.
    bool HaveGetData = true;
    void Init() { initialised_ = true; }
    bool initialised() const { return initialised_; }

    static void CheckDailyGameTime();
    static void CheckGameTime();

private:
    bool initialised_ = false;
};
