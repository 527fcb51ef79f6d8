// The home screen's whole loop, played by taps on the buttons the state snapshot shows,
// with a new player's settings: start → a won deal → the result → home, where the
// prizes fly to their counters and the caged fish's key bar fills as its key lands →
// the unlock tip frees the fish into the tank → feeding it (the last portion brings up
// the feed tip, whose pack bursts into the feed button) → the full fish's coin → the
// next deal.
#include <cmath>

#include "GameHarness.h"
#include "Replay.h"
#include "collection/UnlockFishMananger.h"
#include "data/CommonDefine.h"
#include "data/CommonEvent.h"
#include "data/HomeEvent.h"
#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "engine/events/Messenger.h"
#include "engine/ui/Graphic.h"
#include "effects/HelperTips.h"
#include "home/HomeUI.h"

namespace gametest {
namespace home_loop {

using Assets::Scripts::Utilities::Event::CommonEvent;
using GuideState = Assets::Scripts::Guide::Data::GuideState;

constexpr const char* kUnlock = "Content/btnUnlockFish";
constexpr const char* kKeyBarText = "Content/btnUnlockFish/KeyProgress/Bar/Text";
constexpr const char* kFeed = "Content/btnFeed";
constexpr const char* kFeedCount = "Content/btnFeed/StateIcon/Num/Text";

class HomeLoop : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("marlune_home_loop_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        engine::Messenger::RemoveOwner(this);
        fs::remove_all(dir_);
    }

    static std::string HomeText(const char* path) {
        UIBase* home = UIManager::Instance().GetUI(UIPanelType::Home, false);
        engine::Transform* t = home ? home->transform()->Find(path) : nullptr;
        auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : std::string("<none>");
    }
    static bool Takes(const GameHarness& g, const char* panel, const std::string& path) {
        const nlohmann::json b = g.Button(panel, path);
        return !b.is_null() && b["interactable"].get<bool>() && b["reachable"].get<bool>();
    }
    static int Coins() { return static_cast<int>(std::floor(ClientManager::Instance().mUserData.Coin)); }
    static bool InTank(const GameHarness& g, int fishId) {
        const nlohmann::json state = g.State();
        for (const auto& f : state["tank"]["fish"])
            if (f["id"] == fishId) return true;
        return false;
    }

