// The sender of the third analytics service: design events (the ad start-up's flow
// events), business events (purchases), resource events and custom dimensions.
#pragma once

#include <string>

#include "engine/singleton/Singleton.h"

namespace QuorlyGame {

class GAEvent : public engine::Singleton<GAEvent> {
public:
    // Design-event templates; "{0}" takes the ad network's name.
    static constexpr const char* AD_INTERSTITIAL_OPEN = "ADInterstitial:Open:{0}";
    static constexpr const char* AD_INTERSTITIAL_FAIL = "ADInterstitial:Fail:{0}";
    static constexpr const char* AD_INTERSTITIAL_LOADED = "ADInterstitial:Loaded:{0}";
    static constexpr const char* AD_INTERSTITIAL_REQUEST = "ADInterstitial:Request:{0}";
    static constexpr const char* AD_REWARDVIDEO_OPEN = "ADRewardVideo:Open:{0}";
    static constexpr const char* AD_REWARDVIDEO_FAIL = "ADRewardVideo:Fail:{0}";
    static constexpr const char* AD_REWARDVIDEO_FINISH = "ADRewardVideo:Finish:{0}";
    static constexpr const char* AD_REWARDVIDEO_LOADED = "ADRewardVideo:Loaded:{0}";
    static constexpr const char* AD_REWARDVIDEO_REQUEST = "ADRewardVideo:Request:{0}";
    static constexpr const char* AD_BANNER_LOADED = "ADBanner:Loaded:{0}";
    static constexpr const char* AD_BANNER_FAIL = "ADBanner:Fail:{0}";
    static constexpr const char* AD_BANNER_REQUEST = "ADBanner:Request:{0}";
    static constexpr const char* AD_ADMOB_BIDDING_NOT_READY = "ADAdmobBidding:NotReady:{0}";
    static constexpr const char* AD_ADMOB_BIDDING_READY = "ADAdmobBidding:Ready:{0}";

    enum ProgressionStatus { levelStart = 1, levelComplete = 2, levelFail = 3 };

    // The service's start (by the ad start-up).
    void Init();
    void SendFlow(const std::string& key, const std::string& a, const std::string& b, const std::string& c);
    void SendSimple(const std::string& key);
    void SendPurchase(float amount, const std::string& purduceName, const std::string& itemId,
                      const std::string& itemType);
    void GetResource(const std::string& currency, int amount, const std::string& itemType, const std::string& itemId);
    void CostResource(const std::string& currency, int amount, const std::string& itemType, const std::string& itemId);
    void SetTag(int index, const std::string& tag);
    // These need the current level id text, which is always empty here: they send nothing.
    void SendProgression(ProgressionStatus) {}
    void SendProgression(ProgressionStatus, int) {}
    void SendCustom(const std::string&, float) {}
    void SendCustom(const std::string&) {}
};

}  // namespace QuorlyGame
