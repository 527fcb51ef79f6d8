// The base of every ad provider: the event type that reports each step of an ad's life,
// the unit ids and the three priority weights read from the ad configuration, the
// per-format failure counts, and the start-up that every provider shares.
#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace QuorlySDK {

class AdConfig;

class AdBase {
public:
    enum class AdEvent {
        banner_loaded,
        banner_failed,
        interstitial_loaded,
        interstitial_failed,
        interstitial_opened,
        interstitial_closed,
        rewardvideo_loaded,
        rewardvideo_failed,
        rewardvideo_opened,
        rewardvideo_finished,
        rewardvideo_closed,
        interstitial_request,
        rewardvideo_request,
        banner_request,
        ad_will_open,
        ad_closed,
    };
    // The member's name ("rewardvideo_finished"), as logs and analytics show it.
    static const char* EventName(AdEvent e);

    using EventCallback = std::function<void(AdBase*, AdEvent)>;

    virtual ~AdBase() = default;

    EventCallback eventCallback;
    int priorityBanner = 0;
    int priorityInterstitial = 0;
    int priorityVideo = 0;
    engine::GameObject* goParent = nullptr;
    std::string appKey;
    std::string idBanner;
    std::string idInterstitail;
    std::string idVideo;
    AdConfig* adConf = nullptr;
    bool bannerLoaded = false;
    bool interstitialLoaded = false;
    int bannerFailedTimes = 0;
    int interstitialFailedTimes = 0;
    int rewardVideoFailedTimes = 0;
    static constexpr int maxRetryTimes = 3;
    bool gdprAgreeState = true;
    bool bannerRequesting = false;

    virtual std::string ToString() const { return "adbase"; }
    virtual void ChangeParent(engine::GameObject* go) { goParent = go; }
    virtual void Init(engine::GameObject* go, AdConfig* conf, bool gdprState, EventCallback callback);
    virtual void OnInit();
    virtual void RequestBanner() {}
    virtual void RequestInterstitial() {}
    virtual void RequestVideo() {}
    virtual void AddTestDevice(const std::string& /*deviceId*/) {}
    virtual void SplashScreen() {}
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual void ShowInterstitial() {}
    virtual void ShowRewardedVideo() {}
    virtual bool IsBannerLoaded() { return false; }
    virtual bool IsInterstitalLoaded() { return false; }
    virtual bool IsVideoLoaded() { return false; }
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void SetMute() {}
    virtual void LoadBannerAgain() {}

    // Reports `adEvent` through the callback; nothing when none is set.
    void SafeCallback(AdEvent adEvent);
    // Reads this provider's three weights from the configuration's option lists.
    void GetPriority(AdConfig* conf);
};

// What the mediation hands the ad start-up for each enabled provider name.
struct AdInitObject {
    std::string adName;
    engine::GameObject* canvasGo = nullptr;
    AdConfig* adConfig = nullptr;
    bool gdprConsent = false;
    AdBase::EventCallback OnAdEvent;
};

}  // namespace QuorlySDK
