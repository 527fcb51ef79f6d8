// The providers of network A: banner, interstitial and rewarded video, with the
// network's two reward notices (the reward and the close, in either order) turned into
// exactly one finish per rewarded video. "admob2" and "admobbid" are the same provider
// under their own names, hence their own ids and priorities.
#pragma once

#include <memory>
#include <string>

#include "services/AdBase.h"

namespace QuorlySDK {

class SimulatedAdNetwork;

class AdAdmob : public AdBase {
public:
    AdAdmob();
    int bannerView = 0;
    int interstitial = 0;
    int rewardedAd = 0;
    bool getReward = false;
    bool hasRewardClosed = false;
    std::string testDeviceId;

    std::string ToString() const override { return "admob"; }
    void RequestBanner() override;
    void RequestInterstitial() override;
    void RequestVideo() override;
    void AddTestDevice(const std::string& deviceId) override { testDeviceId = deviceId; }
    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial() override;
    void ShowRewardedVideo() override;
    bool IsBannerLoaded() override { return bannerLoaded; }
    bool IsInterstitalLoaded() override;
    bool IsVideoLoaded() override;
    void LoadBannerAgain() override;

    // The network's published test units, used for every request while test ads are on.
    static inline const std::string kTestBanner = "sim-a-test/banner";
    static inline const std::string kTestInterstitial = "sim-a-test/interstitial";
    static inline const std::string kTestRewarded = "sim-a-test/rewarded";

private:
    SimulatedAdNetwork& net_;
    // Providers outlive nothing of the run, but a notice may arrive after a reset.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

class AdAdmob2 : public AdAdmob {
public:
    std::string ToString() const override { return "admob2"; }
};

class AdAdmobBid : public AdAdmob {
public:
    std::string ToString() const override { return "admobbid"; }
};

}  // namespace QuorlySDK
