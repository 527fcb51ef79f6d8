/*
 * Connects the ad mediation, the consent prompt and the analytics services. Create reads the test
 * switches, subscribes to the SDK bus and starts AdLogicManager, which waits for the watchdog
 * before it lets AdSdk start. From then on the work is driven by messages: a parsed configuration
 * starts network A, each init message builds one provider and hands it to AdSdk, and ad events are
 * translated into log, flow and attribution records. The static flags set here are shared with the
 * providers, which read forTest at each request to network A.
 */
#include "services/AdInit.h"

#include <cstdio>
#include <cmath>
#include <memory>
#include <sstream>

#include "engine/core/GameObject.h"
#include "services/AnalyticsService.h"
#include "services/GAEvent.h"
#include "services/SdkSettings.h"
#include "services/UmengEvent.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/CalendarClock.h"
#include "framework/GameController.h"
#include "services/AdAdmob.h"
#include "services/AdConfig.h"
#include "services/AdFacebook.h"
#include "services/SimulatedAdNetwork.h"
#include "services/AdSdk.h"
#include "services/Config.h"
#include "services/DataGDPRConfirm.h"
#include "services/EventLog.h"
#include "services/InterstitalController.h"
#include "services/NotificationSender.h"
#include "services/QuorlyUtils.h"
#include "services/SdkMessenger.h"
#include "services/TAEvent.h"
#include "services/WatchDog.h"

using QuorlySDK::AdBase;
using QuorlySDK::AdSdk;
using QuorlySDK::SdkMessenger;
using AdEvent = QuorlySDK::AdBase::AdEvent;
using QuorlyGame::TAEvent;
using QuorlyGame::TAEventType;

namespace {

// An event of the attribution service.
void Attribution(const char* name, nlohmann::ordered_json properties) {
    AnalyticsService::Instance().Write({AnalyticsChannel::Attribution, "event", name, std::move(properties)});
}

// Local date and time, as the service records a date value.
std::string NowText() {
    // The fields are zero-padded, which gives 19 characters for a four-digit year; snprintf keeps
    // the text within the buffer in any case.
    const auto now = engine::CalendarClock::LocalNow();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", now.year, now.month, now.day, now.hour, now.minute,
                  now.second);
    return buf;
}

// Reads testDeviceHash, so Create must have loaded it first. An empty hash registers nothing.
void RegisterTestDevice() {
    if (!AdInit::testDeviceHash.empty()) QuorlySDK::AdFacebook::testDevices.push_back(AdInit::testDeviceHash);
}

}  // namespace

// Also empties the provider's static device list, which would otherwise carry over into the next
// start. The bus subscriptions stay; Create replaces them.
void AdInit::Reset() {
    forTest = testAdmobBiding = created = false;
    testDeviceHash.clear();
    uiRoot = nullptr;
    QuorlySDK::AdFacebook::testDevices.clear();
}

// The order matters: the test switches and the subscriptions must be in place before InitAds,
// because the start-up it sets going is answered through bus messages.
void AdInit::Create(engine::GameObject* canvas) {
    uiRoot = canvas;
    created = true;
    testDeviceHash = engine::PlayerPrefs::GetString("testDeviceHash", "");
    forTest = engine::PlayerPrefs::GetInt("testAd", 0) == 1;
    if (forTest) RegisterTestDevice();
    testAdmobBiding = engine::PlayerPrefs::GetInt("testAdmobBidding", 0) == 1;
    if (testAdmobBiding) RegisterTestDevice();
    engine::EventBus& bus = SdkMessenger::Bus();
    // One set of hearers per process, also when the game is started again in it.
    static const int owner = 0;
    // The address of the static `owner` is the same at each call, so this removes the hearers of
    // an earlier Create. Without it a second start would report each ad event twice.
    bus.RemoveOwner(&owner);
    bus.On<AdBase*, AdEvent>(AdSdk::MESSAGE_ADSDK_EVENT, &AdInit::OnAdSdkEventFire, &owner);
    bus.On<AdBase*, AdEvent>(AdSdk::MESSAGE_ADSDK_EVENT, &AdInit::OnAdViewAttribution, &owner);
    bus.On<QuorlySDK::AdInitObject*>(AdSdk::MESSAGE_ADSDK_INIT, &AdInit::OnAdInit, &owner);
    bus.On<int>(AdSdk::MESSAGE_ADSDK_OPEN_ADS_LOADED, &AdInit::OnOpenAdsLoaded, &owner);
    bus.On<QuorlySDK::AdConfig*>(QuorlySDK::AdConfig::AD_CONFIG_INITED, &AdInit::OnAdConfigReady, &owner);
    QuorlySDK::AdLogicManager::Instance().InitAds(canvas);
}

