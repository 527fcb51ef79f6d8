// The main analytics sender against the loopback host: the whitelist and its confirmation,
// the common properties, the device id in the log, and the third service's purchase.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "data/records/ClientManager.h"
#include "data/records/DataStatistics.h"
#include "data/records/DataStorage.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameTables.h"
#include "engine/platform/Device.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/AdInit.h"
#include "services/AssetDownloader.h"
#include "services/GAEvent.h"
#include "services/TAEvent.h"
#include "tests/services/SdkFixture.h"
#include "tests/support/AnalyticsRecorder.h"

namespace {

using QuorlyGame::TAEvent;
using QuorlyGame::TAEventConfig;
using QuorlyGame::TAEventType;

const std::string kFolder = "/quorly/com.quorly.tidemoor2.solitaire.free";

class TAEventTest : public sdktest::SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        TAEvent::Reset();
    }
    void TearDown() override {
        TAEvent::Reset();
        TAEvent::hooks = {};
        SdkFixture::TearDown();
    }
    bool Passes(const std::string& key) {
        recorder_.Clear();
        TAEvent::SendEvent(key);
        return !recorder_.Names(AnalyticsChannel::Main, "event").empty();
    }
    void DownloadsDone() {
        auto& d = QuorlySDK::AssetDownloader::Instance();
        EXPECT_TRUE(Pump([&] { return !d.isRunning() && d.taskList().empty(); }));
    }
    testsupport::AnalyticsRecorder recorder_;
};

