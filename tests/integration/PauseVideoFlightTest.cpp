// The pause window's video played through the whole game on the phone path of the ads
// (simulated networks): the reward is credited, its coins fly to the game screen's side
// coin label, which slides in for them and out once they are in.
#include <fstream>

#include "Replay.h"
#include "data/ItemType.h"
#include "data/records/ClientManager.h"
#include "data/records/DataStatistics.h"
#include "data/tables/DataManager.h"
#include "framework/ui/UIManager.h"
#include "screens/GameUI.h"
#include "screens/PauseUI.h"
#include "tests/support/LoopbackHost.h"

namespace gametest {
namespace {

class PauseVideoFlight : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("marlune_pausevideo_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        ASSERT_TRUE(host_.Start());
        host_.Set("/watch/cat.php", {200, R"({"is_hit": 0, "is_teu": 0})"});
        std::ofstream(dir_ / "SdkSettings.json") << nlohmann::json{
            {"adPlatform", "android"},
            {"serverHost", host_.Url("")},
            {"assetHost", host_.Url("")}}.dump();
        std::ofstream(dir_ / "remote_ad_settings.json") << R"({"answer": "success", "values": {
            "ad_provider": "admob=1", "ad_opts": "banner_on=0;full_on=1;rewardedvideo_on=1",
            "full_opts_extra": "times=3;video_cap=100", "video_opts": "admob_v=10", "full_opts": "admob_f=10",
            "admob_ids": "admob_f=a/f;admob_v=a/v"}})";
    }
    void TearDown() override {
        host_.Stop();
        fs::remove_all(dir_);
    }
    fs::path dir_;
    nettest::LoopbackHost host_;
};

TEST_F(PauseVideoFlight, TheRewardFliesToTheSideLabelWhichSlidesOutOnceTheCoinsAreIn) {
    GameHarness g(dir_);
    g.Start();
    ASSERT_TRUE(g.Until([&] { return g.Playing(); }, 60 * 30)) << "the first deal was not dealt";
    // A later deal of the order, with a pause video due today.
    SolitaireMarlune::DataStatistics::Instance().dataSave.roundOrder = 2;
    FaAdDataRoot schedule;
    schedule.FreeCoin = {FaAdData{0, 0, 5}};
    DataManager::Instance().SetAdsMethodsData(schedule);
    int landed = 0;
    engine::Messenger::AddListener<ItemType, int>(
        "ItemGetAnimFinish",
        [&](ItemType type, int share) {
            if (type == ItemType::coin) landed += share;
        },
        this);
    UIManager::Instance().Show(UIPanelType::Pause);
    ASSERT_TRUE(g.Until([&] { return !g.Button("Pause", "Content/btnWatchAD").is_null(); }, 120))
        << g.State()["panels"].dump();
    const double coins = ClientManager::Instance().mUserData.Coin;
    const int reward = PauseUI::RewardCoins();
    ASSERT_GT(reward, 0);
    ASSERT_TRUE(g.Until([&] { return g.Press("Pause", "Content/btnWatchAD"); }, 120));
    ASSERT_TRUE(g.Until([&] { return g.State()["ad"]["showing"] == "rewardedVideo"; }, 60));
    ASSERT_TRUE(g.Until([&] { return g.State()["ad"]["secondsLeft"].get<double>() == 0; }, 60 * 10));
    g.Tap(GameHarness::Centre(g.State()["ad"]["close"]));
    ASSERT_TRUE(g.Until([&] { return g.State()["ad"]["showing"].is_null(); }, 30));
    ASSERT_TRUE(g.Until([&] { return ClientManager::Instance().mUserData.Coin != coins; }, 60)) << "no reward";
    EXPECT_EQ(ClientManager::Instance().mUserData.Coin, coins + reward);
    GameUI* game = UIManager::Instance().gameUI.Get();
    ASSERT_TRUE(game);
    // The label's holder: shown while the label is out.
    engine::Transform* holderNode = game->transform()->Find("Content/BottomPart/Side/CoinSide");
    ASSERT_TRUE(holderNode);
    engine::GameObject* holder = holderNode->gameObject();
    ASSERT_TRUE(g.Until([&] { return holder->activeSelf(); }, 30)) << "the side label did not slide in";
    // Every coin lands on the label; then it slides out.
    ASSERT_TRUE(g.Until([&] { return landed == reward; }, 60 * 5)) << landed << " of " << reward << " landed";
    EXPECT_TRUE(holder->activeSelf()) << "the label left before the coins were in";
    ASSERT_TRUE(g.Until([&] { return !holder->activeSelf(); }, 120)) << "the side label stayed";
    EXPECT_FALSE(g.PanelActive("Pause"));
    engine::Messenger::RemoveOwner(this);
}

}  // namespace
}  // namespace gametest