void AdInit::StartAnalytics() {
    // Each run confirms its whitelist again.
    QuorlyGame::TAEvent::Reset();
    UmengEvent::Instance().Init();
    QuorlyGame::GAEvent::Instance().Init();
    QuorlyGame::TAEvent::Init();
    // The key goes to the service and nowhere else: neither the log nor the sink sees it.
    const std::string devKey = QuorlySDK::SdkSettings::Instance().Text("keys/attributionDevKey");
    if (devKey.empty()) QuorlySDK::QuorlyUtils::Log("the attribution developer key is not set");
    AnalyticsService::Instance().Write(
        {AnalyticsChannel::Attribution, "start", "init", {{"app_id", ""}, {"ad_revenue", true}}});
    QuorlyGame::TAEvent::SendUserProps(QuorlyGame::TAEventType::ONCE, "first_game_start_time", NowText());
    AnalyticsService::Instance().Write(
        {AnalyticsChannel::Attribution, "event", "af_start_game", {{"af_start_game", "tidemoor"}}});
}

// The prompt shows only once the watchdog is initialised. If that is still to come, this call does
// nothing and OnCheckDogCompleted makes the same offer later.
void AdInit::Start() {
    InterstitalController::Instance().Init(uiRoot, false);
    QuorlySDK::AdLogicManager::Instance().ShowGDPRDialog(nullptr);
}

void AdInit::OnApplicationPause(bool paused) {
    if (paused) {
        AdSdk::Instance().OnPause();
    } else {
        AdSdk::Instance().OnResume();
        InterstitalController::Instance().OnResume();
        TAEvent::SendUserProps(TAEventType::SET, "last_game_start_time", NowText());
    }
}

// The message also arrives for a configuration without a provider list. In that case isInit is
// false and network A is not started.
void AdInit::OnAdConfigReady(QuorlySDK::AdConfig* config) {
    if (!config || !config->isInit) return;
    // The test switch forces bidding whatever the remote settings say. The provider list was
    // already parsed under the old flag, and ParseProviders appends, so it is cleared and read
    // again from the bidding list.
    if (testAdmobBiding) {
        QuorlySDK::AdConfig::hasAdmobBidding = true;
        config->providers.clear();
        config->ParseProviders("ad_provider_abid");
        for (const std::string& name : config->providers) QuorlySDK::QuorlyUtils::Log("AdmobBid provider " + name);
    }
    // Network A's start; with bidding on, its adapters' states are reported as flow
    // events and end the mediation's bidding wait.
    QuorlySDK::SimulatedAdNetwork::A().Start([config](const auto& adapters) {
        // Checked when the adapters report, not when the start is requested.
        if (!QuorlySDK::AdConfig::hasAdmobBidding) return;
        for (const auto& adapter : adapters) {
            QuorlySDK::QuorlyUtils::Log("AdInit bidding adapter " + adapter.name +
                                        (adapter.ready ? " ready" : " not ready"));
            QuorlyGame::GAEvent::Instance().SendFlow(adapter.ready ? QuorlyGame::GAEvent::AD_ADMOB_BIDDING_READY
                                                                   : QuorlyGame::GAEvent::AD_ADMOB_BIDDING_NOT_READY,
                                                     adapter.name, "", "");
        }
        // Marks that the adapters have answered, not that one of them is ready: it is reached
        // after "not ready" states and after an empty list too.
        config->OnAdmobBiddingReady();
    });
}