TEST_F(TAEventTest, TheStoredWhitelistCountsOnlyOnceTheHostConfirmsIt) {
    struct Case {
        const char* what;
        std::optional<TAEventConfig> stored;
        nettest::Route version;
        nettest::Route keys;
        bool ready;                 // confirmed for the run
        bool aPasses, bPasses;      // after the answers
        std::string storedVersion;  // afterwards ("" none)
    };
    const TAEventConfig v1{"v1", {"a"}};
    const Case cases[] = {
        {"same version", v1, {200, "v1"}, {404, ""}, true, true, false, "v1"},
        {"newer version", v1, {200, "v2"}, {200, R"({"version":"v2","keys":["b"]})"}, true, false, true, "v2"},
        {"version text is not trimmed",
         v1,
         {200, "v1\n"},
         {200, R"({"version":"v1\n","keys":["b"]})"},
         true,
         false,
         true,
         "v1\n"},
        {"nothing stored", std::nullopt, {404, ""}, {200, R"({"version":"v3","keys":["a"]})"}, true, true, false, "v3"},
        {"host down", v1, {503, ""}, {503, ""}, false, true, true, "v1"},
        {"broken whitelist", v1, {200, "v2"}, {200, "{\"version\": \"v2\", \"keys\": [tru"}, false, true, true, "v1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::PlayerPrefs::DeleteAll();
        TAEvent::Reset();
        if (c.stored) SolitaireMarlune::DataStorage::Instance().Save("thinking_data_save", *c.stored);
        host_.Set(kFolder + "/ta_version.txt", c.version);
        host_.Set(kFolder + "/ta_keys.json", c.keys);
        TAEvent::LoadEventConfig(false);
        EXPECT_TRUE(Passes("b")) << "everything passes until the host has answered";
        DownloadsDone();
        EXPECT_EQ(TAEvent::isReady, c.ready);
        EXPECT_EQ(Passes("a"), c.aPasses);
        EXPECT_EQ(Passes("b"), c.bPasses);
        // User properties pass or fail by their own key.
        recorder_.Clear();
        TAEvent::SendUserProps(TAEventType::SET, "b", 1);
        EXPECT_EQ(recorder_.Names(AnalyticsChannel::Main, "user").size(), c.bPasses ? 1u : 0u);
        auto stored = SolitaireMarlune::DataStorage::Instance().Load<TAEventConfig>("thinking_data_save");
        EXPECT_EQ(stored ? stored->version : "", c.storedVersion);
    }
}

TEST_F(TAEventTest, EveryEventCarriesTheCommonPropertiesOnceThePlayerIsLoaded) {
    TAEvent::SendEvent("early", {{"x", 1}});
    ASSERT_EQ(recorder_.records().size(), 1u);
    EXPECT_FALSE(recorder_.records()[0].properties.contains("cur_coin")) << "no player state yet";

    ClientManager& client = ClientManager::Instance();
    client.Init();
    client.mUserData.Coin = 250;
    client.mUserData.feedTimes = 4;
    client.unlockFishData.keyNum = 2;
    SolitaireMarlune::DataStatistics::Instance().dataSave.roundOrder = 7;
    recorder_.Clear();
    engine::LogCapture log;
    // A caller's value under a common key gives way, with a line saying so, and never throws.
    TAEvent::SendEvent("coin_get", {{"change_num", 5}, {"cur_coin", -1}});
    ASSERT_EQ(recorder_.records().size(), 1u);
    const auto& p = recorder_.records()[0].properties;
    EXPECT_EQ(p["change_num"], 5);
    EXPECT_EQ(p["game_progress"], 7);
    EXPECT_EQ(p["fishfood_progress"], 4);
    EXPECT_EQ(p["cur_coin"], 250.0);
    EXPECT_EQ(p["cur_fish"], static_cast<int>(client.mFishDataDict.size()));
    EXPECT_EQ(p["cur_key"], 2);
    EXPECT_TRUE(log.Contains("the common property cur_coin replaces the caller's value -1"));
    EXPECT_TRUE(log.Contains("TAEvent SendEvent eventName = coin_get; key = change_num; value = 5"));
}

TEST_F(TAEventTest, FunnelStepsAndLevelIds) {
    EXPECT_EQ(TAEvent::FormatLevelId(7), "000007");
    EXPECT_EQ(TAEvent::FormatLevelId(42), "000042");
    EXPECT_EQ(TAEvent::FormatLevelId(1234567), "1234567");
    int faceDown = 21;
    TAEvent::hooks.unsolveCards = [&] { return faceDown; };
    auto& order = SolitaireMarlune::DataStatistics::Instance().dataSave.roundOrder;
    struct Case {
        int roundOrder, faceDown;
        std::string sent;  // "" nothing
    };
    for (const Case& c : {Case{1, 21, "level1_cardflip_0"}, Case{1, 5, "level1_cardflip_16"}, Case{2, 5, ""}}) {
        order = c.roundOrder;
        faceDown = c.faceDown;
        recorder_.Clear();
        TAEvent::SendFunnelNewPlayerEvent("level1_cardflip_{0}");
        const auto events = recorder_.Of(AnalyticsChannel::Main, "event");
        ASSERT_EQ(events.size(), c.sent.empty() ? 0u : 1u);
        if (!c.sent.empty()) {
            EXPECT_EQ(events[0].properties["funnel_key"], c.sent);
        }
    }
}

TEST_F(TAEventTest, TheDeviceIdIsMaskedInTheLogAndNoKeyIsLogged) {
    const std::string id = engine::Device::deviceUniqueIdentifier();
    ASSERT_GT(id.size(), 8u);
    engine::LogCapture log;
    AdInit::StartAnalytics();
    EXPECT_TRUE(log.Contains("id~~~~~~~~~~~~" + id.substr(0, 4)));
    EXPECT_TRUE(log.Contains("TAEvent uuid = " + id.substr(0, 4)));
#ifndef MARLUNE_DEVTOOLS
    EXPECT_FALSE(log.Contains(id)) << "the whole id shows only in a developer build";
#endif
    const std::string key = QuorlySDK::SdkSettings::Instance().Text("keys/attributionDevKey");
    ASSERT_FALSE(key.empty());
    EXPECT_FALSE(log.Contains(key));
    for (const auto& r : recorder_.records()) EXPECT_EQ(r.properties.dump().find(key), std::string::npos);
    const auto first = recorder_.Of(AnalyticsChannel::Main, "first");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].name, "new_device");
    EXPECT_EQ(first[0].properties["device_id"], id);
    const auto once = recorder_.Of(AnalyticsChannel::Main, "user");
    ASSERT_EQ(once.size(), 1u);
    EXPECT_EQ(once[0].name, "first_game_start_time");
    EXPECT_EQ(once[0].op, "ONCE");
    EXPECT_EQ(recorder_.Names(AnalyticsChannel::Attribution, "event"), std::vector<std::string>{"af_start_game"});
}

