// The home stand-by timer: after some seconds of home idleness with the caged fish at
// rest it asks the home overlay to let the fish invite the player to play, and tells
// the home bar when the idle spell ends. Counted on the engine's fixed steps.
#pragma once

#include "engine/core/Component.h"

class FishStandByController : public engine::Component {
public:
    float time = 5;  // idle seconds before the invitation
    float timer = 0;
    bool resetFlag = false;
    bool forceStopFlag = false;
    bool longTimeNoOperate = false;

    // Makes the timer's scene object (once) and returns it.
    static FishStandByController* CreateInScene();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    // One count step of `dt` seconds.
    void Step(float dt);
    // Something else is going on: a touch, a tour, the unlock tip, a panel, a flight.
    bool CheckNeedStop() const;
    bool FishIsPlayingAnimation() const;
    void TimeOut();
    void ForceStop();
    void Restart() { forceStopFlag = false; }
    void ResetTimer() { timer = 0; }
};
