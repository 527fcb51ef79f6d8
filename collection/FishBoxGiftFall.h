// The gift box that falls from a fish that has earned one: it appears at the fish,
// hops up and drops to the middle of the home screen, growing and settling, then opens
// the gift-box panel. The touch mask is on from the box's earning to the panel's opening
// and always lifts: also when the fall's curve set is missing (its own timings are used)
// and when no home screen is up to show the fall (the gift then falls when home shows).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/singleton/Singleton.h"

class FishBoxGiftFall : public engine::Singleton<FishBoxGiftFall> {
public:
    ~FishBoxGiftFall();
    // Listens for falling gifts and for the home screen's show, for the whole run
    // (again from scratch when called again).
    void Init();
    // A fish at `fishPos` (world) lets its gift fall.
    void FallGift(engine::Vector3 fishPos);
    // The fall's timings: the "GiftFall" set's, or these when it is missing.
    struct Timing {
        float top = 120, bottom = 60, time = 0.9f, upTime = 0.35f, maxSize = 1.15f, minSize = 1.0f, maxTime = 0.35f,
              minTime = 0.25f, originSize = 0.4f, waitGiftOpenTime = 0.4f;
    };
    static Timing CurrentTiming();
    // Where the gift lands, in the home panel's local space.
    static constexpr float kLandX = 0, kLandY = -120;

    bool falling = false;  // a gift is in the air or waiting to open
    bool pending = false;  // a gift earned while no home screen was up
    engine::WeakRef<engine::GameObject> gift;
};
