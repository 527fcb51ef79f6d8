// The ad side end to end on the frame clock: the option strings, provider choice by
// weight, the rewarded-video contract and the notice-to-event rows of both simulated
// networks, interstitial pacing and its waits, the rating gate, the watchdog's override,
// the offer on return from a pause, consent, redirects and revenue.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/records/ClientManager.h"
#include "engine/platform/Native.h"
#include "engine/time/Time.h"
#include "framework/GameController.h"
#include "services/AdAdmob.h"
#include "services/AdConfig.h"
#include "services/AdInit.h"
#include "services/AdSdk.h"
#include "services/AnalyticsService.h"
#include "services/DataGDPRConfirm.h"
#include "services/EventLog.h"
#include "services/GameSaveData.h"
#include "services/InterstitalController.h"
#include "services/SdkDialogs.h"
#include "services/RemoteConfigProvider.h"
#include "services/SdkMessenger.h"
#include "services/SdkSettings.h"
#include "services/SimulatedAdNetwork.h"
#include "services/TAEvent.h"
#include "services/WatchDog.h"
#include "tests/services/ServicesTestSupport.h"

namespace {

using namespace QuorlySDK;
using Ev = AdBase::AdEvent;
using Net = SimulatedAdNetwork;
using Values = std::map<std::string, std::string>;

// A remote provider answering from a table.
class TableRemote : public RemoteConfigProvider {
public:
    explicit TableRemote(Values v) : values(std::move(v)) { ready = true; }
    std::string GetValue(const std::string& key) override {
        auto it = values.find(key);
        return it == values.end() ? std::string() : it->second;
    }
    Values values;
};

// A provider whose loaded states and weights the test sets.
class StubAd : public AdBase {
public:
    StubAd(std::string n, int video, int full) : name(std::move(n)) {
        priorityVideo = video;
        priorityInterstitial = full;
    }
    std::string ToString() const override { return name; }
    bool IsVideoLoaded() override { return true; }
    bool IsInterstitalLoaded() override { return true; }
    std::string name;
};

Values BaseRemote() {
    return {{"ad_provider", "admob=1;fb=1"},
            {"ad_opts", "banner_on=1;full_on=1;rewardedvideo_on=1"},
            {"full_opts_extra", "times=3;video_cap=100;video_menu=10;delay=0;rewardedvideo=0"},
            {"banner_opts", "admob_b=10;fb_b=5"},
            {"full_opts", "admob_f=50;fb_f=0"},
            {"video_opts", "admob_v=50;fb_v=0"},
            {"admob_ids", "admob_b=a/b;admob_f=a/f;admob_v=a/v"},
            {"fb_ids", "fb_b=b/b;fb_f=b/f;fb_v=b/v"},
            {"app_opts", "ad_loading=1"}};
}

// Keeps every analytics record the senders write, in order.
struct CaptureSink : AnalyticsSink {
    std::vector<AnalyticsRecord> records;
    void Write(const AnalyticsRecord& record) override { records.push_back(record); }
};

class AdsTest : public services_test::ServicesFixture {
protected:
    std::shared_ptr<CaptureSink> analytics = std::make_shared<CaptureSink>();
    void SetUp() override {
        ServicesFixture::SetUp();
        bus.clear();
        order.clear();
        frameOf.clear();
        cancels = paid = 0;
        SdkSettings::Instance().Apply({{"adPlatform", "android"}});
        Net::ResetAll();
        SdkMessenger::Bus().Clear();
        AdConfig::ResetShared();
        AdInit::Reset();
        RateController::Instance().SetIsRated(false);
        analytics->records.clear();
        QuorlyGame::TAEvent::Reset();
        AnalyticsService::Instance().SetSink(analytics);
        RemoteConfigProvider::ResetShared();
        WatchDog::Instance().isInit = true;
        WatchDog::Instance().isDog = false;
        for (Net* n : {&Net::A(), &Net::B()})
            for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded})
                n->Script(f).loadSeconds = 0.1f;
        SdkMessenger::Bus().On<AdBase*, Ev>(AdSdk::MESSAGE_ADSDK_EVENT, [this](AdBase* ad, Ev e) {
            bus.push_back(ad->ToString() + ":" + AdBase::EventName(e));
            order.push_back(std::string("bus:") + AdBase::EventName(e));
            frameOf[AdBase::EventName(e)] = engine::Time::frameCount();
        });
        SdkMessenger::Bus().On<>(AdSdk::MESSAGE_ADSDK_CANCEL_EVENT, [this] { ++cancels; });
    }
    void TearDown() override {
        AnalyticsService::Instance().SetSink(nullptr);
        SdkMessenger::Bus().Clear();
        Net::ResetAll();
        AdConfig::ResetShared();
        AdInit::Reset();
        engine::Native::SetUrlOpener(nullptr);
        ServicesFixture::TearDown();
    }

    // Writes the remote values, starts the ad side and waits for the providers' loads.
    void StartAds(const Values& remote = BaseRemote()) {
        nlohmann::json values = nlohmann::json::object();
        for (auto& [k, v] : remote) values[k] = v;
        WriteDataFile("remote_ad_settings.json", nlohmann::json{{"answer", "success"}, {"values", values}}.dump());
        AdInit::Create(nullptr);
        AdInit::Start();
        Frames(30);
        bus.clear();
        order.clear();
        cancels = 0;
    }
    static AdSdk& Sdk() { return AdSdk::Instance(); }
    void ShowVideo() {
        Sdk().ShowRewardedVideo([this] {
            ++paid;
            order.push_back("callback");
            frameOf["callback"] = engine::Time::frameCount();
        });
    }
    // The bus events of `ad` in order, without the loads and requests of other formats.
    std::vector<std::string> BusOf(const std::string& ad) const {
        std::vector<std::string> out;
        for (const auto& e : bus)
            if (e.rfind(ad + ":", 0) == 0) out.push_back(e.substr(ad.size() + 1));
        return out;
    }

    std::vector<std::string> bus;
    std::vector<std::string> order;
    std::map<std::string, std::int64_t> frameOf;
    int cancels = 0;
    int paid = 0;
};

