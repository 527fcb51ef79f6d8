/*
 * Loads, shows and retries the banner, interstitial and rewarded video of network A, and turns the
 * network's notices into AdBase events. Each request hands Load a callback, and the notices that
 * come back through it keep the flags, failure counts and handles of this object up to date. The
 * banner keeps one handle that is reloaded in place. An interstitial or video handle serves one
 * showing: a close disposes it and requests the next. Paid notices leave the event path and go to
 * AdInit::addAdsValue.
 */
#include "services/AdAdmob.h"

#include "services/AdInit.h"
#include "services/Config.h"
#include "services/QuorlyUtils.h"
#include "services/SimulatedAdNetwork.h"

namespace QuorlySDK {

using Notice = SimulatedAdNetwork::Notice;
using Kind = SimulatedAdNetwork::Notice::Kind;

AdAdmob::AdAdmob() : net_(SimulatedAdNetwork::A()) {}

void AdAdmob::RequestBanner() {
    bannerRequesting = true;
    if (bannerView) net_.Dispose(bannerView);
    bannerView = 0;
    // The member itself is overwritten, so the configured id is gone from this object until Init
    // reads it again.
    if (AdInit::forTest) idBanner = kTestBanner;
    QuorlyUtils::Log("AdSdk admob banner id " + idBanner);
    // The callback captures a bare `this`, which a late notice could outlive. It therefore also
    // holds a weak_ptr to alive_, which expires with the provider. Capturing the shared_ptr
    // instead would keep the token alive and defeat the check.
    std::weak_ptr<int> alive = alive_;
    bannerView = net_.Load(AdFormat::Banner, idBanner, !gdprAgreeState, [this, alive](const Notice& n) {
        if (alive.expired()) return;
        switch (n.kind) {
            case Kind::Loaded:
                bannerRequesting = false;
                bannerFailedTimes = 0;
                bannerLoaded = true;
                net_.HideBanner(bannerView);  // a banner stays hidden until shown
                SafeCallback(AdEvent::banner_loaded);
                break;
            case Kind::Failed:
                QuorlyUtils::Log("AdSdk admob banner failed: " + n.error + " times " +
                                 std::to_string(bannerFailedTimes + 1));
                // Counting from 0, failures 1 and 2 reload the same handle and failure 3 gives up.
                // Clearing bannerRequesting then is what lets LoadBannerAgain try once more.
                if (++bannerFailedTimes >= maxRetryTimes) bannerRequesting = false;
                else net_.Reload(bannerView);
                SafeCallback(AdEvent::banner_failed);
                break;
            case Kind::Paid: AdInit::addAdsValue(n.micros, "banner", n.currency); break;
            default: break;
        }
    });
}

void AdAdmob::ShowBanner() {
    if (bannerLoaded) net_.ShowBanner(bannerView, Config::BANNER_POSITION == 1);
}

void AdAdmob::HideBanner() {
    if (bannerView) net_.HideBanner(bannerView);
}

// Does nothing while a load or its retries are running, or before RequestBanner has made a handle.
void AdAdmob::LoadBannerAgain() {
    if (bannerRequesting || !bannerView) return;
    bannerRequesting = true;
    net_.Reload(bannerView);
}

// Leaves `interstitial` at 0 until the Loaded notice stores the new handle, so a handle that is
// still loading is never taken for a ready ad.
void AdAdmob::RequestInterstitial() {
    if (interstitial) net_.Dispose(interstitial);
    interstitial = 0;
    if (AdInit::forTest) idInterstitail = kTestInterstitial;
    std::weak_ptr<int> alive = alive_;
    // The handle is known only once Load returns, after the callback was built. The shared box
    // lets later notices find the handle of their own load, whatever `interstitial` holds by then.
    auto id = std::make_shared<int>(0);
    *id = net_.Load(AdFormat::Interstitial, idInterstitail, !gdprAgreeState, [this, alive, id](const Notice& n) {
        if (alive.expired()) return;
        switch (n.kind) {
            case Kind::Loaded:
                QuorlyUtils::Log("AdSdk admob interstitial loaded");
                interstitialFailedTimes = 0;
                interstitialLoaded = true;
                // Several loads can be under way, since IsInterstitalLoaded starts one at each
                // call that finds no ad ready. The latest to arrive replaces the one held, which
                // must be disposed here or its handle would be lost.
                if (interstitial && interstitial != *id) net_.Dispose(interstitial);
                interstitial = *id;
                SafeCallback(AdEvent::interstitial_loaded);
                break;
            case Kind::Failed:
                QuorlyUtils::Log("AdSdk admob interstitial failed: " + n.error + " times " +
                                 std::to_string(interstitialFailedTimes + 1));
                interstitialLoaded = false;
                net_.Dispose(*id);
                // The count is cleared only by a load or by Init. After the third failure a new
                // request therefore gets a single attempt, without automatic retries, until one
                // succeeds.
                if (++interstitialFailedTimes < maxRetryTimes) RequestInterstitial();
                SafeCallback(AdEvent::interstitial_failed);
                break;
            case Kind::Opened: SafeCallback(AdEvent::interstitial_opened); break;
            case Kind::Closed:
                interstitialLoaded = false;
                // This disposes the ad just closed, before the hearers learn of the close.
                RequestInterstitial();
                SafeCallback(AdEvent::interstitial_closed);
                SafeCallback(AdEvent::ad_closed);
                break;
            case Kind::Paid: AdInit::addAdsValue(n.micros, "interstitial", n.currency); break;
            default: break;
        }
    });
}

// Not a plain query: a false answer also starts a new load, so polling it sends requests.
bool AdAdmob::IsInterstitalLoaded() {
    if (interstitial && net_.CanShow(interstitial)) return true;
    RequestInterstitial();
    return false;
}

void AdAdmob::ShowInterstitial() {
    if (!IsInterstitalLoaded()) return;
    // The network puts the ad on screen first; a refused show reports nothing.
    if (net_.Show(interstitial)) SafeCallback(AdEvent::ad_will_open);
}

void AdAdmob::RequestVideo() {
    if (rewardedAd) net_.Dispose(rewardedAd);
    rewardedAd = 0;
    if (AdInit::forTest) idVideo = kTestRewarded;
    // Checked after the test id is put in, so test mode loads videos even when no id was
    // configured.
    if (idVideo.empty()) return;
    std::weak_ptr<int> alive = alive_;
    auto id = std::make_shared<int>(0);
    *id = net_.Load(AdFormat::Rewarded, idVideo, !gdprAgreeState, [this, alive, id](const Notice& n) {
        if (alive.expired()) return;
        switch (n.kind) {
            case Kind::Loaded:
                QuorlyUtils::Log("AdSdk admob rewarded video loaded");
                rewardVideoFailedTimes = 0;
                if (rewardedAd && rewardedAd != *id) net_.Dispose(rewardedAd);
                rewardedAd = *id;
                SafeCallback(AdEvent::rewardvideo_loaded);
                break;
            case Kind::Failed:
                QuorlyUtils::Log("AdSdk admob rewarded video failed: " + n.error + " times " +
                                 std::to_string(rewardVideoFailedTimes + 1));
                net_.Dispose(*id);
                if (++rewardVideoFailedTimes < maxRetryTimes) RequestVideo();
                SafeCallback(AdEvent::rewardvideo_failed);
                break;
            case Kind::Opened:
                getReward = false;
                SafeCallback(AdEvent::rewardvideo_opened);
                break;
            // Finishing needs both the reward and the close. If the reward comes first, getReward
            // waits and Closed reports the finish; if the close comes first, hasRewardClosed waits
            // and the finish is reported here. Both flags are cleared at that point, so the second
            // notice cannot report it again.
            case Kind::Reward:
                getReward = true;
                if (hasRewardClosed) {
                    SafeCallback(AdEvent::rewardvideo_finished);
                    getReward = hasRewardClosed = false;
                }
                break;
            case Kind::Closed:
                hasRewardClosed = true;
                if (getReward) {
                    SafeCallback(AdEvent::rewardvideo_finished);
                    getReward = hasRewardClosed = false;
                }
                SafeCallback(AdEvent::rewardvideo_closed);
                SafeCallback(AdEvent::ad_closed);
                SafeCallback(AdEvent::rewardvideo_request);
                RequestVideo();
                break;
            case Kind::Paid: AdInit::addAdsValue(n.micros, "reward", n.currency); break;
            default: break;
        }
    });
}

bool AdAdmob::IsVideoLoaded() {
    if (rewardedAd && net_.CanShow(rewardedAd)) return true;
    RequestVideo();
    return false;
}

void AdAdmob::ShowRewardedVideo() {
    if (!IsVideoLoaded()) return;
    // The network puts the ad on screen first; a refused show reports nothing.
    if (net_.Show(rewardedAd)) SafeCallback(AdEvent::ad_will_open);
}

}  // namespace QuorlySDK