// Builds the provider for one enabled name. The bidding flag decides which network A names count:
// with it on, "admobbid" is built while "admob" and "admob2" are ignored, and with it off the
// reverse holds. "fb" and "fb2" do not depend on it.
void AdInit::OnAdInit(QuorlySDK::AdInitObject* obj) {
    if (!obj || obj->adName.empty()) return;
    const std::string& name = obj->adName;
    const bool bidding = QuorlySDK::AdConfig::hasAdmobBidding;
    std::shared_ptr<AdBase> ad;
    if (name == "admobbid" && bidding) ad = std::make_shared<QuorlySDK::AdAdmobBid>();
    else if (name == "admob" && !bidding) ad = std::make_shared<QuorlySDK::AdAdmob>();
    else if (name == "admob2" && !bidding) ad = std::make_shared<QuorlySDK::AdAdmob2>();
    else if (name == "fb") ad = std::make_shared<QuorlySDK::AdFacebook>();
    else if (name == "fb2") ad = std::make_shared<QuorlySDK::AdFacebook2>();
    // An unknown name, or one that does not fit the bidding state, is skipped without a message.
    if (!ad) return;
    // Init may already send the first requests, so obj->OnAdEvent can receive events from a
    // provider that AdSdk has not yet been given.
    ad->Init(obj->canvasGo, obj->adConfig, obj->gdprConsent, obj->OnAdEvent);
    AdSdk::Instance().SetAdList(std::move(ad));
}

// Shows the ad kind that has loaded: 0 is an interstitial and 1 a rewarded video. Other types are
// only logged.
void AdInit::OnOpenAdsLoaded(int type) {
    engine::Log::Info("open ads loaded:", type);
    if (type == 0) AdSdk::Instance().ShowInterstitial();
    else if (type == 1) AdSdk::Instance().ShowRewardedVideo(nullptr);
}

namespace {

// The log event key and the flow event template of an ad notice; none for the rest.
struct AdNoticeEvents {
    const char* logKey;
    const char* flow;
};

// Both pointers are set or both are null. The default covers the two format closes, ad_will_open
// and ad_closed, and would also swallow a newly added event without notice.
AdNoticeEvents NoticeEvents(AdEvent e) {
    using G = QuorlyGame::GAEvent;
    using U = QuorlySDK::UmengConst;
    switch (e) {
        case AdEvent::banner_loaded: return {U::AD_BANNER_LOADED, G::AD_BANNER_LOADED};
        case AdEvent::banner_failed: return {U::AD_BANNER_FAIL, G::AD_BANNER_FAIL};
        case AdEvent::interstitial_loaded: return {U::AD_INTERSTITIAL_LOADED, G::AD_INTERSTITIAL_LOADED};
        case AdEvent::interstitial_failed: return {U::AD_INTERSTITIAL_FAIL, G::AD_INTERSTITIAL_FAIL};
        case AdEvent::interstitial_opened: return {U::AD_INTERSTITIAL_OPEN, G::AD_INTERSTITIAL_OPEN};
        case AdEvent::rewardvideo_loaded: return {U::AD_REWARDVIDEO_LOADED, G::AD_REWARDVIDEO_LOADED};
        case AdEvent::rewardvideo_failed: return {U::AD_REWARDVIDEO_FAIL, G::AD_REWARDVIDEO_FAIL};
        case AdEvent::rewardvideo_opened: return {U::AD_REWARDVIDEO_OPEN, G::AD_REWARDVIDEO_OPEN};
        case AdEvent::rewardvideo_finished: return {U::AD_REWARDVIDEO_FINISH, G::AD_REWARDVIDEO_FINISH};
        case AdEvent::interstitial_request: return {U::AD_INTERSTITIAL_REQUEST, G::AD_INTERSTITIAL_REQUEST};
        case AdEvent::rewardvideo_request: return {U::AD_REWARDVIDEO_REQUEST, G::AD_REWARDVIDEO_REQUEST};
        case AdEvent::banner_request: return {U::AD_BANNER_REQUEST, G::AD_BANNER_REQUEST};
        default: return {nullptr, nullptr};
    }
}

}  // namespace

