/*
 * Loads, shows and reloads the banner, interstitial and rewarded video of network B, and passes
 * its notices on as AdBase events. Readiness is kept in flags set by the Loaded notices, so asking
 * whether an ad is loaded starts no request. Interstitial and video handles are reloaded in place
 * after a failure or a close, while hiding the banner throws its handle away and requests a new
 * one.
 */
#include "services/AdFacebook.h"

#include "services/Config.h"
#include "services/QuorlyUtils.h"
#include "services/SimulatedAdNetwork.h"

namespace QuorlySDK {

using Notice = SimulatedAdNetwork::Notice;
using Kind = SimulatedAdNetwork::Notice::Kind;

AdFacebook::AdFacebook() : net_(SimulatedAdNetwork::B()) {}

// The list is static, shared by all instances of this provider; AdInit also adds to it and clears
// it.
void AdFacebook::AddTestDevice(const std::string& deviceId) { testDevices.push_back(deviceId); }

void AdFacebook::RequestBanner() {
    if (idBanner.empty()) {
        QuorlyUtils::Log("AdSdk fb banner id is missing");
        return;
    }
    if (bannerAd && net_.IsValid(bannerAd)) net_.Dispose(bannerAd);
    bannerAd = 0;
    // The new handle has nothing to show yet, so ShowBanner must stay without effect until its
    // Loaded notice.
    bannerLoaded = false;
    bannerRequesting = true;
    // As in the other requests here, the weak token tells a late notice that this object is gone
    // before it touches any member.
    std::weak_ptr<int> alive = alive_;
    bannerAd = net_.Load(AdFormat::Banner, idBanner, !gdprAgreeState, [this, alive](const Notice& n) {
        if (alive.expired()) return;
        if (n.kind == Kind::Loaded) {
            bannerRequesting = false;
            bannerFailedTimes = 0;
            bannerLoaded = true;
            SafeCallback(AdEvent::banner_loaded);
        } else if (n.kind == Kind::Failed) {
            QuorlyUtils::Log("AdSdk fb banner failed: " + n.error);
            // Two failures in a row reload the handle and the third stops, which frees
            // LoadBannerAgain to start over.
            if (++bannerFailedTimes >= maxRetryTimes) bannerRequesting = false;
            else net_.Reload(bannerAd);
            SafeCallback(AdEvent::banner_failed);
        }
    });
}

void AdFacebook::ShowBanner() {
    if (bannerLoaded) net_.ShowBanner(bannerAd, Config::BANNER_POSITION == 1);
}

// Hiding also costs the loaded ad: a ShowBanner right after this does nothing until the
// replacement has loaded.
void AdFacebook::HideBanner() {
    if (!bannerAd) return;
    bannerLoaded = false;
    net_.Dispose(bannerAd);
    bannerAd = 0;
    RequestBanner();
}

// Builds a new handle through RequestBanner instead of reloading the old one. The guard keeps it
// from disposing a banner whose load or retries are still running.
void AdFacebook::LoadBannerAgain() {
    if (!bannerRequesting) RequestBanner();
}

void AdFacebook::RequestInterstitial() {
    if (idInterstitail.empty()) {
        QuorlyUtils::Log("AdSdk fb interstitial id is missing");
        return;
    }
    if (interstitialAd && net_.IsValid(interstitialAd)) net_.Dispose(interstitialAd);
    std::weak_ptr<int> alive = alive_;
    interstitialAd = net_.Load(AdFormat::Interstitial, idInterstitail, !gdprAgreeState, [this, alive](const Notice& n) {
        if (alive.expired()) return;
        switch (n.kind) {
            case Kind::Loaded:
                interstitialFailedTimes = 0;
                interstitialLoaded = true;
                SafeCallback(AdEvent::interstitial_loaded);
                break;
            case Kind::Failed:
                QuorlyUtils::Log("AdSdk fb interstitial failed: " + n.error);
                interstitialLoaded = false;
                // The retry is started before the failure is reported. The count falls back to 0
                // on a load or in Init, so three failures in a row end the automatic attempts.
                if (++interstitialFailedTimes < maxRetryTimes) net_.Reload(interstitialAd);
                SafeCallback(AdEvent::interstitial_failed);
                break;
            case Kind::Closed:
                SafeCallback(AdEvent::interstitial_closed);
                SafeCallback(AdEvent::ad_closed);
                // The same handle is filled again for the next showing, after the hearers have
                // been told of the close.
                net_.Reload(interstitialAd);
                break;
            default: break;
        }
    });
}

void AdFacebook::ShowInterstitial() {
    if (!interstitialLoaded) return;
    // The network puts the ad on screen first; a refused show reports nothing.
    if (net_.Show(interstitialAd)) SafeCallback(AdEvent::ad_will_open);
    // Cleared whether or not the show was accepted, so the provider counts as not loaded until the
    // next Loaded notice.
    interstitialLoaded = false;
}

void AdFacebook::RequestVideo() {
    if (idVideo.empty()) return;
    if (rewardedVideoAd && net_.IsValid(rewardedVideoAd)) net_.Dispose(rewardedVideoAd);
    std::weak_ptr<int> alive = alive_;
    rewardedVideoAd = net_.Load(AdFormat::Rewarded, idVideo, !gdprAgreeState, [this, alive](const Notice& n) {
        if (alive.expired()) return;
        switch (n.kind) {
            case Kind::Loaded:
                rewardVideoFailedTimes = 0;
                videoLoaded = true;
                SafeCallback(AdEvent::rewardvideo_loaded);
                break;
            case Kind::Failed:
                QuorlyUtils::Log("AdSdk fb rewarded video failed: " + n.error);
                if (++rewardVideoFailedTimes < maxRetryTimes) net_.Reload(rewardedVideoAd);
                SafeCallback(AdEvent::rewardvideo_failed);
                break;
            // The video on screen is used up at this point. Dropping videoLoaded keeps
            // ShowRewardedVideo from offering it again, and the reload fetches the next one while
            // it plays.
            case Kind::Impression:
                QuorlyUtils::Log("AdSdk fb rewarded video impression");
                videoLoaded = false;
                net_.Reload(rewardedVideoAd);
                break;
            // Passed on directly, with no wait for the close, so the finish may be reported before
            // or after rewardvideo_closed.
            case Kind::Reward: SafeCallback(AdEvent::rewardvideo_finished); break;
            case Kind::Closed:
                SafeCallback(AdEvent::rewardvideo_closed);
                SafeCallback(AdEvent::ad_closed);
                net_.Reload(rewardedVideoAd);
                break;
            default: break;
        }
    });
}

// Does not clear videoLoaded itself; the Impression notice does, so a refused show leaves the flag
// set.
void AdFacebook::ShowRewardedVideo() {
    if (!videoLoaded) return;
    // The network puts the ad on screen first; a refused show reports nothing.
    if (net_.Show(rewardedVideoAd)) SafeCallback(AdEvent::ad_will_open);
}

}  // namespace QuorlySDK