TEST_F(AdsTest, OptionStringsAndWhatTheConfigurationReadsFromThem) {
    using Opts = AdConfig::Opts;
    EXPECT_EQ(AdConfig::ParserParams("admob=1;;fb=1;admob==1;x;=v;k="),
              (Opts{{"admob", "1"}, {"fb", "1"}, {"", "v"}, {"k", ""}}));
    EXPECT_TRUE(AdConfig::ParserParams("").empty());

    struct Case {
        const char* name;
        Values remote;
        bool ready;
        std::vector<std::string> providers;
        int interval, cap;
        bool banner;
    };
    const std::vector<Case> cases = {
        {"order kept, off left out", {{"ad_provider", "admob=1;fb=0;fb2=1"}}, true, {"admob", "fb2"}, 0, 0, false},
        {"no name on", {{"ad_provider", "admob=0"}}, true, {}, 0, 0, false},
        {"no provider value", {{"ad_opts", "banner_on=1"}}, false, {}, 0, 0, true},
        {"numbers that are not",
         {{"ad_provider", "admob=1"}, {"full_opts_extra", "times=abc;video_cap="}},
         true,
         {"admob"},
         3,
         100,
         false},
        {"only 1 switches on",
         {{"ad_provider", "admob=1"}, {"ad_opts", "banner_on=true"}},
         true,
         {"admob"},
         0,
         0,
         false},
        {"bidding picks the _abid list",
         {{"bidding_opts", "admob=1"}, {"ad_provider", "admob=1"}, {"ad_provider_abid", "admobbid=1;fb=1"}},
         true,
         {"admobbid", "fb"},
         0,
         0,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdConfig::ResetShared();
        AdConfig conf;
        conf.remoteConfig = std::make_shared<TableRemote>(c.remote);
        AdConfig* announced = nullptr;
        SdkMessenger::Bus().On<AdConfig*>(
            AdConfig::AD_CONFIG_INITED, [&](AdConfig* a) { announced = a; }, this);
        conf.OnAdConfigReady();
        SdkMessenger::Bus().RemoveOwner(this);
        EXPECT_EQ(announced, &conf) << "announced also when not ready";
        EXPECT_EQ(conf.isInit, c.ready);
        EXPECT_EQ(conf.providers, c.providers);
        EXPECT_EQ(conf.showInterval, c.interval);
        EXPECT_EQ(conf.showVideoTimes, c.cap);
        EXPECT_EQ(conf.showBanner, c.banner);
    }
}

TEST_F(AdsTest, ProviderIdsAndPrioritiesFromTheConfiguration) {
    AdConfig conf;
    conf.remoteConfig = std::make_shared<TableRemote>(Values{
        {"banner_opts", "admob_b=abc;admob2_b=-5"},
        {"full_opts", "admob_f=3;admob_f=7"},
        {"full_opts_abid", "admob_f=9"},
        {"admob_ids", "admob_b=;admob_f=unit-f;app_key=k;admob_f=unit-f2"},
    });
    AdAdmob admob;
    AdAdmob2 admob2;
    admob.Init(nullptr, &conf, true, nullptr);  // no callback: reports nothing, fails nothing
    admob2.Init(nullptr, &conf, true, nullptr);
    EXPECT_EQ(admob.priorityBanner, 0);
    EXPECT_EQ(admob2.priorityBanner, -5);
    EXPECT_EQ(admob.priorityInterstitial, 7) << "the last pair wins";
    EXPECT_EQ(admob.idBanner, "") << "an empty value is skipped";
    EXPECT_EQ(admob.idInterstitail, "unit-f2");
    EXPECT_EQ(admob.appKey, "k");
    EXPECT_EQ(admob2.idInterstitail, "") << "own name, own ids";
    AdConfig::hasAdmobBidding = true;
    AdAdmob bidding;
    bidding.GetPriority(&conf);
    EXPECT_EQ(bidding.priorityInterstitial, 9);
}

TEST_F(AdsTest, ProviderChoiceByPriorityWeights) {
    struct Case {
        std::vector<int> weights;
        int r;
        int chosen;  // index, -1 for none
    };
    const std::vector<Case> cases = {
        {{30, 70}, 0, 0}, {{30, 70}, 29, 0}, {{30, 70}, 30, 1}, {{30, 70}, 99, 1},
        {{0, 5}, 0, 1},   {{0, 5}, 4, 1},    {{0, 0}, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.weights[0]) + "/" + std::to_string(c.weights[1]) + " r=" + std::to_string(c.r));
        Sdk().adList.clear();
        for (std::size_t i = 0; i < c.weights.size(); ++i)
            Sdk().adList.push_back(std::make_shared<StubAd>("p" + std::to_string(i), c.weights[i], 0));
        int total = -1;
        AdBase* chosen = Sdk().ChooseProvider(true, [&](int t) {
            total = t;
            return c.r;
        });
        EXPECT_EQ(chosen, c.chosen < 0 ? nullptr : Sdk().adList[c.chosen].get());
        if (c.chosen >= 0) {
            EXPECT_EQ(total, c.weights[0] + c.weights[1]);
        }
    }
    // With every weight 0 the show is refused and cancelled.
    StartAds();
    Sdk().adList.clear();
    Sdk().adList.push_back(std::make_shared<StubAd>("p0", 0, 0));
    Sdk().adList.push_back(std::make_shared<StubAd>("p1", 0, 0));
    ShowVideo();
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(Sdk().rewardedVideoFinishCallback);
}

