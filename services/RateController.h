// The SDK's record of whether the player has rated the app. So far: the rated flag that
// the interstitial gate reads and the rating prompt sets.
#pragma once

namespace QuorlySDK {

class RateController {
public:
    static inline bool rated = false;
    static void SetIsRated(bool isRated) { rated = isRated; }
};

}  // namespace QuorlySDK
