// The SDK's static configuration: its version and the three values read once at the ad
// start-up from the built-in resource "QuorlySDKConfig/config" (banner position, ad
// orientation, bidding wait).
#pragma once

#include <string>

namespace QuorlySDK {

struct ConfigObject {
    int BannerPosition = 0;
    int AdOrientation = 0;
    int BiddingTimeout = 0;
};

class Config {
public:
    static inline const std::string VERSION = "1.6.0";
    // 1: banner at the top of the screen; anything else: at the bottom.
    static inline int BANNER_POSITION = 0;
    // 1: the app runs in landscape.
    static inline int AD_ORIENTATION = 0;
    // Seconds the mediation waits for the bidding network.
    static inline int BIDDING_TIMEOUT = 10;

    // Logs the version, reads the resource (a key it lacks reads as 0) and takes its
    // values. A missing or unreadable resource is logged and the values stay as they are.
    static void Init();
    static void UpdateConfig(const ConfigObject& obj);
};

}  // namespace QuorlySDK
