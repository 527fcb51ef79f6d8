/*
 * Carries the start-up shared by the ad providers: it stores the callback and configuration, reads
 * the weights and unit ids filed under the provider's name, then requests each format that is
 * switched on. The names come from the virtual ToString, so one code path serves each subclass
 * under its own keys. Events from here and from the subclasses leave through SafeCallback.
 */
#include "services/AdBase.h"

#include "services/AdConfig.h"
#include "services/QuorlyUtils.h"

namespace QuorlySDK {

// The switch has no default, so a compiler that checks enum switches can point out an enumerator
// added without a name. "unknown" is left for values outside the enum.
const char* AdBase::EventName(AdEvent e) {
    switch (e) {
        case AdEvent::banner_loaded: return "banner_loaded";
        case AdEvent::banner_failed: return "banner_failed";
        case AdEvent::interstitial_loaded: return "interstitial_loaded";
        case AdEvent::interstitial_failed: return "interstitial_failed";
        case AdEvent::interstitial_opened: return "interstitial_opened";
        case AdEvent::interstitial_closed: return "interstitial_closed";
        case AdEvent::rewardvideo_loaded: return "rewardvideo_loaded";
        case AdEvent::rewardvideo_failed: return "rewardvideo_failed";
        case AdEvent::rewardvideo_opened: return "rewardvideo_opened";
        case AdEvent::rewardvideo_finished: return "rewardvideo_finished";
        case AdEvent::rewardvideo_closed: return "rewardvideo_closed";
        case AdEvent::interstitial_request: return "interstitial_request";
        case AdEvent::rewardvideo_request: return "rewardvideo_request";
        case AdEvent::banner_request: return "banner_request";
        case AdEvent::ad_will_open: return "ad_will_open";
        case AdEvent::ad_closed: return "ad_closed";
    }
    return "unknown";
}

// Fills in the fields before OnInit, because OnInit may send requests at once and these use the
// ids, weights, consent state and callback. Failure counts restart at 0, which gives each format
// its full set of retries.
void AdBase::Init(engine::GameObject* go, AdConfig* conf, bool gdprState, EventCallback callback) {
    gdprAgreeState = gdprState;
    eventCallback = std::move(callback);
    bannerFailedTimes = interstitialFailedTimes = rewardVideoFailedTimes = 0;
    bannerLoaded = interstitialLoaded = false;
    goParent = go;
    adConf = conf;
    GetPriority(conf);
    if (conf) {
        const std::string name = ToString();
        // For the name "admob2" this reads the list "admob2_ids" and in it the keys "admob2_b",
        // "admob2_f" and "admob2_v". An empty value is skipped and leaves the earlier id in place;
        // of duplicate keys the last one wins.
        for (const auto& [key, value] : conf->GetAdConfiguration(name + "_ids")) {
            if (value.empty()) continue;
            if (key == name + "_b") idBanner = value;
            else if (key == name + "_f") idInterstitail = value;
            else if (key == name + "_v") idVideo = value;
            else if (key == "app_key") appKey = value;
        }
        QuorlyUtils::Log("AdSdk Init " + name + " banner: " + (conf->showBanner ? "1" : "0") + " interstitial: " +
                         (conf->showInterstitial ? "1" : "0") + " video: " + (conf->showRewardedVideo ? "1" : "0"));
    }
    OnInit();
}

void AdBase::OnInit() {
    QuorlyUtils::Log("AdSdk " + ToString() + " ids b=" + idBanner + " f=" + idInterstitail + " v=" + idVideo +
                     " priorities b=" + std::to_string(priorityBanner) + " f=" + std::to_string(priorityInterstitial) +
                     " v=" + std::to_string(priorityVideo));
    // Without a configuration the provider stays idle: no format is requested.
    if (!adConf) return;
    // A weight of 0 or less keeps this provider out of the format even when the format is switched
    // on for the run.
    if (adConf->showBanner && priorityBanner > 0) {
        // Reported before the request, so hearers see the request event ahead of any notice the
        // load brings.
        SafeCallback(AdEvent::banner_request);
        RequestBanner();
    }
    if (adConf->showInterstitial && priorityInterstitial > 0) {
        SafeCallback(AdEvent::interstitial_request);
        RequestInterstitial();
    }
    if (adConf->showRewardedVideo && priorityVideo > 0) {
        SafeCallback(AdEvent::rewardvideo_request);
        RequestVideo();
    }
}

void AdBase::SafeCallback(AdEvent adEvent) {
    if (eventCallback) eventCallback(this, adEvent);
}

// A key missing from its list leaves the weight unchanged, 0 on a new provider, and OnInit then
// skips that format. The option lists depend on AdConfig::hasAdmobBidding, so that flag must be
// settled before Init runs.
void AdBase::GetPriority(AdConfig* conf) {
    if (!conf) return;
    const std::string name = ToString();
    auto read = [](const AdConfig::Opts& opts, const std::string& key, int& into) {
        for (const auto& [k, v] : opts)
            if (k == key) into = QuorlyUtils::ParserInt(v, 0);
    };
    read(conf->GetBannerOpts(), name + "_b", priorityBanner);
    read(conf->GetInterstitialOpts(), name + "_f", priorityInterstitial);
    read(conf->GetVideoOpts(), name + "_v", priorityVideo);
}

}  // namespace QuorlySDK
