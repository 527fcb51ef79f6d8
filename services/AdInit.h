// The ad start-up: reads the developer switches for test ads, starts the watchdog and,
// once it has cleared the app, the mediation; creates the network providers the
// mediation names; turns every ad event into analytics and attribution; reports ad
// revenue; forwards the app's pause and resume. Also the start of the analytics side
// (the senders and the attribution service) with the first scene, and whether the
// second analytics service is usable (set by its start-up, read by its event sender).
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/singleton/Singleton.h"
#include "services/AdBase.h"

namespace engine {
class GameObject;
}

namespace QuorlySDK {
class AdConfig;
}

class AdInit {
public:
    static inline bool firebaseIsReady = false;

    // Starts the log-event sender, the third service, the main sender (its user id and
    // whitelist) and the attribution service (with the developer key of the settings),
    // then reports the start: "first_game_start_time" once and "af_start_game". The
    // return from the background sets "last_game_start_time" (OnApplicationPause).
    static void StartAnalytics();
    static inline bool forTest = false;
    static inline bool testAdmobBiding = false;
    static inline std::string testDeviceHash;
    static inline engine::GameObject* uiRoot = nullptr;
    static inline bool created = false;

    // When the component is created: switches, bus hearers, the watchdog and the mediation.
    static void Create(engine::GameObject* canvas);
    // When it starts: the interstitial pacing, notifications, consent, analytics.
    static void Start();
    static void OnApplicationPause(bool paused);

    static void OnAdConfigReady(QuorlySDK::AdConfig* config);
    static void OnAdInit(QuorlySDK::AdInitObject* obj);
    static void OnOpenAdsLoaded(int type);
    static void OnAdSdkEventFire(QuorlySDK::AdBase* ad, QuorlySDK::AdBase::AdEvent e);
    static void OnAdViewAttribution(QuorlySDK::AdBase* ad, QuorlySDK::AdBase::AdEvent e);
    // Ad revenue of a paid notice, in micros of `currency`.
    static void addAdsValue(std::int64_t current, const std::string& type, const std::string& currency);

    // Back to the state before creation (tests, a new run).
    static void Reset();
};

// The scene object's component that brings the ad side up with the first scene and
// tells it when the app goes to and comes back from the background.
class AdInitComponent : public engine::Component {
public:
    void Awake() override { AdInit::Create(AdInit::uiRoot); }
    void Start() override { AdInit::Start(); }
    void OnApplicationPause(bool paused) override { AdInit::OnApplicationPause(paused); }
    bool WantsUpdate() const override { return false; }
};

namespace QuorlySDK {

class AdLogicManager : public engine::Singleton<AdLogicManager> {
public:
    engine::GameObject* canvasGo = nullptr;
    void InitAds(engine::GameObject* canvas);
    void OnCheckDogCompleted();
    // Offers the consent prompt once the watchdog has answered, before any provider starts.
    void ShowGDPRDialog(engine::GameObject* canvas);
};

}  // namespace QuorlySDK
