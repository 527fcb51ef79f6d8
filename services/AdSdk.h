// The ad mediation of the SDK: owns the ad configuration and the providers, starts the
// providers once the configuration is ready, picks the provider of each show by its
// priority weight, applies the format switches, the rewarded-video cap, the interstitial
// pacing and the rating gate, hides and restores the banner around a pause, offers an ad
// on return from a long pause, and republishes every provider event on the SDK's bus.
// While the server watchdog has not cleared the app, nothing is shown.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/singleton/Singleton.h"
#include "engine/time/CalendarClock.h"
#include "services/AdBase.h"

namespace engine {
class GameObject;
}

namespace QuorlySDK {

class AdConfig;
class SelfAdIconData;
class SelfAdQuitDialog;

class AdSdk : public engine::Singleton<AdSdk> {
public:
    static inline const std::string MESSAGE_REWARDED_VIDEO_COMPLETE = "MESSAGE_REWARDED_VIDEO_COMPLETE";
    static inline const std::string MESSAGE_ADSDK_EVENT = "MESSAGE_ADSDK_EVENT";
    static inline const std::string MESSAGE_ADSDK_CANCEL_EVENT = "MESSAGE_ADSDK_CANCEL_EVENT";
    static inline const std::string MESSAGE_ADSDK_INIT = "MESSAGE_ADSDK_INIT";
    static inline const std::string MESSAGE_ADSDK_OPEN_ADS_LOADED = "MESSAGE_ADSDK_OPEN_ADS_LOADED";

    AdSdk();
    ~AdSdk();

    std::vector<std::shared_ptr<AdBase>> adList;
    AdBase* currentBanner = nullptr;
    int PopVideoTimes = 0;
    engine::GameObject* canvasGo = nullptr;
    std::unique_ptr<AdConfig> adConfig;
    bool showSelfAd = false;
    bool isAdInited = false;
    bool showBanner = true;
    int switchMenu = 1;
    int adAfterRate = 0;
    std::string email;
    int redirectType = 0;
    engine::CalendarClock::TimePoint pauseDT{};
    engine::CalendarClock::TimePoint lastDT{};
    bool mute = false;
    std::function<void()> rewardedVideoFinishCallback;
    engine::WeakRef<SelfAdQuitDialog> uiQuitDialog;
    bool uiMoreDialogShow = false;

    // Game side.
    bool IsVideoReady();
    void ShowRewardedVideo(std::function<void()> videoFinishCallback);
    void ShowBanner();
    void HideBanner();
    // The watchdog allows ads, the configuration is ready, the promotion has something
    // to show and "own" is among the enabled providers.
    bool IsShowSelfAd();
    // Shows the promoted app of a tapped icon through the "own" provider.
    void ShowSelfAd(const SelfAdIconData& iconData, bool portrait);
    // The quit dialog with a promoted app when one may be shown; otherwise the plain
    // quit window; when neither can be created, the app goes to the background.
    void ShowQuit();
    // Sends the app to the background (on the desktop the window minimises).
    void SentToBack();
    // A rewarded video may be asked for now: the watchdog allows ads, the configuration is
    // ready, videos are on, the cap is not passed and a provider has one loaded.
    bool canWatchVideo();
    // The video offered from the menu: shown (without a reward callback) when more than
    // the configured minutes have passed since the last one and the gates are open.
    void ShowSwitchMenuVideo();
    // The watchdog allows ads, the promotion is loaded, "own" is enabled and the reward
    // board is loaded.
    bool IsShowRewardBoard();
    bool IsShowingQuitDialog();
    bool IsShowingMoreDialog() const { return uiMoreDialogShow; }
    void SetUIMoreState(bool isshow) { uiMoreDialogShow = isshow; }
    // Opens the app's store page.
    void ShowRate();
    // Each provider's name and its three loaded states, to the SDK log.
    void DebugFunction();

    // SDK side.
    void InitWidgets(engine::GameObject* go);
    void InitAds(engine::GameObject* go);
    void SetAdList(std::shared_ptr<AdBase> ad);
    // The consent the providers' requests carry: in the consent region personalised
    // only once the player has answered and agreed; elsewhere the stored agreement.
    static bool ConsentForProviders();
    // The player answered the consent dialog: the providers' next requests carry it.
    void ApplyConsent();
    void OnAdEvent(AdBase* provider, AdBase::AdEvent event);
    bool CanShowInterstitial(int times);
    void ShowSmartInterstitial(int times);
    void ShowInterstitial();
    void OnPause();
    void OnResume();
    void SetMute() { mute = true; }
    void DoHideBanner();

    // Option readers.
    bool IsAdConfInited() const;
    bool IsShowProvider(const std::string& provider) const;
    std::string GetOnlineParam(const std::string& key);
    std::vector<std::pair<std::string, std::string>> GetRemoteConfig(const std::string& key);
    int GetRatePopTimes();
    bool IsForceRedirect();
    int GetRedirectType();
    std::string GetRedirectUrl();
    bool IsSkipAd();
    float GetAdLoadingDuration();
    // The notification hours: the default list, or the "timespan" of "notification" that
    // follows an "exe=1"; nothing (logged) when a piece of that "timespan" is not a number.
    std::optional<std::vector<int>> GetNotificationContent();
    bool IsFilterIp();
    std::string GetCheckUrl();
    std::string GetFbShareUrl();
    bool GetVideoSwitch() const { return switchMenu == 1; }
    std::string GetContactEmail() const { return email; }
    bool GetAdAfterRated() const { return adAfterRate == 1; }

    // The weighted choice over the loaded providers of a format; `draw` gives a whole
    // number in [0, total) (the global generator when empty). The total is summed in 64
    // bits, so that large priorities cannot overflow it.
    AdBase* ChooseProvider(bool video, const std::function<std::int64_t(std::int64_t)>& draw = {});

    // Whether this build runs the phone path of the ads (the "adPlatform" setting).
    static bool IsMobilePlatform();
    // Whether `url` may be opened by a forced redirect: its scheme (and host, for web
    // addresses) is on the settings' allow-list.
    static bool IsRedirectAllowed(const std::string& url);

private:
    void Refuse();
    void BannerChoice();
    bool WatchDogBad(const char* what);
    void StartProviders();
    void ReadAppOpts();
    static std::string UrlUnescape(const std::string& text);
    void SaveLastDT();
    void LoadLastDT();
    bool willOpenSeen_ = false;
    // The provider whose rewarded video is on screen: a second request is refused until
    // it has finished or closed, so that the first caller's reward is kept.
    AdBase* videoShowing_ = nullptr;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace QuorlySDK
