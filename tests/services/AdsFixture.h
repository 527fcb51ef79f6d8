// The ad side's test fixture: the ad services reset and started on the frame clock
// against the two simulated networks, with the bus events, their order and frames,
// the cancels and the rewards paid recorded for the tests to read.
#pragma once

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

namespace adstest {

using namespace QuorlySDK;
using Ev = AdBase::AdEvent;
using Net = SimulatedAdNetwork;
using Values = std::map<std::string, std::string>;

// A remote provider answering from a table.
class TableRemote : public RemoteConfigProvider {
public:
    // Marked ready at once, so the table stands for values that have already been fetched.
    explicit TableRemote(Values v) : values(std::move(v)) { ready = true; }
    // An absent key gives the same empty string as a key with an empty value, so tests may use
    // either to mean not configured.
    std::string GetValue(const std::string& key) override {
        auto it = values.find(key);
        return it == values.end() ? std::string() : it->second;
    }
    Values values;
};

// A provider whose loaded states and weights the test sets.
class StubAd : public AdBase {
public:
    // The video weight comes before the interstitial weight, and swapping them would compile
    // unnoticed.
    StubAd(std::string n, int video, int full) : name(std::move(n)) {
        priorityVideo = video;
        priorityInterstitial = full;
    }
    std::string ToString() const override { return name; }
    // Both formats always report loaded, so a choice between stubs rests on their weights alone.
    bool IsVideoLoaded() override { return true; }
    bool IsInterstitalLoaded() override { return true; }
    std::string name;
};

// A complete setup in which both providers are on. fb has weight 0 for interstitials and videos,
// so a weighted draw for these can only land on admob. Tests change single entries of the returned
// copy.
inline Values BaseRemote() {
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

// SetUp resets the shared services and attaches the recorders but starts no ads. A test first
// adjusts scripts, settings or the watchdog and then calls StartAds, so that its changes are there
// when the ad side starts.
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
        // Has to come before the subscriptions at the end of SetUp, which it would otherwise
        // remove.
        SdkMessenger::Bus().Clear();
        AdConfig::ResetShared();
        AdInit::Reset();
        RateController::Instance().SetIsRated(false);
        analytics->records.clear();
        QuorlyGame::TAEvent::Reset();
        AnalyticsService::Instance().SetSink(analytics);
        RemoteConfigProvider::ResetShared();
        // The watchdog is preset as finished with a good result, so a test that wants the bad
        // state only has to turn isDog.
        WatchDog::Instance().isInit = true;
        WatchDog::Instance().isDog = false;
        // Short load times for each format of both networks, since StartAds waits only a fixed
        // number of frames for the loads.
        for (Net* n : {&Net::A(), &Net::B()})
            for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded})
                n->Script(f).loadSeconds = 0.1f;
        // One event is kept in three forms: bus names the provider, order can be compared with the
        // reward callback, and frameOf holds the frame of the latest event of that name, whichever
        // provider sent it.
        SdkMessenger::Bus().On<AdBase*, Ev>(AdSdk::MESSAGE_ADSDK_EVENT, [this](AdBase* ad, Ev e) {
            bus.push_back(ad->ToString() + ":" + AdBase::EventName(e));
            order.push_back(std::string("bus:") + AdBase::EventName(e));
            frameOf[AdBase::EventName(e)] = engine::Time::frameCount();
        });
        SdkMessenger::Bus().On<>(AdSdk::MESSAGE_ADSDK_CANCEL_EVENT, [this] { ++cancels; });
    }
    void TearDown() override {
        AnalyticsService::Instance().SetSink(nullptr);
        // The handlers capture this fixture, so they must be gone before it is destroyed.
        SdkMessenger::Bus().Clear();
        Net::ResetAll();
        AdConfig::ResetShared();
        AdInit::Reset();
        engine::Native::SetUrlOpener(nullptr);
        ServicesFixture::TearDown();
    }

    // Writes the remote values, starts the ad side and waits for the providers' loads.
    void StartAds(const Values& remote = BaseRemote()) {
        // Starts as an object so that an empty table is written as {} and not as null.
        nlohmann::json values = nlohmann::json::object();
        for (auto& [k, v] : remote) values[k] = v;
        // The file has to be written before the ad side is created and started, which is when its
        // values are wanted.
        WriteDataFile("remote_ad_settings.json", nlohmann::json{{"answer", "success"}, {"values", values}}.dump());
        AdInit::Create(nullptr);
        AdInit::Start();
        Frames(30);
        // Drops what the start-up loads recorded, so tests see only the events of their own
        // actions. The frames in frameOf and the paid count are not reset here.
        bus.clear();
        order.clear();
        cancels = 0;
    }
    static AdSdk& Sdk() { return AdSdk::Instance(); }
    void ShowVideo() {
        // The reward is entered in the same lists as the bus events, under "callback", so a test
        // can check which came first and in which frame.
        Sdk().ShowRewardedVideo([this] {
            ++paid;
            order.push_back("callback");
            frameOf["callback"] = engine::Time::frameCount();
        });
    }
    // The bus events of `ad` in order, without the loads and requests of other formats.
    std::vector<std::string> BusOf(const std::string& ad) const {
        // Searching backwards from position 0 matches only at the start of the entry. The colon
        // belongs to the prefix, so "admob" does not pick up events of "admob2", and it is cut off
        // with the name.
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

}  // namespace adstest
