// The ad mediation entry points. So far: the banner's wanted flag and hiding it.
#pragma once

class AdSdk {
public:
    static inline bool bannerWanted = false;
    static inline int hideBannerCalls = 0;
    // Marks the banner as not wanted and hides it on screen, if any.
    static void HideBanner() {
        bannerWanted = false;
        ++hideBannerCalls;
    }
};