TEST_F(TAEventTest, TheThirdServicesPurchaseKeepsItsMapping) {
    QuorlyGame::GAEvent::Instance().SendPurchase(4.99f, "Coins Pack", "coin_1", "shop");
    const auto sent = recorder_.Of(AnalyticsChannel::Third, "business");
    ASSERT_EQ(sent.size(), 1u);
    const auto& p = sent[0].properties;
    EXPECT_EQ(p["currency"], "USD");
    EXPECT_EQ(p["amount"], 498) << "4.99 as a float is 4.98999..., cut toward zero";
    EXPECT_EQ(p["item_type"], "coin_1");
    EXPECT_EQ(p["item_id"], "Coins Pack");
    EXPECT_EQ(p["cart_type"], "shop");
}

TEST_F(TAEventTest, TheCatalogueSendersCarryTheirProperties) {
    ClientManager& client = ClientManager::Instance();
    client.Init();
    std::string e;
    DataManager& dm = DataManager::Instance();
    ASSERT_TRUE(GameTables::LoadFishConfig(dm, "id,fishType,addCoin\n1,0,2\n2,1,3\n", e)) << e;
    ASSERT_TRUE(
        GameTables::LoadTaskContentConfig(dm, "id,type,needNum,reward,taskSwitch\nt1,1,3,15,1\nt2,2,1,40,1\n", e))
        << e;
    client.mFishDataDict.Clear();
    client.mFishTankDataDict.Clear();
    const auto fish = [&](const char* uid, int id, int tank) {
        FishData f(uid, id, "f");
        f.sceneID = tank;
        client.mFishDataDict[uid] = f;
    };
    fish("a", 1, 1);
    fish("b", 2, 1);
    fish("c", 1, 1);
    fish("d", 2, 2);
    client.mFishTankDataDict["1"] = FishTankData(true, true);
    client.mFishTankDataDict["2"] = FishTankData(true, true);
    client.mUserData.CurSceneID = 1;
    client.mUserData.Coin = 321;
    SolitaireMarlune::DataStatistics::Instance().dataSave.roundOrder = 4;
    TAEvent::hooks.gamesWon = [] { return 9; };
    struct Case {
        std::function<void()> send;
        const char* event;
        const char* props;  // the event's own properties, in order
    };
    const std::vector<Case> cases = {
        {[] { TAEvent::SendTaskCompleteEvent("t2"); }, "task_complete",
         R"({"task_type":"daily_win","task_id":"t2","level_id":"000004","game_win_times":9})"},
        {[] { TAEvent::SendTaskCompleteEvent("t1"); }, "task_complete",
         R"({"task_type":"normal_win","task_id":"t1","level_id":"000004","game_win_times":9})"},
        {[] { TAEvent::SendTaskRewardEvent("box3"); }, "task_reward",
         R"({"task_reward_id":"box3","level_id":"000004","game_win_times":9})"},
        {[] { TAEvent::SendTaskGoEvent("t1"); }, "task_go", R"({"task_id":"t1"})"},
        {[] { TAEvent::SendTaskPointEvent("t2"); }, "task_point", R"({"task_id":"t2","change_num":40})"},
        {[] { TAEvent::SendTaskPointEvent("none"); }, "task_point", R"({"task_id":"none","change_num":0})"},
        {[] { TAEvent::SendSaleWndEvent("home", "p1"); }, "on_sale_event",
         R"({"onsale_from_where":"home","productID":"p1"})"},
        {[] { TAEvent::SendSaleWndCloseEvent("close", "gift"); }, "on_salewnd_close",
         R"({"reason":"close","type":"gift"})"},
        {[] { TAEvent::SendSaveFishWinIntroduceCloseEvent("x"); }, "save_fish_win_introduce_close",
         R"({"reason":"x"})"},
        {[] { TAEvent::SendTankFishNumChangeEvent("sell", -1); }, "tank_fish_num_change",
         R"({"change_type":"sell","change_num":-1,"tank_remain_total_num":3,"tank_remain_common_num":2,"tank_remain_rare_num":1})"},
        {[] { TAEvent::SendNewTankUnlockEvent(2); }, "new_tank_unlock",
         R"({"unlock_tank_id":2,"tank_1_fish_num":3,"tank_2_fish_num":1})"},
        {[] { TAEvent::SendLevelWinPopupEvent("a"); }, "level_win_pop_up", R"({"pop_up_type":"a"})"},
        {[] { TAEvent::SendClickLevelWinTargetEvent("b"); }, "click_level_win_target", R"({"target_type":"b"})"},
        {[] { TAEvent::SendLevelWinCloseEvent("c"); }, "level_win_close", R"({"close_type":"c"})"},
        {[] { TAEvent::SendPuzzleIntroduceCloseEvent("x", 2, 5); }, "jigsaw_puzzle_win_introduce_close",
         R"({"reason":"x","popup_count":2,"sequence_id":5})"},
        {[] { TAEvent::SendPuzzleWinEndClose("unfinished", 3); }, "jigsaw_puzzle_win_ended_close",
         R"({"reason":"unfinished","pieces_num":3})"},
        {[] { TAEvent::SendPuzzleWinEndClose("finished", 3); }, "jigsaw_puzzle_win_ended_close",
         R"({"reason":"finished"})"},
        {[] { TAEvent::SendPuzzleWinIngClose("y"); }, "jigsaw_win_ing_close", R"({"reason":"y"})"},
        {[] { TAEvent::SendPuzzleEvent(1, 2, 3, 4.5f, 5, "s"); }, "jigsaw_puzzle_event",
         R"({"popup_count":1,"sequence_id":2,"rare_fish_id":3,"event_remain_time":4.5,"current_tank_id":5,"rare_fish_store":"s"})"},
        {[] { TAEvent::SendLuckySpinRewardEvent(1, 2, 3, 4, 5, 6); }, "get_lucky_spin_reward",
         R"({"today_index":1,"today_total":2,"this_get_coin_num":3,"this_get_diamond_num":4,"today_get_coin_total":5,"today_get_diamond_total":6})"},
        {[] { TAEvent::SendLuckySpinIconEvent(1, 3); }, "tap_lucky_spin_icon",
         R"({"this_red_dot_num":1,"today_red_dot_max":3})"},
        {[] { TAEvent::SendPurchaseShopEvent("shop_btn", "coin_1"); }, "shop",
         R"({"enter_reason":"shop_btn","item_click":"coin_1","level_id":"000004","fish_num":4,"user_coins":321.0})"},
        {[] { TAEvent::SendPurchaseEvent("unknown.product", "fail"); }, "purchase",
         R"({"name":"unknown.product","price":0.0,"state":"fail","level_id":"000004","fish_num":4,"user_coins":321.0,"type":"normal"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        recorder_.Clear();
        c.send();
        const auto events = recorder_.Of(AnalyticsChannel::Main, "event");
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].name, c.event);
        nlohmann::ordered_json own = events[0].properties;
        for (const char* common :
             {"game_progress", "fishfood_progress", "cur_coin", "cur_fish", "cur_key", "complete_deals"})
            own.erase(common);
        EXPECT_EQ(own, nlohmann::ordered_json::parse(c.props));
    }
    client.mFishDataDict.Clear();
    client.mFishTankDataDict.Clear();
}

}  // namespace
