// Coins dropped by fed fish, in the whole game, headless: each drop credits 10 coins
// to the saved balance at once; on the home overlay the coin falls to a free spot on
// the tank floor, lies there and flies to the home counter, which counts it in once
// and never shows more than the balance. A tap on a lying coin sends every lying coin;
// leaving the home overlay clears falling, lying and queued coins without a count; a
// kill while coins fly loses none of the credited coins and counts none twice.
#include <cmath>
#include <vector>

#include "Replay.h"
#include "data/CommonEvent.h"
#include "data/ItemType.h"
#include "data/records/ClientManager.h"
#include "effects/CoinBar.h"
#include "effects/CoinFallController.h"
#include "effects/HelperCoinFall.h"
#include "engine/events/Messenger.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/HelperScreen.h"
#include "framework/ViewManager.h"

namespace gametest {
namespace {

using Assets::Scripts::Utilities::Event::CommonEvent;
using engine::Vector3;

constexpr int kFall = 2, kOnFloor = 4, kFly = 5;

class DroppedCoins : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("marlune_coins_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Starts on the home overlay: a first run deals at once, so a deal is marked done first.
    void StartAtHome(GameHarness& g) {
        g.Start();
        ASSERT_TRUE(g.Until([&] { return g.State()["inited"].get<bool>(); }, 60 * 30));
        ClientManager::Instance().mGameEventData.completeDeals = 1;
        ClientManager::Instance().SaveGameEventData();
        g.Stop(false);
        g.Start();
        WaitForHome(g);
        g.Frames(30);
    }
    void Listen() {
        arrivals_ = 0;
        engine::Messenger::AddListener<ItemType, int>(
            CommonEvent::ItemGetAnimFinish,
            [this](ItemType type, int num) {
                if (type == ItemType::coin) arrivals_ += num;
            },
            this);
    }
    static int Balance() { return static_cast<int>(std::floor(ClientManager::Instance().mUserData.Coin)); }
    static nlohmann::json Coins(const GameHarness& g) { return g.State()["tank"]["coins"]; }
    static bool AllIn(const GameHarness& g, int state) {
        const auto coins = Coins(g);
        if (coins.empty()) return false;
        for (const auto& c : coins)
            if (c["state"] != state) return false;
        return true;
    }
    // Runs frames, checking on each that the counter never shows more than the balance.
    bool RunChecked(GameHarness& g, const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            g.Frames(1);
            if (CoinBar::coinNum > Balance()) {
                ADD_FAILURE() << "shown " << CoinBar::coinNum << " above the balance " << Balance();
                return false;
            }
        }
        return done();
    }
    // A fish's middle point at a screen ratio of the tank, mid-depth.
    static Vector3 FishAt(float ratioX, float ratioY) { return Helper::Get3DPosByScreenRatio({ratioX, ratioY}); }

