// The tap handler of one fish: a pointer down on the fish's model makes it roll, turn
// toward the viewer, play its bend clip, burst off at speed or (one kind of fish) grow
// for a few seconds. Every tenth counted tap is ignored. Each reaction is reported to
// analytics as a "fish_tap" event.
#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

namespace engine {
class EventTrigger;
struct PointerEventData;
}  // namespace engine
class FishBase;

class FishTouchFlag {
public:
    explicit FishTouchFlag(FishBase* fish = nullptr) : mFishBase(fish) {}
    // Adds the pointer-event receiver to the fish's model (once it has one).
    void Init();
    // The pointer-down handler.
    void OnTouch(engine::PointerEventData& e);

    // The reactions (reached through a tap; public for their tests).
    void Roll();
    void Around();
    void SpeedBurst();
    void Growth();

    // The turn rate after `seconds` of a burst's speed-up (rising) or slow-down: one
    // unit per sixtieth of a second either way, whatever the frame rate, and never
    // below zero.
    static float BurstTurnRate(float rate, float seconds, bool rising);

    // With the developer flag on, every accepted tap hands the fish's middle point here
    // (a coin falls from it); empty in other builds.
    static inline std::function<void(engine::Vector3)> developerTap;

    FishBase* mFishBase = nullptr;
    engine::WeakRef<engine::EventTrigger> mEventTrigger;
    int mTouchFishNum = 0;
    bool mIsCanTouch = true;
    // Set while a roll or a growth runs.
    bool mTween = false;

private:
    void Report(const char* action) const;
};
