// The providers of network B: banner, interstitial and rewarded video. The network
// reports the reward as "completed"; a hidden banner is disposed and a fresh one loads.
// "fb2" is the same provider under its own name.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/AdBase.h"

namespace QuorlySDK {

class SimulatedAdNetwork;

class AdFacebook : public AdBase {
public:
    AdFacebook();
    int bannerAd = 0;
    int interstitialAd = 0;
    int rewardedVideoAd = 0;
    bool videoLoaded = false;

    std::string ToString() const override { return "fb"; }
    void RequestBanner() override;
    void RequestInterstitial() override;
    void RequestVideo() override;
    void AddTestDevice(const std::string& deviceId) override;
    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial() override;
    void ShowRewardedVideo() override;
    bool IsBannerLoaded() override { return bannerLoaded; }
    bool IsInterstitalLoaded() override { return interstitialLoaded; }
    bool IsVideoLoaded() override { return videoLoaded; }
    void LoadBannerAgain() override;

    // The devices registered with the network as test devices.
    static inline std::vector<std::string> testDevices;

private:
    SimulatedAdNetwork& net_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

class AdFacebook2 : public AdFacebook {
public:
    std::string ToString() const override { return "fb2"; }
};

}  // namespace QuorlySDK
