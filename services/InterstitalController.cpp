/*
 * Runs one ad occasion as two cooperating routines. WaitForInterstitial starts Occasion and polls
 * isFinished, while Occasion asks AdSdk, shows the ad and loops on isWaitingForAd. Bus messages,
 * the timer and OnResume end the wait by changing these flags. The bus handlers must be registered
 * before an occasion starts, which Wait ensures by calling Init when needed.
 */
#include "services/InterstitalController.h"

#include "data/records/ClientManager.h"
#include "services/AdSdk.h"
#include "services/QuorlyUtils.h"
#include "services/SdkMessenger.h"

using QuorlySDK::AdBase;
using QuorlySDK::AdSdk;
using QuorlySDK::SdkMessenger;

namespace {

// Ends the wait through the bus, the same way a refusal does. Occasion starts it under the tag
// "cancel_ads" and stops that tag when the wait ends sooner; a timer left running would cut short
// the next occasion.
engine::Routine CancelTimer() {
    co_await engine::Wait::Seconds(5);
    SdkMessenger::Bus().Broadcast(AdSdk::MESSAGE_ADSDK_CANCEL_EVENT);
}

}  // namespace

// Two loops wait on two flags: isWaitingForAd releases Occasion and isFinished releases
// WaitForInterstitial. OnResume clears just the first, and Occasion then sets the second itself.
void InterstitalController::EndWait() {
    isWaitingForAd = false;
    isFinished = true;
}

// A repeated call returns before subscribing, so the handlers are registered once and the first
// call's hasLoading stays in force.
void InterstitalController::Init(engine::GameObject* /*parent*/, bool hasLoading) {
    if (isInited) return;
    isShowAdloading = hasLoading;
    isWaitingForAd = true;
    isInited = true;
    isFinished = false;
    // The loading dialog is only used with hasLoading; this game starts without it.
    SdkMessenger::Bus().On<AdBase*, AdBase::AdEvent>(
        AdSdk::MESSAGE_ADSDK_EVENT,
        [this](AdBase*, AdBase::AdEvent e) {
            if (e == AdBase::AdEvent::ad_closed) {
                QuorlySDK::QuorlyUtils::Log("AdSdk AdEvent ad_closed");
                EndWait();
            } else if (e == AdBase::AdEvent::ad_will_open) {
                QuorlySDK::QuorlyUtils::Log("AdSdk AdEvent ad_will_open");
                shownThisWait_ = true;
            }
        },
        this);
    SdkMessenger::Bus().On<>(
        AdSdk::MESSAGE_ADSDK_CANCEL_EVENT, [this] { EndWait(); }, this);
}

engine::Routine InterstitalController::Occasion() {
    QuorlySDK::QuorlyUtils::Log("request interstitial");
    // isFinished is still true from the previous occasion; without this reset the waiter could
    // stop polling before the new ad is over.
    isFinished = false;
    isWaitingForAd = true;
    const float duration = AdSdk::Instance().GetAdLoadingDuration();
    // Counted before the answer is known, so refused occasions advance the number too.
    ++times;
    QuorlySDK::QuorlyUtils::Log("request interstitial times " + std::to_string(times));
    if (!AdSdk::Instance().CanShowInterstitial(times)) {
        SdkMessenger::Bus().Broadcast(AdSdk::MESSAGE_ADSDK_CANCEL_EVENT);
        co_await engine::Wait::NextFrame();
        isFinished = true;
        engine::Routines::StopTag(this, "cancel_ads");
        co_return;
    }
    QuorlySDK::QuorlyUtils::Log("show interstitial duration " + std::to_string(duration));
    if (duration > 0 && isShowAdloading) {
        co_await engine::Wait::Seconds(duration);
        QuorlySDK::QuorlyUtils::Log("show smart interstitial");
    }
    AdSdk::Instance().ShowSmartInterstitial(times);
    // The timer starts after the optional loading delay, so the two add up: with loading on and a
    // duration of 3, the wait can last about 8 seconds.
    engine::Routines::Start(this, CancelTimer(), "cancel_ads");
    while (isWaitingForAd) co_await engine::Wait::NextFrame();
    isFinished = true;
    engine::Routines::StopTag(this, "cancel_ads");
}

engine::Routine InterstitalController::WaitForInterstitial(std::function<void()> cb) {
    QuorlySDK::QuorlyUtils::Log("start interstitial");
    shownThisWait_ = false;
    engine::Routines::Start(this, Occasion());
    while (!isFinished) co_await engine::Wait::Seconds(0.1);
    // Only an ad that was put on screen counts as watched.
    if (shownThisWait_) {
        ++adsShown;
        ClientManager::Instance().AddWatchAllADNum();
    }
    if (cb) cb();
}

void InterstitalController::Wait(std::function<void()> cb) {
    // A wait before the ad start-up (a run without it) still hears the refusal at once.
    if (!isInited) Init(nullptr, false);
    engine::Routines::Start(nullptr, WaitForInterstitial(std::move(cb)));
}

// Asks with the number the next Occasion will use: after 4 occasions it asks about the 5th,
// without counting it.
bool InterstitalController::IsInterstitialReady() { return AdSdk::Instance().CanShowInterstitial(times + 1); }

// The bus handlers capture `this`, and Occasion and its timer run with it as owner, so both must
// be dropped before the members go.
InterstitalController::~InterstitalController() {
    SdkMessenger::Bus().RemoveOwner(this);
    engine::Routines::StopOwner(this);
}
