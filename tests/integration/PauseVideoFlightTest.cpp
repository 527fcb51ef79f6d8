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
#include "tests/integration/AdVideoFixture.h"

namespace gametest {
namespace {

class PauseVideoFlight : public AdVideoGame {};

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