TEST_F(AdsTest, RewardedVideoContractAndNoticeRowsOfBothNetworks) {
    using Order = Net::RewardOrder;
    struct Case {
        const char* name;
        bool networkB;
        Order order;
        bool duplicateOpened;
        bool pressEarly;  // the player closes before the countdown ends
        bool neverFinishes;
        int paid;
        std::vector<std::string> events;
    };
    const std::vector<std::string> aRewarded = {"rewardvideo_opened",   "ad_will_open",       "rewardvideo_opened",
                                                "rewardvideo_finished", "rewardvideo_closed", "ad_closed",
                                                "rewardvideo_request"};
    const std::vector<Case> cases = {
        {"A, reward before close", false, Order::BeforeClose, false, false, false, 1, aRewarded},
        {"A, reward after close",
         false,
         Order::AfterClose,
         false,
         false,
         false,
         1,
         {"rewardvideo_opened", "ad_will_open", "rewardvideo_opened", "rewardvideo_closed", "ad_closed",
          "rewardvideo_request", "rewardvideo_finished"}},
        {"A, duplicate opened",
         false,
         Order::BeforeClose,
         true,
         false,
         false,
         1,
         {"rewardvideo_opened", "ad_will_open", "rewardvideo_opened", "rewardvideo_opened", "rewardvideo_finished",
          "rewardvideo_closed", "ad_closed", "rewardvideo_request"}},
        {"A, closed early",
         false,
         Order::BeforeClose,
         false,
         true,
         false,
         0,
         {"rewardvideo_opened", "ad_will_open", "rewardvideo_opened", "rewardvideo_closed", "ad_closed",
          "rewardvideo_request"}},
        {"A, never finishes",
         false,
         Order::BeforeClose,
         false,
         true,
         true,
         0,
         {"rewardvideo_opened", "ad_will_open", "rewardvideo_opened", "rewardvideo_closed", "ad_closed",
          "rewardvideo_request"}},
        {"B, completed",
         true,
         Order::BeforeClose,
         false,
         false,
         false,
         1,
         {"rewardvideo_opened", "ad_will_open", "rewardvideo_finished", "rewardvideo_closed", "ad_closed"}},
        {"B, closed early",
         true,
         Order::BeforeClose,
         false,
         true,
         false,
         0,
         {"rewardvideo_opened", "ad_will_open", "rewardvideo_closed", "ad_closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Net& net = c.networkB ? Net::B() : Net::A();
        Net::FormatScript& s = net.Script(AdFormat::Rewarded);
        s.reward = c.order;
        s.duplicateOpened = c.duplicateOpened;
        s.neverFinishes = c.neverFinishes;
        s.showSeconds = 1;
        Values remote = BaseRemote();
        remote["video_opts"] = c.networkB ? "admob_v=0;fb_v=10" : "admob_v=10;fb_v=0";
        StartAds(remote);
        const std::string name = c.networkB ? "fb" : "admob";
        // The provider's own reports, with their frames.
        AdBase* provider = Sdk().adList[c.networkB ? 1 : 0].get();
        std::int64_t reportedFinish = -1;
        auto forward = provider->eventCallback;
        provider->eventCallback = [&](AdBase* ad, Ev e) {
            if (e == Ev::rewardvideo_finished) reportedFinish = engine::Time::frameCount();
            forward(ad, e);
        };
        ASSERT_TRUE(Sdk().IsVideoReady());
        ShowVideo();
        ASSERT_NE(Net::Showing(), nullptr);
        Frames(c.pressEarly ? 20 : 70);
        Net::PressClose();
        Frames(5);
        std::vector<std::string> events;
        for (const auto& e : BusOf(name))
            if (e != "rewardvideo_loaded") events.push_back(e);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(paid, c.paid);
        EXPECT_EQ(cancels, 0);
        if (c.paid) {
            EXPECT_FALSE(Sdk().rewardedVideoFinishCallback) << "the stored callback is dropped after use";
            EXPECT_EQ(frameOf["callback"], reportedFinish + 1) << "one frame after the provider's report";
            EXPECT_EQ(frameOf["callback"], frameOf["rewardvideo_finished"]);
            auto bus = std::find(order.begin(), order.end(), "bus:rewardvideo_finished");
            EXPECT_LT(bus - order.begin(), std::find(order.begin(), order.end(), "callback") - order.begin())
                << "the bus hears the finish before the caller";
        }
    }
}

TEST_F(AdsTest, RefusedRewardedVideosCancelAndNeverPay) {
    struct Case {
        const char* name;
        std::function<void(Values&)> remote;
        std::function<void()> before;
        int videosBefore;  // videos already started this run
    };
    const std::vector<Case> cases = {
        {"watchdog bad", nullptr, [] { WatchDog::Instance().isDog = true; }, 0},
        {"videos off", [](Values& v) { v["ad_opts"] = "rewardedvideo_on=0"; }, nullptr, 0},
        {"no fill", nullptr, [] {}, -1},
        {"cap 2 lets a third through, not a fourth", [](Values& v) { v["full_opts_extra"] = "video_cap=2"; }, nullptr,
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Values remote = BaseRemote();
        if (c.remote) c.remote(remote);
        if (c.videosBefore < 0) {
            Net::A().Script(AdFormat::Rewarded).fill = false;
            Net::B().Script(AdFormat::Rewarded).fill = false;
        }
        StartAds(remote);
        if (c.before) c.before();
        for (int i = 0; i < c.videosBefore; ++i) {
            Net::A().Script(AdFormat::Rewarded).closesItself = true;
            Net::A().Script(AdFormat::Rewarded).showSeconds = 0.2f;
            ShowVideo();
            Frames(40);
        }
        ASSERT_EQ(paid, std::max(c.videosBefore, 0));
        cancels = 0;
        ShowVideo();
        Frames(40);
        EXPECT_EQ(cancels, 1);
        EXPECT_EQ(paid, std::max(c.videosBefore, 0));
        EXPECT_FALSE(Sdk().rewardedVideoFinishCallback);
    }
}

TEST_F(AdsTest, AVideoTheNetworkCannotShowLeavesNoCallbackForTheNextOne) {
    StartAds();
    Net::FormatScript& s = Net::A().Script(AdFormat::Rewarded);
    s.showFails = true;
    int oldCaller = 0;
    Sdk().ShowRewardedVideo([&] { ++oldCaller; });
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(Sdk().PopVideoTimes, 0);
    s.showFails = false;
    s.closesItself = true;
    s.showSeconds = 0.2f;
    Sdk().ShowRewardedVideo(nullptr);  // the offer on return passes no callback
    int complete = 0;
    SdkMessenger::Bus().On<>(AdSdk::MESSAGE_REWARDED_VIDEO_COMPLETE, [&] { ++complete; });
    Frames(40);
    EXPECT_EQ(oldCaller, 0);
    EXPECT_EQ(complete, 1);
}

TEST_F(AdsTest, InterstitialWaitsCallBackExactlyOnce) {
    struct Case {
        const char* name;
        std::function<void(Values&)> remote;
        std::function<void()> before;
        std::vector<int> shownOn;  // the occasions (1..6) that put an interstitial on screen
    };
    const std::vector<Case> cases = {
        {"every third", nullptr, nullptr, {3, 6}},
        {"interval 0 never", [](Values& v) { v["full_opts_extra"] = "times=0"; }, nullptr, {}},
        {"interstitials off", [](Values& v) { v["ad_opts"] = "full_on=0"; }, nullptr, {}},
        {"rating gate closed", [](Values& v) { v["app_opts"] = "ad_after_rate=1"; }, nullptr, {}},
        {"rating gate open once rated",
         [](Values& v) { v["app_opts"] = "ad_after_rate=1"; },
         [] { RateController::Instance().SetIsRated(true); },
         {3, 6}},
        {"watchdog bad", nullptr, [] { WatchDog::Instance().isDog = true; }, {}},
        {"no fill",
         nullptr,
         [] {
             Net::A().Script(AdFormat::Interstitial).fill = false;
             Net::A().Script(AdFormat::Interstitial).failures = 0;
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Values remote = BaseRemote();
        if (c.remote) c.remote(remote);
        if (std::string(c.name) == "no fill") Net::A().Script(AdFormat::Interstitial).fill = false;
        StartAds(remote);
        if (c.before) c.before();
        InterstitalController& ic = InterstitalController::Instance();
        for (int occasion = 1; occasion <= 6; ++occasion) {
            SCOPED_TRACE(occasion);
            int calls = 0;
            ic.Wait([&] { ++calls; });
            const bool shows = std::find(c.shownOn.begin(), c.shownOn.end(), occasion) != c.shownOn.end();
            if (!shows) {
                EXPECT_EQ(calls, 1) << "refused: called back in the same step";
            } else {
                EXPECT_EQ(calls, 0);
                Frames(3);
                ASSERT_NE(Net::Showing(), nullptr);
                Frames(60);
                EXPECT_EQ(calls, 0) << "the cancel timer waits 5 s";
                Net::PressClose();
                Frames(8);  // the close's event, then the next 0.1 s poll
                EXPECT_EQ(calls, 1);
            }
            Frames(400);  // no late second call (the 5-second timer included)
            EXPECT_EQ(calls, 1);
        }
        EXPECT_EQ(ic.times, 6) << "every occasion counts";
        EXPECT_EQ(ic.adsShown, static_cast<int>(c.shownOn.size())) << "only ads on screen count as watched";
    }
}

TEST_F(AdsTest, InterstitialWaitEndsOnTheTimerOrOnReturnWhenTheAdNeverCloses) {
    for (bool resume : {false, true}) {
        SCOPED_TRACE(resume ? "return from the background" : "5-second timer");
        TearDown();
        SetUp();
        Values remote = BaseRemote();
        remote["full_opts_extra"] = "times=1";
        StartAds(remote);
        int calls = 0;
        InterstitalController::Instance().Wait([&] { ++calls; });
        Frames(3);
        ASSERT_NE(Net::Showing(), nullptr);
        if (resume) {
            AdInit::OnApplicationPause(true);
            AdInit::OnApplicationPause(false);
            Frames(8);
            EXPECT_EQ(calls, 1);
        } else {
            Frames(290);
            EXPECT_EQ(calls, 0);
            Frames(20);
            EXPECT_EQ(calls, 1);
        }
        Frames(400);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(AdsTest, ReturnFromAPauseOffersAnAdAfterTheConfiguredMinutes) {
    struct Case {
        int resumeVideo;
        int awaySeconds;
        bool offered;
        const char* shown;  // what goes on screen: "interstitial", "video" or nothing
    };
    const std::vector<Case> cases = {
        {0, 600, true, "interstitial"}, {0, 594, false, nullptr}, {1, 600, true, "video"}, {1, 599, false, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.resumeVideo) + " after " + std::to_string(c.awaySeconds) + " s");
        TearDown();
        SetUp();
        Values remote = BaseRemote();
        remote["full_opts_extra"] = "times=3;video_menu=10;rewardedvideo=" + std::to_string(c.resumeVideo);
        StartAds(remote);
        int offers = 0;
        SdkMessenger::Bus().On<int>(AdSdk::MESSAGE_ADSDK_OPEN_ADS_LOADED, [&](int) { ++offers; });
        AdInit::OnApplicationPause(true);
        engine::CalendarClock::Advance(std::chrono::seconds(c.awaySeconds));
        AdInit::OnApplicationPause(false);
        Frames(3);
        EXPECT_EQ(offers, c.offered ? 1 : 0);
        const Net::OnScreen* s = Net::Showing();
        if (!c.shown) {
            EXPECT_EQ(s, nullptr);
        } else {
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->format, std::string(c.shown) == "video" ? AdFormat::Rewarded : AdFormat::Interstitial);
        }
    }
}

TEST_F(AdsTest, AnalyticsAttributionAndRevenueOfAdEvents) {
    GameController::Instance().mAdSituation = "result_btn";
    Net::A().Script(AdFormat::Rewarded).paidMicros = 1234;
    Net::A().Script(AdFormat::Rewarded).currency = "EUR";
    Net::A().Script(AdFormat::Rewarded).closesItself = true;
    Net::A().Script(AdFormat::Rewarded).showSeconds = 0.2f;
    StartAds();
    ShowVideo();
    Frames(40);
    std::vector<const AnalyticsRecord*> ad;
    bool advalue = false;
    std::vector<std::string> attribution;
    std::string currency;
    for (const AnalyticsRecord& r : analytics->records) {
        if (r.service == AnalyticsChannel::Main && (r.name == "ad_opened" || r.name == "ad_finished")) ad.push_back(&r);
        if (r.service == AnalyticsChannel::Main && r.name == "user_advalue") {
            advalue = true;
            EXPECT_FLOAT_EQ(r.properties.value("ad_value", 0.0f), 0.001234f);
            EXPECT_EQ(r.properties.value("ad_type", ""), "reward");
        }
        if (r.service == AnalyticsChannel::Attribution && r.kind == "event") {
            attribution.push_back(r.name);
            if (r.name == "ad_revenue") currency = r.properties.value("currency", "");
        }
    }
    ASSERT_EQ(ad.size(), 3u) << "the mediation's and the network's opened, then the finish";
    for (const AnalyticsRecord* r : ad) {
        EXPECT_EQ(r->properties.value("ad_type", ""), "rewardedVideo");
        EXPECT_EQ(r->properties.value("ad_source", ""), "admob");
        EXPECT_EQ(r->properties.value("ad_situation", ""), "result_btn");
    }
    EXPECT_EQ(ad[2]->name, "ad_finished");
    EXPECT_TRUE(advalue);
    EXPECT_EQ(attribution, (std::vector<std::string>{"ad_revenue", "af_all_ad_view", "af_admob_ad_view"}));
    EXPECT_EQ(currency, "EUR") << "the paid notice's currency";
}

TEST_F(AdsTest, ForcedRedirectOpensOnlyAllowedAddresses) {
    const nlohmann::json allow =
        nlohmann::json::parse(R"([{"scheme": "market"}, {"scheme": "https", "hosts": ["play.example.org"]}])");
    struct Case {
        const char* url;
        bool opened;
    };
    const std::vector<Case> cases = {{"https%3A%2F%2Fplay.example.org%2Fapp", true},
                                     {"https%3A%2F%2Fevil.example.org%2F", false},
                                     {"http%3A%2F%2Fplay.example.org%2F", false},
                                     {"https%3A%2F%2Fplay.example.org%40evil.org%2F", false},
                                     {"file%3A%2F%2F%2Fetc%2Fpasswd", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        TearDown();
        SetUp();
        SdkSettings::Instance().Apply({{"redirectAllowList", allow}});
        std::vector<std::string> opened;
        engine::Native::SetUrlOpener([&](const std::string& u) {
            opened.push_back(u);
            return true;
        });
        Values remote = BaseRemote();
        remote["app_opts"] = std::string("force_redirect=1;redirect_url=") + c.url;
        StartAds(remote);
        EXPECT_EQ(opened.size(), c.opened ? 1u : 0u);
        EXPECT_FALSE(Sdk().adList.empty()) << "ads start either way";
    }
}

TEST_F(AdsTest, AdsAreNonPersonalisedUntilThePlayerAnswersInTheConsentRegion) {
    struct Case {
        bool region;
        bool answered;
        bool agree;
        bool nonPersonalised;
    };
    for (const Case& c : std::vector<Case>{{false, false, true, false},
                                           {true, false, true, true},
                                           {true, true, true, false},
                                           {true, true, false, true}}) {
        SCOPED_TRACE(std::to_string(c.region) + std::to_string(c.answered) + std::to_string(c.agree));
        TearDown();
        SetUp();
        WatchDog::Instance().isTeu = c.region;
        int prompts = 0;
        DataGDPRConfirm::showPrompt = [&] {
            ++prompts;
            if (c.answered) {
                DataGDPRConfirm::Instance().SetGDPRFirstShow(false);
                DataGDPRConfirm::Instance().SetGDPRAgreeState(c.agree);
            }
        };
        StartAds();
        DataGDPRConfirm::showPrompt = nullptr;
        EXPECT_EQ(prompts > 0, c.region) << "offered in the consent region once the watchdog answered";
        ASSERT_FALSE(Net::A().requests().empty());
        for (const auto& r : Net::A().requests()) EXPECT_EQ(r.nonPersonalised, c.nonPersonalised);
    }
}

TEST_F(AdsTest, TheConsentDialogComesOnceTheWatchdogHasAnsweredAndItsAnswerReachesLaterRequests) {
    struct Case {
        const char* name;
        bool answeredEarly;  // the watchdog's answer is in before the ad side is created
        bool region, dog;
        bool offered;
    };
    for (const Case& c : std::vector<Case>{{"answer before the start step", true, true, false, true},
                                           {"answer after the start step", false, true, false, true},
                                           {"bad state", true, false, true, true},
                                           {"outside the region", true, false, false, false}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        DataGDPRConfirm::Instance().SetGDPRFirstShow(true);
        DataGDPRConfirm::Instance().SetGDPRAgreeState(true);
        DataGDPRConfirm::showPrompt = [] { UIGDPRConfirmDialog::OfferIfDue(AdInit::uiRoot); };
        WatchDog& dog = WatchDog::Instance();
        dog.isInit = c.answeredEarly;
        dog.isTeu = c.region;
        dog.isDog = c.dog;
        StartAds();
        if (!c.answeredEarly) {
            // The query was still running at the start step: nothing was offered or started.
            EXPECT_EQ(UIGDPRConfirmDialog::open(), nullptr);
            EXPECT_TRUE(Net::A().requests().empty());
            dog.isInit = true;
            AdLogicManager::Instance().OnCheckDogCompleted();
            Frames(30);
        }
        UIGDPRConfirmDialog* dialog = UIGDPRConfirmDialog::open();
        EXPECT_EQ(dialog != nullptr, c.offered);
        if (c.dog) {
            EXPECT_TRUE(Net::A().requests().empty()) << "no provider under the bad state";
        } else {
            ASSERT_FALSE(Net::A().requests().empty());
            for (const auto& r : Net::A().requests()) EXPECT_EQ(r.nonPersonalised, c.region);
        }
        if (!dialog || c.dog) continue;
        // Agreeing makes the next requests personalised.
        dialog->ClickAgree();
        Frames(3);
        const std::size_t before = Net::A().requests().size();
        Sdk().adList[0]->RequestInterstitial();
        ASSERT_GT(Net::A().requests().size(), before);
        EXPECT_FALSE(Net::A().requests().back().nonPersonalised);
    }
    DataGDPRConfirm::showPrompt = nullptr;
}

TEST_F(AdsTest, LoadFailuresAreRetriedThreeTimesInARow) {
    Net::A().Script(AdFormat::Interstitial).fill = false;
    Net::B().Script(AdFormat::Banner).fill = false;
    Values remote = BaseRemote();
    remote["banner_opts"] = "fb_b=5";
    remote["full_opts"] = "admob_f=5";
    StartAds(remote);
    auto count = [](const Net& n, AdFormat f) {
        int k = 0;
        for (const auto& r : n.requests()) k += r.format == f;
        return k;
    };
    EXPECT_EQ(count(Net::A(), AdFormat::Interstitial), 3);
    EXPECT_EQ(count(Net::B(), AdFormat::Banner), 3);
    EXPECT_EQ(Sdk().adList[0]->interstitialFailedTimes, 3);
    // Afterwards each loaded test of network A starts exactly one new load.
    EXPECT_FALSE(Sdk().adList[0]->IsInterstitalLoaded());
    EXPECT_EQ(count(Net::A(), AdFormat::Interstitial), 4);
}

}  // namespace

namespace {

TEST_F(AdsTest, BannerChoiceAroundHidesAndPauses) {
    Values remote = BaseRemote();
    remote["banner_opts"] = "admob_b=5;fb_b=5";
    StartAds(remote);
    std::string network;
    Sdk().ShowBanner();
    ASSERT_TRUE(Net::BannerShown(nullptr, &network));
    EXPECT_EQ(network, "A") << "equal priorities: the earlier provider";
    struct Step {
        const char* name;
        std::function<void()> act;
        bool shown;
    };
    const std::vector<Step> steps = {
        {"pause hides", [] { AdInit::OnApplicationPause(true); }, false},
        {"resume restores", [] { AdInit::OnApplicationPause(false); }, true},
        {"hidden by the game", [] { Sdk().HideBanner(); }, false},
        {"pause and resume keep it hidden",
         [] {
             AdInit::OnApplicationPause(true);
             AdInit::OnApplicationPause(false);
         },
         false},
        {"shown again", [] { Sdk().ShowBanner(); }, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        EXPECT_EQ(Net::BannerShown(), s.shown);
    }
    // Network B disposes a hidden banner and loads a fresh one at once.
    AdBase* fb = Sdk().adList[1].get();
    ASSERT_TRUE(fb->IsBannerLoaded());
    const std::size_t loads = Net::B().requests().size();
    fb->HideBanner();
    EXPECT_FALSE(fb->IsBannerLoaded());
    EXPECT_EQ(Net::B().requests().size(), loads + 1);
    fb->ShowBanner();
    EXPECT_FALSE(Net::BannerShown(nullptr, &network) && network == "B") << "nothing before the load completes";
}

}  // namespace

namespace {

TEST_F(AdsTest, InterstitialNoticeRowsOfBothNetworks) {
    struct Case {
        bool networkB;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {false,
         {"interstitial_opened", "ad_will_open", "interstitial_opened", "interstitial_closed", "ad_closed",
          "interstitial_loaded"}},
        {true, {"interstitial_opened", "ad_will_open", "interstitial_closed", "ad_closed", "interstitial_loaded"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.networkB ? "B" : "A");
        TearDown();
        SetUp();
        Values remote = BaseRemote();
        remote["full_opts"] = c.networkB ? "admob_f=0;fb_f=10" : "admob_f=10;fb_f=0";
        StartAds(remote);
        Sdk().ShowInterstitial();
        Frames(3);
        ASSERT_NE(Net::Showing(), nullptr);
        Net::PressClose();
        Frames(20);
        EXPECT_EQ(BusOf(c.networkB ? "fb" : "admob"), c.events);
    }
}

TEST_F(AdsTest, AWatchdogInTheBadStateStartsNoAdsForTheRun) {
    WatchDog::Instance().isDog = true;
    StartAds();
    EXPECT_FALSE(Sdk().isAdInited);
    EXPECT_TRUE(Sdk().adList.empty());
    EXPECT_TRUE(Net::A().requests().empty());
    int calls = 0;
    InterstitalController::Instance().Wait([&] { ++calls; });
    EXPECT_EQ(calls, 1) << "every interstitial occasion calls back at once";
}

TEST_F(AdsTest, NotificationIpFilterAndShareReaders) {
    using List = std::optional<std::vector<int>>;
    const List defaults = std::vector<int>{24, 72, 120, 360, 480, 600};
    EXPECT_EQ(Sdk().GetNotificationContent(), defaults) << "no configuration";
    EXPECT_TRUE(Sdk().IsFilterIp());
    EXPECT_EQ(Sdk().GetCheckUrl(), "");
    const std::string share = SdkSettings::Instance().Text("links/shareDefault");
    EXPECT_FALSE(share.empty());
    EXPECT_EQ(Sdk().GetFbShareUrl(), share);
    struct Case {
        const char* notification;
        List list;
        const char* ipFilter;
        bool filter;
        const char* check;
        const char* fbShare;
        std::string shareUrl;
    };
    const std::vector<Case> cases = {
        {"", defaults, "", true, "", "", share},
        {"timespan=1,2;exe=1", defaults, "check=http://c.invalid/ip", true, "http://c.invalid/ip", "url=a", "a"},
        {"exe=1;timespan=1,2", std::vector<int>{1, 2}, "exe=0", false, "", "url=a;url=b", "b"},
        {"exe=1;timespan=1,2;exe=0;timespan=3", std::vector<int>{1, 2}, "exe=1;exe=0", true, "", "x=1", share},
        {"exe=1;timespan=1,x", std::nullopt, "exe=2", false, "", "url=", ""},
        {"exe=1;timespan=", std::nullopt, "", true, "", "", share},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notification);
        Sdk().adConfig = std::make_unique<AdConfig>();
        Sdk().adConfig->remoteConfig = std::make_shared<TableRemote>(
            Values{{"notification", c.notification}, {"ip_filter", c.ipFilter}, {"fb_share", c.fbShare}});
        EXPECT_EQ(Sdk().GetNotificationContent(), c.list);
        EXPECT_EQ(Sdk().IsFilterIp(), c.filter);
        EXPECT_EQ(Sdk().GetCheckUrl(), c.check);
        EXPECT_EQ(Sdk().GetFbShareUrl(), c.shareUrl);
    }
    Sdk().adConfig.reset();
}

TEST_F(AdsTest, ProviderChoiceSumsLargePrioritiesWithoutOverflow) {
    constexpr int kMax = std::numeric_limits<int>::max();
    Sdk().adList.clear();
    Sdk().adList.push_back(std::make_shared<StubAd>("p0", kMax, kMax));
    Sdk().adList.push_back(std::make_shared<StubAd>("p1", kMax, kMax));
    std::int64_t total = 0;
    const auto drawAt = [&](std::int64_t r) {
        return [&total, r](std::int64_t t) {
            total = t;
            return r;
        };
    };
    EXPECT_EQ(Sdk().ChooseProvider(false, drawAt(0)), Sdk().adList[0].get());
    EXPECT_EQ(total, 2 * static_cast<std::int64_t>(kMax));
    EXPECT_EQ(Sdk().ChooseProvider(false, drawAt(kMax)), Sdk().adList[1].get());
    EXPECT_EQ(Sdk().ChooseProvider(true, drawAt(2 * static_cast<std::int64_t>(kMax) - 1)), Sdk().adList[1].get());
    EXPECT_NE(Sdk().ChooseProvider(false), nullptr) << "the generator's own draw";
    // An interstitial is then shown.
    StartAds();
    Sdk().adList.clear();
    Sdk().adList.push_back(std::make_shared<StubAd>("p0", 0, kMax));
    Sdk().adList.push_back(std::make_shared<StubAd>("p1", 0, kMax));
    Sdk().ShowInterstitial();
    Frames(2);
    EXPECT_EQ(cancels, 0);
    EXPECT_EQ(BusOf("p0").size() + BusOf("p1").size(), 1u);
}

TEST_F(AdsTest, ASecondVideoWhileOneIsOnScreenIsRefusedAndTheFirstKeepsItsReward) {
    Net::A().Script(AdFormat::Rewarded).closesItself = true;
    Net::A().Script(AdFormat::Rewarded).showSeconds = 0.2f;
    StartAds();
    ShowVideo();
    ASSERT_NE(Net::Showing(), nullptr);
    int second = 0;
    Sdk().ShowRewardedVideo([&] { ++second; });
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(Sdk().PopVideoTimes, 1);
    Frames(40);
    EXPECT_EQ(paid, 1) << "the first caller is paid";
    EXPECT_EQ(second, 0);
    // Once it has closed, the next request is served.
    ASSERT_TRUE(FramesUntil([] { return Sdk().IsVideoReady(); }));
    Sdk().ShowRewardedVideo([&] { ++second; });
    Frames(40);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Sdk().PopVideoTimes, 2);
}

TEST_F(AdsTest, LastVideoTimeIsARecordAndGatesTheMenuVideo) {
    Net::A().Script(AdFormat::Rewarded).closesItself = true;
    Net::A().Script(AdFormat::Rewarded).showSeconds = 0.2f;
    Values remote = BaseRemote();
    remote["full_opts_extra"] = "times=3;video_cap=100;video_menu=10;delay=0;rewardedvideo=1";
    StartAds(remote);
    EXPECT_TRUE(Sdk().canWatchVideo());
    GameSaveData& save = GameSaveData::Instance();
    // Ten minutes are not more than ten: nothing.
    save.Save("lastDT", std::string("12/18/2026 09:50:00"));
    Sdk().ShowSwitchMenuVideo();
    EXPECT_EQ(Sdk().PopVideoTimes, 0);
    save.Save("lastDT", std::string("12/18/2026 09:49:59"));
    Sdk().ShowSwitchMenuVideo();
    EXPECT_EQ(Sdk().PopVideoTimes, 1);
    EXPECT_EQ(save.GetData("lastDT"), "\"12/18/2026 10:00:00\"") << "saved as a JSON string record";
    EXPECT_FALSE(Sdk().rewardedVideoFinishCallback);
    // A saved text that is not a time is logged and the time in memory stands.
    save.Save("lastDT", std::string("yesterday"));
    engine::LogCapture log;
    Sdk().ShowSwitchMenuVideo();
    EXPECT_TRUE(log.Contains("lastDT")) << log.Text();
    EXPECT_EQ(Sdk().PopVideoTimes, 1);
    // The offer on return saves the same record.
    Frames(40);
    Sdk().OnPause();
    engine::CalendarClock::Advance(std::chrono::minutes(10));
    ASSERT_TRUE(Sdk().IsVideoReady());
    Sdk().OnResume();
    EXPECT_EQ(save.GetData("lastDT"), "\"12/18/2026 10:10:00\"");
    WatchDog::Instance().isDog = true;
    EXPECT_FALSE(Sdk().canWatchVideo());
}

TEST_F(AdsTest, EveryAdNoticeWritesItsLogEventAndItsFlowEventToTheirFiles) {
    AnalyticsService::Instance().SetSink(nullptr);
    AnalyticsService::Instance().ResetFiles();
    EventLog& third = AnalyticsService::Instance().Files().Log(AnalyticsChannel::Third);
    third.Drop();
    const std::string logPath = (dir_ / "engine.log").string();
    std::filesystem::create_directories(dir_);
    engine::Log::SetFile(logPath);
    struct Row {
        Ev event;
        const char* logKey;  // empty: none
        const char* flow;
    };
    const std::vector<Row> rows = {
        {Ev::banner_loaded, "ad_banner_loaded", "ADBanner:Loaded:fb"},
        {Ev::banner_failed, "ad_banner_fail", "ADBanner:Fail:fb"},
        {Ev::interstitial_loaded, "ad_interstitial_loaded", "ADInterstitial:Loaded:fb"},
        {Ev::interstitial_failed, "ad_interstitial_fail", "ADInterstitial:Fail:fb"},
        {Ev::interstitial_opened, "ad_interstitial_open", "ADInterstitial:Open:fb"},
        {Ev::rewardvideo_loaded, "ad_rewardvideo_loaded", "ADRewardVideo:Loaded:fb"},
        {Ev::rewardvideo_failed, "ad_rewardvideo_fail", "ADRewardVideo:Fail:fb"},
        {Ev::rewardvideo_opened, "ad_rewardvideo_open", "ADRewardVideo:Open:fb"},
        {Ev::rewardvideo_finished, "ad_rewardvideo_finish", "ADRewardVideo:Finish:fb"},
        {Ev::interstitial_request, "ad_interstitial_request", "ADInterstitial:Request:fb"},
        {Ev::rewardvideo_request, "ad_rewardvideo_request", "ADRewardVideo:Request:fb"},
        {Ev::banner_request, "ad_banner_request", "ADBanner:Request:fb"},
        {Ev::interstitial_closed, "", ""},
        {Ev::rewardvideo_closed, "", ""},
        {Ev::ad_will_open, "", ""},
        {Ev::ad_closed, "", ""},
    };
    StubAd fb("fb", 0, 0);
    for (const Row& row : rows) {
        SCOPED_TRACE(AdBase::EventName(row.event));
        AdInit::OnAdSdkEventFire(&fb, row.event);
        std::vector<std::string> flows;
        for (const auto& line : third.Lines())
            if (line["kind"] == "design") flows.push_back(line["name"].get<std::string>());
        third.Drop();
        std::filesystem::remove(third.Path());
        engine::Log::SetFile("");
        std::ifstream in(logPath);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        std::filesystem::remove(logPath);
        engine::Log::SetFile(logPath);
        if (*row.logKey) {
            EXPECT_NE(text.find(std::string(" ") + row.logKey + " : fb "), std::string::npos) << text;
            EXPECT_EQ(flows, std::vector<std::string>{row.flow});
        } else {
            EXPECT_EQ(text.find("===================="), std::string::npos) << text;
            EXPECT_TRUE(flows.empty());
        }
    }
    engine::Log::SetFile("");
}

TEST_F(AdsTest, BiddingAdaptersAreReportedAsFlowEventsBeforeTheWaitEnds) {
    Net::A().adapters = {{"AdapterOne", true}, {"AdapterTwo", false}};
    Values remote = BaseRemote();
    remote["bidding_opts"] = "admob=1";
    remote["ad_provider_abid"] = "admobbid=1";
    StartAds(remote);
    EXPECT_TRUE(AdConfig::admobBiddingReady);
    std::vector<std::string> flows;
    for (const AnalyticsRecord& r : analytics->records)
        if (r.service == AnalyticsChannel::Third && r.kind == "design" && r.name.rfind("ADAdmobBidding", 0) == 0)
            flows.push_back(r.name);
    EXPECT_EQ(flows,
              (std::vector<std::string>{"ADAdmobBidding:Ready:AdapterOne", "ADAdmobBidding:NotReady:AdapterTwo"}));
}

TEST_F(AdsTest, TheOfferedOperationsReadTheirState) {
    StartAds();
    EXPECT_FALSE(Sdk().IsShowingQuitDialog());
    EXPECT_FALSE(Sdk().IsShowingMoreDialog());
    Sdk().SetUIMoreState(true);
    EXPECT_TRUE(Sdk().IsShowingMoreDialog());
    EXPECT_FALSE(Sdk().IsShowRewardBoard()) << "\"own\" is not enabled";
    std::vector<std::string> opened;
    engine::Native::SetUrlOpener([&](const std::string& u) {
        opened.push_back(u);
        return true;
    });
    SdkSettings::Instance().Apply({{"applicationId", "com.marlune.solitaire"}});
    Sdk().ShowRate();
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.marlune.solitaire"});
    engine::LogCapture log;
    Sdk().DebugFunction();
    EXPECT_TRUE(log.Contains("admob banner")) << log.Text();
    EXPECT_TRUE(log.Contains("fb banner"));
}

}  // namespace