    fs::path dir_;
    int arrivals_ = 0;
};

TEST_F(DroppedCoins, EachCoinIsCreditedOnceLandsOnAFreeFloorSpotAndIsCountedInOnArrival) {
    GameHarness g(dir_);
    StartAtHome(g);
    Listen();
    const int before = Balance();
    ASSERT_EQ(CoinBar::coinNum, before);

    Helper::FallCoin(FishAt(-0.4f, 0.2f));
    Helper::FallCoin(FishAt(-0.35f, 0.3f));
    Helper::FallCoin(FishAt(0.45f, 0.1f));
    EXPECT_EQ(Balance(), before + 30) << "credited at once";
    EXPECT_EQ(CoinBar::coinNum, before) << "the counter waits for the coins";
    ASSERT_EQ(Coins(g).size(), 3u);
    EXPECT_EQ(Coins(g)[0]["state"], kFall);

    // They land and hop; each rests on the floor, away from the others, toward the middle.
    ASSERT_TRUE(RunChecked(
        g, [&] { return AllIn(g, kOnFloor); }, 60 * 4));
    g.Frames(100);  // the hop
    const auto coins = Coins(g);
    ASSERT_EQ(coins.size(), 3u);
    std::vector<Vector3> spots;
    for (const auto& c : coins) {
        EXPECT_EQ(c["state"], kOnFloor) << "still lying before its wait is over";
        spots.push_back({c["position"][0].get<float>(), c["position"][1].get<float>(), c["position"][2].get<float>()});
        const engine::Vector2 p{c["point"][0].get<float>(), c["point"][1].get<float>()};
        EXPECT_LT(p.y, 1920 * 0.4f) << "lies low in the tank";
        EXPECT_GT(p.x, 0);
        EXPECT_LT(p.x, 1600);
    }
    for (std::size_t i = 0; i < spots.size(); ++i)
        for (std::size_t j = i + 1; j < spots.size(); ++j)
            EXPECT_GT(std::hypot(spots[i].x - spots[j].x, spots[i].y - spots[j].y), 0.5f - 1e-3f) << i << " " << j;
    EXPECT_LT(spots[2].x, FishAt(0.45f, 0.1f).x) << "a coin of the right half hops left";

    // After their wait they fly together and are counted in, 10 each, exactly once.
    ASSERT_TRUE(RunChecked(
        g, [&] { return Coins(g).empty(); }, 60 * 8));
    g.Frames(60);
    EXPECT_EQ(arrivals_, 30);
    EXPECT_EQ(CoinBar::coinNum, before + 30);
    EXPECT_EQ(Balance(), before + 30);
    EXPECT_EQ(g.State()["shownCoins"], before + 30);
    engine::Messenger::RemoveOwner(this);
}

TEST_F(DroppedCoins, ATapSendsTheLyingCoinsAFallingOneWaitsAndTheHiddenOverlayShowsNone) {
    GameHarness g(dir_);
    StartAtHome(g);
    Listen();
    const int before = Balance();
    Helper::FallCoin(FishAt(-0.3f, 0.2f));
    Helper::FallCoin(FishAt(0.3f, 0.2f));
    ASSERT_TRUE(RunChecked(
        g, [&] { return AllIn(g, kOnFloor); }, 60 * 4));
    g.Frames(100);
    Helper::FallCoin(FishAt(0.0f, 0.5f));  // still falling when the others are tapped
    g.Frames(2);
    ASSERT_EQ(Coins(g)[2]["state"], kFall);

    const auto tapped = Coins(g)[1];
    g.Tap({tapped["point"][0].get<float>(), tapped["point"][1].get<float>()});
    auto coins = Coins(g);
    ASSERT_EQ(coins.size(), 3u);
    EXPECT_EQ(coins[1]["state"], kFly) << "the tapped coin leaves first";
    EXPECT_NE(coins[0]["state"], kOnFloor) << "every lying coin is sent";
    EXPECT_EQ(coins[2]["state"], kFall) << "a falling coin is not collected";
    g.Frames(10);
    EXPECT_EQ(Coins(g)[0]["state"], kFly);
    ASSERT_TRUE(RunChecked(
        g, [&] { return arrivals_ == 20; }, 60 * 2));
    ASSERT_TRUE(RunChecked(
        g, [&] { return Coins(g).empty(); }, 60 * 10))
        << "the third lands, waits and flies";
    EXPECT_EQ(arrivals_, 30);
    EXPECT_EQ(CoinBar::coinNum, before + 30);

    // On the game screen a full fish pays, and no coin is shown.
    StartFromHome(g);
    const int index = CoinFallController::Instance().coinIndex;
    Helper::FallCoin(FishAt(0, 0));
    EXPECT_EQ(Balance(), before + 40);
    EXPECT_TRUE(Coins(g).empty());
    EXPECT_EQ(CoinFallController::Instance().coinIndex, index);
    EXPECT_EQ(CoinBar::coinNum, before + 40) << "the counters resync to the balance";
    engine::Messenger::RemoveOwner(this);
}

TEST_F(DroppedCoins, LeavingTheHomeOverlayClearsFallingAndQueuedCoinsWithoutCountingThem) {
    GameHarness g(dir_);
    StartAtHome(g);
    Listen();
    const int before = Balance();
    for (float x : {-0.5f, -0.2f, 0.2f, 0.5f}) Helper::FallCoin(FishAt(x, 0.2f));
    ASSERT_TRUE(RunChecked(
        g, [&] { return AllIn(g, kOnFloor); }, 60 * 4));
    g.Frames(100);
    Helper::FallCoin(FishAt(0, 0.5f));
    // The fly-all sequence has sent its first coin; three wait for their turn, one falls.
    CoinFallController::Instance().AutoFlyCoin(nullptr);
    g.Frames(1);
    ASSERT_EQ(Coins(g)[0]["state"], kFly);
    ASSERT_EQ(Coins(g)[4]["state"], kFall);

    ASSERT_TRUE(g.Press("HomeFuncBar", "Content/Bottom/List/BtnHome/StartGame/Button"));  // the home overlay hides
    EXPECT_TRUE(Coins(g).empty());
    EXPECT_EQ(CoinBar::coinNum, before + 50) << "the counters resync to the balance";
    g.Frames(60 * 8);
    EXPECT_EQ(arrivals_, 0) << "no cleared coin arrives";
    EXPECT_EQ(Balance(), before + 50);
    EXPECT_EQ(ViewManager::Instance().CachedCount("UIPrefab/Coin3DFly/FishFallCoin"), 1u)
        << "the one flying coin made went back to the cache, no queued coin made one";
    EXPECT_EQ(ViewManager::Instance().CachedCount("Effects/eff_prefab/effects_goldcoins"), 5u);
    EXPECT_EQ(engine::GameObject::Find("end"), nullptr) << "no landing marker is left";
    engine::Messenger::RemoveOwner(this);
}

TEST_F(DroppedCoins, AKillWhileCoinsFlyLosesNoCreditedCoinAndCountsNoneTwice) {
    GameHarness g(dir_);
    StartAtHome(g);
    const int before = Balance();
    Helper::FallCoin(FishAt(-0.3f, 0.2f));
    Helper::FallCoin(FishAt(0.3f, 0.2f));
    ASSERT_TRUE(g.Until([&] { return !Coins(g).empty() && Coins(g)[0]["state"] == kFly; }, 60 * 10));
    g.Stop(true);

    g.Start();
    WaitForHome(g);
    Listen();
    EXPECT_EQ(Balance(), before + 20);
    EXPECT_EQ(CoinBar::coinNum, before + 20);
    g.Frames(60 * 6);
    EXPECT_EQ(arrivals_, 0);
    EXPECT_TRUE(Coins(g).empty());
    EXPECT_EQ(CoinBar::coinNum, before + 20);
    engine::Messenger::RemoveOwner(this);
}

}  // namespace
}  // namespace gametest
