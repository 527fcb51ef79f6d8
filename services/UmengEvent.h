// The log-only event sender: its events are lines in the engine log and go to no
// service. The ad-event keys the ad start-up passes to it are in UmengConst.
#pragma once

#include <string>

#include "engine/singleton/Singleton.h"

// The keys need no instance, and each converts to the std::string that UmengOnEvent takes. Code
// inside namespace QuorlySDK that writes plain UmengConst gets the smaller class below, so it has
// to write ::UmengConst for the native-ad keys and BACK_FROM_NOTIFICATION.
class UmengConst {
public:
    static constexpr const char* EX_NO_VIDEO = "ex_no_video";
    static constexpr const char* AD_INTERSTITIAL_OPEN = "ad_interstitial_open";
    static constexpr const char* AD_INTERSTITIAL_FAIL = "ad_interstitial_fail";
    static constexpr const char* AD_INTERSTITIAL_LOADED = "ad_interstitial_loaded";
    static constexpr const char* AD_REWARDVIDEO_OPEN = "ad_rewardvideo_open";
    static constexpr const char* AD_REWARDVIDEO_FAIL = "ad_rewardvideo_fail";
    static constexpr const char* AD_REWARDVIDEO_FINISH = "ad_rewardvideo_finish";
    static constexpr const char* AD_REWARDVIDEO_LOADED = "ad_rewardvideo_loaded";
    static constexpr const char* AD_INTERSTITIAL_REQUEST = "ad_interstitial_request";
    static constexpr const char* AD_REWARDVIDEO_REQUEST = "ad_rewardvideo_request";
    static constexpr const char* AD_BANNER_REQUEST = "ad_banner_request";
    static constexpr const char* AD_BANNER_LOADED = "ad_banner_loaded";
    static constexpr const char* AD_BANNER_FAIL = "ad_banner_fail";
    // From here on the keys exist only in this global class; a key added here cannot be reached as
    // QuorlySDK::UmengConst until it is repeated there.
    static constexpr const char* AD_NATIVE_SHOW = "ad_native_show";
    static constexpr const char* AD_NATIVE_CLICK = "ad_native_click";
    static constexpr const char* BACK_FROM_NOTIFICATION = "back_from_notification";
};

namespace QuorlySDK {
// The SDK's copy of the first thirteen keys.
class UmengConst {
public:
    // The leading :: is needed: inside this class plain UmengConst names the class itself, so the
    // key would be defined by itself. Taking the value from the global class keeps both equal when
    // a key's text changes.
    static constexpr const char* EX_NO_VIDEO = ::UmengConst::EX_NO_VIDEO;
    static constexpr const char* AD_INTERSTITIAL_OPEN = ::UmengConst::AD_INTERSTITIAL_OPEN;
    static constexpr const char* AD_INTERSTITIAL_FAIL = ::UmengConst::AD_INTERSTITIAL_FAIL;
    static constexpr const char* AD_INTERSTITIAL_LOADED = ::UmengConst::AD_INTERSTITIAL_LOADED;
    static constexpr const char* AD_REWARDVIDEO_OPEN = ::UmengConst::AD_REWARDVIDEO_OPEN;
    static constexpr const char* AD_REWARDVIDEO_FAIL = ::UmengConst::AD_REWARDVIDEO_FAIL;
    static constexpr const char* AD_REWARDVIDEO_FINISH = ::UmengConst::AD_REWARDVIDEO_FINISH;
    static constexpr const char* AD_REWARDVIDEO_LOADED = ::UmengConst::AD_REWARDVIDEO_LOADED;
    static constexpr const char* AD_INTERSTITIAL_REQUEST = ::UmengConst::AD_INTERSTITIAL_REQUEST;
    static constexpr const char* AD_REWARDVIDEO_REQUEST = ::UmengConst::AD_REWARDVIDEO_REQUEST;
    static constexpr const char* AD_BANNER_REQUEST = ::UmengConst::AD_BANNER_REQUEST;
    static constexpr const char* AD_BANNER_LOADED = ::UmengConst::AD_BANNER_LOADED;
    static constexpr const char* AD_BANNER_FAIL = ::UmengConst::AD_BANNER_FAIL;
};
}  // namespace QuorlySDK

class UmengEvent : public engine::Singleton<UmengEvent> {
public:
    // Empty, so events sent before it are logged just like those after it.
    void Init() {}
    // The value is printed after the key as "key : value"; a number has to be turned into text by
    // the caller.
    void UmengOnEvent(const std::string& key, const std::string& value);
    void UmengOnEvent(const std::string& key);
    void UmengStartLevel(const std::string& umengid);
    void UmengFinishLevel(const std::string& umengid);
    void UmengFailLevel(const std::string& umengid);
};