// Reports one ad event to up to three services: the log event and the flow event where
// NoticeEvents has an entry, and TAEvent for opened and finished ads. A null ad is reported under
// an empty name.
void AdInit::OnAdSdkEventFire(AdBase* ad, AdEvent e) {
    const std::string name = ad ? ad->ToString() : std::string();
    engine::Log::Info("ad event stat name=", name, ";event=", AdBase::EventName(e));
    const AdNoticeEvents events = NoticeEvents(e);
    if (events.logKey) UmengEvent::Instance().UmengOnEvent(events.logKey, name);
    if (events.flow) QuorlyGame::GAEvent::Instance().SendFlow(events.flow, name, "", "");
    // Read when the event arrives, so the situation must be set before the video is shown and left
    // alone until it has finished. Interstitials are sent without one.
    const std::string& situation = GameController::Instance().mAdSituation;
    switch (e) {
        case AdEvent::interstitial_opened: TAEvent::SendAdEvent("ad_opened", "interstitial", name, ""); break;
        case AdEvent::rewardvideo_opened: TAEvent::SendAdEvent("ad_opened", "rewardedVideo", name, situation); break;
        // Adds to a running total, so it relies on one finish per video; the flags in AdAdmob that
        // pair the reward with the close ensure this for network A.
        case AdEvent::rewardvideo_finished:
            TAEvent::SendAdEvent("ad_finished", "rewardedVideo", name, situation);
            TAEvent::SendUserProps(TAEventType::ADD, "rewardad_times", 1);
            break;
        default: break;
    }
}

// Counts views on ad_will_open, which the providers send only after the network accepted the show.
// A view on "fb2" writes af_all_ad_view and then af_fb_ad_view; a view on "own" writes neither.
void AdInit::OnAdViewAttribution(AdBase* ad, AdEvent e) {
    if (e != AdEvent::ad_will_open || !ad) return;
    const std::string name = ad->ToString();
    if (name != "own") Attribution("af_all_ad_view", {{"af_ad_view", "all"}});
    if (name == "fb" || name == "fb2") Attribution("af_fb_ad_view", {{"af_ad_view", "fb"}});
    else if (name == "admob" || name == "admob2" || name == "admobbid")
        Attribution("af_admob_ad_view", {{"af_ad_view", "admob"}});
}

// Takes the amount in millionths of the currency unit, so 2500 becomes 0.0025. The attribution
// record carries a fixed network name, so a call for any other network would be filed under it as
// well.
void AdInit::addAdsValue(std::int64_t current, const std::string& type, const std::string& currency) {
    float value = static_cast<float>(static_cast<double>(current) / 1000000.0);
    // Sent before the rounding below, so this service gets the unrounded value.
    TAEvent::SendEvent("user_advalue", {{"ad_value", value}, {"ad_type", type}});
    std::ostringstream text;
    text << value;
    // The length is that of the stream's default output with six significant digits. For 12345
    // millionths the text is "0.012345", eight characters, and the value stays as it is; a longer
    // text has it rounded to five decimals.
    if (text.str().size() > 8) value = static_cast<float>(std::round(value * 100000.0) / 100000.0);
    // The revenue is in the currency the paid notice names.
    Attribution("ad_revenue", {{"network", "admob"},
                               {"value", value},
                               {"currency", currency.empty() ? "USD" : currency},
                               {"custom", "foo"},
                               {"custom_2", "bar"},
                               {"af_quantity", "1"}});
}

namespace QuorlySDK {

// Only prepares: the widgets and Config come first, and providers have to wait for the watchdog's
// answer. canvasGo is stored before the check because OnCheckDogCompleted uses it.
void AdLogicManager::InitAds(engine::GameObject* canvas) {
    QuorlyUtils::Log("AdLogicManager InitAds");
    canvasGo = canvas;
    AdSdk::Instance().InitWidgets(canvas);
    Config::Init();
    WatchDog::Instance().CheckDog("", [] { AdLogicManager::Instance().OnCheckDogCompleted(); });
}

void AdLogicManager::OnCheckDogCompleted() {
    // The watchdog has answered: the consent prompt comes before any provider starts
    // (and is offered under the bad state too, as at the start step).
    ShowGDPRDialog(canvasGo);
    // With isDog set the ad start-up ends here, so AdSdk::InitAds is not called.
    if (WatchDog::Instance().isDog) return;
    AdSdk::Instance().InitAds(canvasGo);
}

// Shows the prompt only if the watchdog is initialised, one of its two flags is set, the
// first-show state still holds and a prompt hook is installed. It is called from both Start and
// OnCheckDogCompleted, and tests these conditions anew each time.
void AdLogicManager::ShowGDPRDialog(engine::GameObject* /*canvas*/) {
    WatchDog& dog = WatchDog::Instance();
    if (!dog.isInit || !(dog.isDog || dog.isTeu)) return;
    if (!DataGDPRConfirm::Instance().GetGDPRFirstShow()) return;
    if (DataGDPRConfirm::showPrompt) DataGDPRConfirm::showPrompt();
}

}  // namespace QuorlySDK
