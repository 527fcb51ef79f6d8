// The pacing of interstitials after a deal: each call counts one occasion, lets the
// mediation decide whether it shows an interstitial, waits until the ad is over, was
// refused, the app came back from the background, or 5 seconds passed, and then calls
// the game back exactly once.
#pragma once

#include <functional>

#include "engine/routine/Routine.h"
#include "engine/singleton/Singleton.h"

namespace engine {
class GameObject;
}

class InterstitalController : public engine::Singleton<InterstitalController> {
public:
    int times = 0;
    bool isWaitingForAd = false;
    bool isInited = false;
    static inline bool isFinished = false;
    bool isShowAdloading = false;
    // Ads that were on screen during the waits of this run.
    int adsShown = 0;

    // Once per run: listens on the SDK's bus for the end of an ad.
    void Init(engine::GameObject* parent, bool hasLoading);
    // The routine the caller runs on the routine scheduler; `cb` (may be empty) runs once.
    engine::Routine WaitForInterstitial(std::function<void()> cb);
    // Starts WaitForInterstitial on the scheduler.
    void Wait(std::function<void()> cb);
    ~InterstitalController();
    bool IsInterstitialReady();
    // The app came back from the background.
    void OnResume() { isWaitingForAd = false; }

private:
    engine::Routine Occasion();
    void EndWait();
    bool shownThisWait_ = false;
};