    fs::path dir_;
    int keysLanded_ = 0, coinsLanded_ = 0, foodLanded_ = 0;
};

TEST_F(HomeLoop, APlayerWinsADealFreesTheCagedFishFeedsItCollectsItsCoinAndDealsAgain) {
    GameHarness g(dir_);
    g.Start();
    ASSERT_TRUE(g.Until([&] { return g.State()["inited"].get<bool>(); }, 60 * 30));
    // A player past the first deal and its lessons, with the last portion of fish food.
    ClientManager& first = ClientManager::Instance();
    first.mGameEventData.completeDeals = 1;
    first.SaveGameEventData();
    FinishPropLessons();
    FinishCagedFishLesson();
    first.guideData.feedFish = GuideState::FINISHED;
    first.guideData.firstFishFree = GuideState::FINISHED;  // its tour leads straight to the next deal
    first.SaveGuideData();
    first.mUserData.FishFoodNum = 1;
    first.SaveUserData();
    g.Stop(false);
    g.Start();
    WaitForHome(g);
    ClientManager& client = ClientManager::Instance();  // the restarted game's

    const UnlockFishInfo* caged = DataManager::Instance().GetUnlockFishInfo(client.unlockFishData.saveFishIndex);
    ASSERT_TRUE(caged) << "caged-fish row " << client.unlockFishData.saveFishIndex;
    const int need = caged->KeyNum;
    const int fishId = UnlockFishMananger::Instance().curSaveID;
    ASSERT_GT(fishId, 0);
    // One key short of freeing it.
    client.unlockFishData.keyNum = need - 1;
    client.SaveUnlockFishData();
    ASSERT_TRUE(g.Until([&] { return Takes(g, "Home", kUnlock); }, 60 * 20));
    const std::string shortBar = std::to_string(need - 1) + "/" + std::to_string(need);
    const std::string fullBar = std::to_string(need) + "/" + std::to_string(need);

    engine::Messenger::AddListener<ItemType, int>(
        CommonEvent::ItemGetAnimFinish,
        [this](ItemType type, int num) {
            if (type == ItemType::key) keysLanded_ += num;
            if (type == ItemType::coin) coinsLanded_ += num;
            if (type == ItemType::fishFood) foodLanded_ += num;
        },
        this);

    // Home → start → a won deal → the result → home.
    const int coinsBefore = Coins();
    StartFromHome(g);
    WinDealInPlay(g);
    ASSERT_TRUE(g.Until([&] { return ResultAckReady(g); }, 60 * 20)) << g.State()["activePanels"].dump();
    ASSERT_EQ(client.unlockFishData.keyNum, need) << "the won deal gave no key";
    const int coinsWon = Coins() - coinsBefore;
    ASSERT_GT(coinsWon, 0);
    LeaveResultForHome(g);

    // The prizes fly home: the bar shows the key only once it has landed.
    EXPECT_EQ(HomeText(kKeyBarText), shortBar) << "the bar counted the key before it landed";
    ASSERT_TRUE(g.Until([&] { return keysLanded_ == 1 && coinsLanded_ == coinsWon; }, 60 * 15))
        << "keys landed " << keysLanded_ << ", coins " << coinsLanded_ << " of " << coinsWon;
    ASSERT_TRUE(g.Until([&] { return HomeText(kKeyBarText) == fullBar; }, 60)) << HomeText(kKeyBarText);
    EXPECT_EQ(client.unlockFishData.keyNum, need) << "a landing changed the saved keys";

    // The caged fish's button opens the unlock tip; its Unlock frees the fish.
    ASSERT_TRUE(g.Until([&] { return g.Press("Home", kUnlock); }, 60 * 20)) << g.State()["panels"].dump();
    ASSERT_TRUE(g.Until([&] { return Takes(g, "Home", "Content/UnlockTip/btnUnlock"); }, 60)) << "no unlock tip";
    EXPECT_EQ(HomeText("Content/UnlockTip/btnUnlock/Num"), std::to_string(need));
    EXPECT_EQ(client.unlockFishData.keyNum, need) << "the tap alone spent keys";
    ASSERT_TRUE(g.Press("Home", "Content/UnlockTip/btnUnlock"));
    EXPECT_EQ(client.unlockFishData.keyNum, 0);
    ASSERT_TRUE(g.Until([&] { return InTank(g, fishId); }, 60 * 20))
        << "the freed fish never reached the tank: " << g.State()["tank"]["fish"].dump() << " saved "
        << client.mFishDataDict.size() << " mask " << Helper::IsTouchMaskShown();

    // Feeding: the last portion goes, the feed tip offers a pack.
    ASSERT_TRUE(g.Until([&] { return Takes(g, "Home", kFeed); }, 60 * 30)) << g.State()["panels"].dump();
    for (auto& [uid, fish] : client.mFishDataDict)
        if (fish.id == fishId) fish.hunger = CommonDefine::maxHungerValue() - 1;  // one bite fills it
    const int coinsBeforeFeed = Coins();
    ASSERT_TRUE(g.Press("Home", kFeed));
    EXPECT_EQ(client.mUserData.FishFoodNum, 0);
    ASSERT_TRUE(g.Until([&] { return Takes(g, "Home", "Content/FeedTips/btnBuy"); }, 60)) << "no feed tip";
    ASSERT_TRUE(g.Press("Home", "Content/FeedTips/btnBuy"));
    EXPECT_EQ(client.mUserData.FishFoodNum, HomeUI::kFeedTipPack);
    EXPECT_EQ(Coins(), coinsBeforeFeed - HomeUI::FishFoodPrice()) << "the pack's price";
    ASSERT_TRUE(g.Until([&] { return foodLanded_ == HomeUI::kFeedTipPack; }, 60 * 5)) << "the burst never landed";
    EXPECT_EQ(HomeText(kFeedCount), std::to_string(HomeUI::kFeedTipPack));

    // The full fish drops a coin on the tank floor; a tap on it sends it to the counter.
    ASSERT_TRUE(g.Until(
        [&] {
            const auto coins = g.State()["tank"]["coins"];
            return !coins.empty() && coins[0]["state"] == 4;
        },
        60 * 30))
        << "no coin lies on the floor";
    const int landedBefore = coinsLanded_;
    const auto coin = g.State()["tank"]["coins"][0];
    g.Tap({coin["point"][0].get<float>(), coin["point"][1].get<float>()});
    ASSERT_TRUE(g.Until([&] { return g.State()["tank"]["coins"].empty() && coinsLanded_ > landedBefore; }, 60 * 10))
        << "the coin never reached the counter";

    // The next deal.
    StartFromHome(g);
    EXPECT_TRUE(g.Playing() || DealFinishing(g));
}

// The tips at home: the unlock tip closes by itself only after its newest showing has
// been up for its time; keys gone between the tap and the Unlock press spend nothing and
// free nothing; a player short of coins is sent from the feed tip to the coin shop with
// nothing spent.
TEST_F(HomeLoop, TheTipsCloseOnTheirOwnClockAndSpendNothingWithoutTheirPrice) {
    GameHarness g(dir_);
    g.Start();
    ASSERT_TRUE(g.Until([&] { return g.State()["inited"].get<bool>(); }, 60 * 30));
    ClientManager& first = ClientManager::Instance();
    first.mGameEventData.completeDeals = 1;
    first.SaveGameEventData();
    FinishPropLessons();
    FinishCagedFishLesson();
    first.guideData.feedFish = GuideState::FINISHED;
    first.guideData.firstFishFree = GuideState::FINISHED;
    first.SaveGuideData();
    (void)first.AddFish(1);
    first.SaveFishData();
    first.mUserData.FishFoodNum = 1;
    first.mUserData.Coin = HomeUI::FishFoodPrice() - 1;
    first.SaveUserData();
    const UnlockFishInfo* caged = DataManager::Instance().GetUnlockFishInfo(first.unlockFishData.saveFishIndex);
    ASSERT_TRUE(caged);
    const int need = caged->KeyNum;
    first.unlockFishData.keyNum = need;
    first.SaveUnlockFishData();
    g.Stop(false);
    g.Start();
    WaitForHome(g);
    ClientManager& client = ClientManager::Instance();
    auto* home = dynamic_cast<HomeUI*>(UIManager::Instance().GetUI(UIPanelType::Home, false));
    ASSERT_TRUE(home);
    ASSERT_TRUE(g.Until([&] { return Takes(g, "Home", kUnlock); }, 60 * 20));

    // Opened, opened again 2 s later: the first showing's close does not hide the second.
    const int fps = g.FramesPerSecond();
    const int tipFrames = static_cast<int>(HomeUI::kUnlockTipSeconds * static_cast<float>(fps));
    ASSERT_TRUE(g.Press("Home", kUnlock));
    EXPECT_TRUE(home->UnlockTipShown());
    g.Frames(2 * fps);
    ASSERT_TRUE(g.Press("Home", kUnlock));
    g.Frames(tipFrames - 2 * fps + fps / 2);
    EXPECT_TRUE(home->UnlockTipShown()) << "an earlier showing's close hid the tip";
    g.Frames(2 * fps);
    EXPECT_FALSE(home->UnlockTipShown()) << "the tip did not close by itself";
    EXPECT_EQ(client.unlockFishData.keyNum, need) << "the tip spent keys by itself";

    // The automatic close shrinks the tip away first; its close is announced once it is gone.
    int closes = 0;
    engine::Messenger::AddListener<>(
        Assets::Scripts::Utilities::Event::HomeEvent::HideUnlockTip, [&closes] { ++closes; }, &closes);
    engine::Transform* tip = home->transform()->Find("Content/UnlockTip");
    ASSERT_TRUE(tip);
    ASSERT_TRUE(g.Press("Home", kUnlock));
    g.Frames(tipFrames + fps / 6);
    EXPECT_FALSE(home->UnlockTipShown());
    EXPECT_TRUE(tip->gameObject()->activeSelf()) << "the tip vanished without its close";
    EXPECT_LT(tip->localScale().x, 1.0f);
    EXPECT_EQ(closes, 0) << "the close was announced before the tip had shrunk away";
    g.Frames(fps / 2);
    EXPECT_FALSE(tip->gameObject()->activeSelf());
    EXPECT_EQ(closes, 1);
    engine::Messenger::RemoveOwner(&closes);

    // The keys are gone by the time Unlock is pressed: nothing is spent or freed.
    const std::size_t fishBefore = client.mFishDataDict.size();
    ASSERT_TRUE(g.Press("Home", kUnlock));
    client.unlockFishData.keyNum = need - 1;
    ASSERT_TRUE(g.Press("Home", "Content/UnlockTip/btnUnlock"));
    EXPECT_EQ(client.unlockFishData.keyNum, need - 1);
    EXPECT_EQ(client.mFishDataDict.size(), fishBefore);
    EXPECT_FALSE(home->UnlockTipShown());
    EXPECT_FALSE(Helper::IsTouchMaskShown()) << "the screen was left blocked";
    EXPECT_EQ(HomeText(kKeyBarText), std::to_string(need - 1) + "/" + std::to_string(need));

    // The feed tip of a player short of coins leads to the coin shop.
    ASSERT_TRUE(g.Until([&] { return Takes(g, "Home", kFeed); }, 60 * 20)) << g.State()["panels"].dump();
    ASSERT_TRUE(g.Press("Home", kFeed));
    ASSERT_EQ(client.mUserData.FishFoodNum, 0);
    EXPECT_EQ(HomeText(kFeedCount), "0");
    EXPECT_TRUE(home->FeedTipShown());
    const int coins = Coins();
    ASSERT_TRUE(g.Press("Home", "Content/FeedTips/btnBuy"));
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("Shop"); }, 60 * 2)) << g.State()["activePanels"].dump();
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(client.mUserData.FishFoodNum, 0);
    EXPECT_FALSE(home->FeedTipShown());
}

}  // namespace home_loop
}  // namespace gametest
