// The whole school's swimming: at home it rebalances the depth areas every 2 s so that
// most fish stay near the floor; during a deal it replaces the fish's own swimming by
// slow crossings of the background behind the cards, one fish every few seconds.
//
// A crossing whose path would cross the caged fish's cage is drawn again, a bounded
// number of times; a fish whose every draw meets the cage waits for its next turn. Only
// one crossing walk runs at a time: showing the cards again restarts it.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/singleton/Singleton.h"

class FishBase;

class FishMoveRuleManager : public engine::Singleton<FishMoveRuleManager> {
public:
    // Draws of one crossing before the fish is skipped for this turn.
    static constexpr int kMaxCrossingDraws = 8;

    ~FishMoveRuleManager();

    // Takes the main camera and the tank's view from the scene controller.
    void Init();
    // The area balancing (a timer handler, every 2 s while the fish are at home).
    void CheckArea(float seconds);
    // Starts the in-deal crossings; they run on by themselves until StopGamingMove.
    void StartGamingMove();
    void StopGamingMove();
    // One crossing of `fish` from where it is to beyond the far edge; false when every
    // draw met the cage (the fish stays for this turn).
    bool StartCrossing(FishBase* fish);
    // Whether a crossing walk is under way.
    bool WalkRunning() const { return mWalkRunning; }

    engine::WeakRef<engine::Transform> mCameraTrans;
    engine::Vector2 mConfinePos{};
    float mCameraTransPosZ = 10;
    bool mIsFishGamingMove = false;
    float maxPosZ = -8;
    float minPosY = -2.5f;

private:
    // The walk's next visit: the fish at mWalkIndex in the registry, then a wait.
    void WalkStep(float seconds);
    void ScheduleWalk(float seconds);
    void EndWalk();

    bool mWalkRunning = false;
    std::size_t mWalkIndex = 0;
};
