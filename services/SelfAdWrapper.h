// The cross-promotion as an ad provider of the mediation ("own"): it starts the
// promotion with the addresses of the configuration's own options, answers whether a
// promotion can be shown, and shows it as a full-screen interstitial dialog. It has no
// banner and no rewarded video.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "services/AdBase.h"
#include "services/SelfAd.h"

namespace QuorlySDK {

class SelfAdWrapper : public AdBase {
public:
    static constexpr const char* SELFAD_CLOSED = "SELFAD_CLOSED";

    ~SelfAdWrapper() override;
    std::string ToString() const override { return "own"; }
    void Init(engine::GameObject* go, AdConfig* conf, bool gdprState, EventCallback callback) override;
    void ChangeParent(engine::GameObject* go) override;
    void ShowBanner() override {}
    void HideBanner() override {}
    bool IsBannerLoaded() override { return false; }
    bool IsInterstitalLoaded() override;
    void ShowInterstitial() override;
    // Shows `adUnit` as the interstitial; nothing without a unit. The mediation also
    // calls it with the unit of a tapped icon.
    void ShowInterstitial(const std::optional<SelfAdUnit>& adUnit);

    engine::GameObject* canvas = nullptr;
    // The interstitial dialog while it is open.
    SelfAdInterstitial* interstitial() const { return interstitial_.Get(); }

private:
    engine::WeakRef<SelfAdInterstitial> interstitial_;
};

}  // namespace QuorlySDK
