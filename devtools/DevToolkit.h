// The developer toolkit: the ad test switches that the ad start-up reads at its next
// start ("testAd", "testAdmobBidding", "testDeviceHash"), and a wipe of every saved
// record. Developer builds only.
#pragma once

#ifdef MARLUNE_DEVTOOLS

#include <string>

class DevToolkit {
public:
    struct Switches {
        bool testAd = false;
        bool admobBidding = false;
        std::string deviceHash;
    };

    // The stored switches (off and empty when never stored).
    static Switches Load();
    // Stores the switches in one commit; an empty device id keeps the stored one.
    static void CommitData(const Switches& switches);
    // Deletes every saved record, waits until the deletion is on disk and asks the app to
    // quit, so that the next start is a new player's. False when the store could not be
    // written (the app then stays, and the wipe is retried by the store).
    static bool ClearCache();
};

#endif
