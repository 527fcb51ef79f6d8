#include "services/SelfAdWrapper.h"

#include "services/AdConfig.h"
#include "services/QuorlyUtils.h"
#include "services/SdkMessenger.h"
#include "services/UIDialog.h"

namespace QuorlySDK {

SelfAdWrapper::~SelfAdWrapper() { SdkMessenger::Bus().RemoveOwner(this); }

void SelfAdWrapper::Init(engine::GameObject* go, AdConfig* conf, bool gdprState, EventCallback callback) {
    SdkMessenger::Bus().RemoveOwner(this);
    SdkMessenger::Bus().On<>(
        SELFAD_CLOSED,
        [this] {
            // The dialog destroys itself after closing; the next interstitial makes a new one.
            interstitial_ = {};
            SafeCallback(AdEvent::ad_closed);
        },
        this);
    canvas = go;
    if (!conf) {
        eventCallback = std::move(callback);
        return;
    }
    AdBase::Init(go, conf, gdprState, std::move(callback));
    std::string confUrl, iconUrl, picUrl;
    for (const auto& [key, value] : conf->GetOwnOpts()) {
        if (key == "conf") confUrl = value;
        else if (key == "icon_url") iconUrl = value;
        else if (key == "pic_url") picUrl = value;
    }
    QuorlyUtils::Log("AdSdk selfad wrapper Init confUrl: " + confUrl);
    QuorlyUtils::Log("AdSdk selfad wrapper Init iconUrl: " + iconUrl);
    QuorlyUtils::Log("AdSdk selfad wrapper Init picUrl: " + picUrl);
    SelfAd::Instance().Init(confUrl, iconUrl, picUrl);
}

void SelfAdWrapper::ChangeParent(engine::GameObject* go) {
    AdBase::ChangeParent(go);
    canvas = go;
}

bool SelfAdWrapper::IsInterstitalLoaded() { return SelfAd::Instance().IsShowAd(); }

void SelfAdWrapper::ShowInterstitial() {
    QuorlyUtils::Log("SelfAdWrapper ShowInterstitial");
    ShowInterstitial(SelfAd::Instance().GetAvaiableAd("interstitial", false));
}

void SelfAdWrapper::ShowInterstitial(const std::optional<SelfAdUnit>& adUnit) {
    if (!interstitial_) interstitial_ = UIDialog::Create<SelfAdInterstitial>(canvas);
    SelfAdInterstitial* dialog = interstitial_.Get();
    if (!adUnit || !dialog) return;
    dialog->SetAd(*adUnit);
    SafeCallback(AdEvent::ad_will_open);
    dialog->ShowAdInterstitial();
}

}  // namespace QuorlySDK
