// The ad configuration of a run: remote strings of key=value pairs turned into the three
// format switches, the pacing numbers, the enabled providers in order, and the option
// lists that providers and the mediation read. Created not ready; ready once the remote
// settings have arrived with a provider list.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace QuorlySDK {

class RemoteConfigProvider;

class AdConfig {
public:
    using Opts = std::vector<std::pair<std::string, std::string>>;

    static inline const std::string AD_CONFIG_INITED = "ad_config_inited";
    static inline bool hasAdmobBidding = false;
    static inline bool admobBiddingReady = false;
    static inline bool hasFbBidding = false;

    std::vector<std::string> providers;
    bool showBanner = false;
    bool showInterstitial = false;
    bool showRewardedVideo = false;
    int showInterval = 0;
    int showVideoTimes = 0;
    int menuVideoInterval = 0;
    int resumeVideo = 0;
    int delay = 0;
    bool isInit = false;
    std::shared_ptr<RemoteConfigProvider> remoteConfig;

    AdConfig();
    ~AdConfig();

    // Resets the values, creates the remote provider and starts its fetch.
    void Init();
    // The remote provider's fetch succeeded: parse and announce "ad_config_inited".
    void OnAdConfigReady();
    void OnAdmobBiddingReady() { admobBiddingReady = true; }
    void SetDefaultValue();

    std::string GetValue(const std::string& key);
    Opts GetOpts(const std::string& key) { return ParserParams(GetValue(key)); }
    Opts GetAdConfiguration(const std::string& name) { return GetOpts(name); }
    Opts GetBiddingOpts() { return GetOpts("bidding_opts"); }
    Opts GetBannerOpts() { return GetOpts(hasAdmobBidding ? "banner_opts_abid" : "banner_opts"); }
    Opts GetInterstitialOpts() { return GetOpts(hasAdmobBidding ? "full_opts_abid" : "full_opts"); }
    Opts GetVideoOpts() { return GetOpts(hasAdmobBidding ? "video_opts_abid" : "video_opts"); }
    Opts GetAppOpts() { return GetOpts("app_opts"); }
    Opts GetOwnOpts() { return GetOpts("own_opts"); }
    Opts GetAdBuildOpts() { return GetOpts("ad_build"); }
    Opts GetFBShareOpts() { return GetOpts("fb_share"); }
    Opts GetNotification() { return GetOpts("notification"); }
    Opts GetGameOpts() { return GetOpts("in_game_opts"); }
    Opts GetIpFilterOpts() { return GetOpts("ip_filter"); }
    Opts GetPlacementOpts() { return GetOpts("own_n_opts"); }

    // "a=1;b=2" into its pairs, in order; a piece without exactly one "=" is dropped.
    static Opts ParserParams(const std::string& text);
    // Appends every name of `key` whose value is exactly "1" to `providers`; false when
    // the value is empty.
    bool ParseProviders(const std::string& key);

    // Back to the start of a run (shared flags).
    static void ResetShared() { hasAdmobBidding = admobBiddingReady = hasFbBidding = false; }
};

}  // namespace QuorlySDK
