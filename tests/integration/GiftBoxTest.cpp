// Feeding that pays, through the whole game, headless: a new player's first portion makes
// a fish full and drops a coin; the feeding that reaches a gift box's count lets the gift
// fall and opens the gift-box panel, whose rewards were granted once when the box was
// earned; continue flies them home, puts the tank's new decorations into the tank and
// frees the home screen. Without food the feed button opens the fish-food panel, which
// turns coins into food; with every fish full it opens the feed-refused panel. A kill at
// any commit of the store leaves the box's feeding and its rewards booked together or not
// at all, and a restart grants nothing twice.
#include <sqlite3.h>

#include <map>
#include <mutex>
#include <vector>

#include "GameHarness.h"
#include "Replay.h"
#include "collection/FishBoxGiftUI.h"
#include "collection/FishBoxMananger.h"
#include "data/CommonDefine.h"
#include "data/records/ClientManager.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/DataManager.h"
#include "effects/HelperTips.h"
#include "framework/helpers/HelperTime.h"
#include "home/FeedFailUI.h"

namespace gametest {
namespace {

using GuideState = Assets::Scripts::Guide::Data::GuideState;

class GiftBox : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("marlune_giftbox_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "live");
    }
    void TearDown() override {
        engine::PlayerPrefs::SetCommitHook(nullptr);
        fs::remove_all(dir_);
    }
    // A player past the lessons with `food` portions, `feeds` lifetime feedings and two
    // hungry fish; the game is started again and shows home with the school wandering.
    static void StartAtHome(GameHarness& g, int food, int feeds) {
        g.Start();
        ASSERT_TRUE(g.Until([&] { return g.State()["inited"].get<bool>(); }, 60 * 30));
        ClientManager& client = ClientManager::Instance();
        (void)client.AddFish(1);
        (void)client.AddFish(3);
        for (auto& [uid, fish] : client.mFishDataDict) fish.hunger = 0;
        client.SaveFishData();
        client.mGameEventData.completeDeals = 1;
        FinishCagedFishLesson();
        FinishPropLessons();
        client.SaveGameEventData();
        client.guideData.feedFish = GuideState::FINISHED;
        client.SaveGuideData();
        client.mUserData.FishFoodNum = food;
        client.mUserData.feedTimes = feeds;
        client.SaveUserData();
        g.Stop(false);
        g.Start();
        WaitForHome(g);
        g.Frames(60 * 6);
    }
    static int Owned(int decoration) {
        int n = 0;
        for (const auto& [uid, d] : ClientManager::Instance().mArchitectureDataDict)
            if (d.id == decoration) ++n;
        return n;
    }
    static const FishBoxData& FirstBox() { return DataManager::Instance().fishBoxAllInfo.begin()->second; }
    fs::path dir_;
};

TEST_F(GiftBox, ANewPlayersFirstPortionFillsAFishAndDropsACoinAndNoFoodOpensTheFoodPanel) {
    GameHarness g(dir_ / "live");
    StartAtHome(g, 1, 0);
    ClientManager& client = ClientManager::Instance();
    const double coins = client.mUserData.Coin;
    ASSERT_TRUE(g.Press("Home", "Content/btnFeed"));
    ASSERT_TRUE(g.Until([&] { return client.mUserData.feedTimes >= 1 && client.mUserData.Coin > coins; }, 60 * 15))
        << "feedings " << client.mUserData.feedTimes << ", coins " << client.mUserData.Coin;
    EXPECT_EQ(client.mUserData.FishFoodNum, 0);
    g.Frames(60 * 4);

    // No food: the food panel sells a pack for coins, which lands on the feed button.
    ASSERT_TRUE(g.Press("Home", "Content/btnFeed"));
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("BuyFishFood"); }, 120));
    const auto& pack = Assets::Scripts::Config::ConfigManager::Instance().UserConfig().cost.food;
    client.mUserData.Coin = pack[0] - 1;
    FinishFreeCoinsLesson();
    ASSERT_TRUE(g.Press("BuyFishFood", "Content/Center/Box/BuyPart/btnBuy"));
    ASSERT_TRUE(g.Until([&] { return !g.PanelActive("BuyFishFood"); }, 120));
    EXPECT_EQ(client.mUserData.FishFoodNum, 0) << "too few coins buy nothing";
    EXPECT_EQ(client.mUserData.Coin, pack[0] - 1);
    // A player short of coins is sent to the coin shop, whose close brings home back.
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("Shop"); }, 120)) << "no coin shop for a player short of coins";
    ASSERT_TRUE(g.Until([&] { return g.Press("Shop", "Content/Box/Top/btnClose"); }, 120));
    ASSERT_TRUE(g.Until([&] { return !g.PanelActive("Shop"); }, 120));
    g.Frames(30);
    client.mUserData.Coin = pack[0];
    ASSERT_TRUE(g.Press("Home", "Content/btnFeed"));
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("BuyFishFood"); }, 120));
    ASSERT_TRUE(g.Press("BuyFishFood", "Content/Center/Box/BuyPart/btnBuy"));
    ASSERT_TRUE(g.Until([&] { return !g.PanelActive("BuyFishFood"); }, 120));
    EXPECT_EQ(client.mUserData.FishFoodNum, pack[1]);
    EXPECT_EQ(client.mUserData.Coin, 0);

    // Every fish full: the feed-refused panel names the wait and no food is spent.
    for (auto& [uid, fish] : client.mFishDataDict) fish.hunger = CommonDefine::maxHungerValue();
    g.Frames(60 * 4);
    // They ate just now: one step of 18 minutes until one is hungry again.
    for (auto& [uid, fish] : client.mFishDataDict) fish.eatTime = std::to_string(Helper::GetTimeStamp());
    ASSERT_TRUE(g.Press("Home", "Content/btnFeed"));
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("FeedFail"); }, 120));
    EXPECT_EQ(client.mUserData.FishFoodNum, pack[1]);
    g.Frames(30);
    EXPECT_TRUE(DrawsText(FeedFailUI::Message(18))) << "the wait until a fish is hungry again";
    ASSERT_TRUE(g.Press("FeedFail", "Content/Center/Box/btnOk"));
    ASSERT_TRUE(g.Until([&] { return !g.PanelActive("FeedFail"); }, 120));
}

TEST_F(GiftBox, TheBoxsFeedingLetsTheGiftFallThePanelShowsWhatWasGrantedOnceAndHomeIsFreeAfter) {
    const fs::path live = dir_ / "live";
    GameHarness g(live);
    // One feeding short of the first box.
    g.Start();
    ASSERT_TRUE(g.Until([&] { return g.State()["inited"].get<bool>(); }, 60 * 30));
    const FishBoxData box = FirstBox();
    g.Stop(false);
    StartAtHome(g, 3, box.feed_num - 1);
    ClientManager& client = ClientManager::Instance();
    const double coins = client.mUserData.Coin;
    const int decorations = g.State()["tank"]["decorations"].get<int>();
    int boxCoins = 0, inTank = 0;
    for (const BoxDetail& r : box.rewards) {
        if (r.itemType == ItemType::coin) boxCoins += r.num;
        if (r.itemType == ItemType::building &&
            DataManager::Instance().GetArchitectureInfo(r.id)->sceneID == client.mUserData.CurSceneID)
            ++inTank;
        if (r.itemType == ItemType::building) {
            EXPECT_EQ(Owned(r.id), 0);
        }
    }
    ASSERT_GT(inTank, 0) << "the first box holds a decoration of the first tank";

    ASSERT_TRUE(g.Press("Home", "Content/btnFeed"));
    ASSERT_TRUE(g.Until([&] { return client.mUserData.feedTimes >= box.feed_num; }, 60 * 15));
    // Granted at once, before anything is shown.
    for (const BoxDetail& r : box.rewards) {
        if (r.itemType == ItemType::building) {
            EXPECT_EQ(Owned(r.id), 1) << r.id;
        }
    }
    EXPECT_GE(client.mUserData.Coin, coins + boxCoins);
    EXPECT_TRUE(Helper::IsTouchMaskShown());
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("FishBoxGift"); }, 60 * 6)) << "the gift fell and opened";
    EXPECT_FALSE(Helper::IsTouchMaskShown());

    auto* panel = dynamic_cast<FishBoxGiftUI*>(UIManager::Instance().GetUI(UIPanelType::FishBoxGift, false));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->CanContinue()) << "continue waits for the pop-out";
    EXPECT_FALSE(g.Press("FishBoxGift", "Content/BtnContinue"));
    ASSERT_TRUE(g.Until([&] { return panel->CanContinue(); }, 120));
    EXPECT_TRUE(DrawsText(std::to_string(boxCoins)));
    const double shown = client.mUserData.Coin;
    ASSERT_TRUE(g.Press("FishBoxGift", "Content/BtnContinue"));
    ASSERT_TRUE(g.Until([&] { return !g.PanelActive("FishBoxGift"); }, 60 * 5)) << "every item done closes it";
    g.Frames(60);
    EXPECT_FALSE(Helper::IsTouchMaskShown()) << "home is free";
    EXPECT_TRUE(g.PanelActive("Home"));
    EXPECT_EQ(g.State()["tank"]["decorations"].get<int>(), decorations + inTank)
        << "the tank's new decorations are in the tank";
    EXPECT_EQ(client.mUserData.Coin, shown) << "the flights only show what was granted";
    for (const BoxDetail& r : box.rewards) {
        if (r.itemType == ItemType::building) {
            EXPECT_EQ(Owned(r.id), 1) << r.id;
        }
    }
    // The home screen answers again.
    ASSERT_TRUE(g.Press("HomeFuncBar", "Content/Top/RightList/BtnOption"));
    EXPECT_TRUE(g.Until([&] { return g.PanelActive("Setting"); }, 120));
}

// What a store copy holds of the box's booking.
struct Booking {
    int feeds = 0, decorations = 0;
    double coins = 0;
};

Booking FromFile(const fs::path& file, int decoration) {
    std::map<std::string, std::string> values;
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW)
                if (sqlite3_column_type(st, 1) == SQLITE_TEXT)
                    values[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
                        reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    auto json = [&](const char* key) {
        auto it = values.find(key);
        if (it == values.end() || it->second.empty()) return nlohmann::json::object();
        auto j = nlohmann::json::parse(it->second, nullptr, false);
        if (j.is_string()) j = nlohmann::json::parse(j.get<std::string>(), nullptr, false);
        return j.is_object() ? j : nlohmann::json::object();
    };
    Booking b;
    const auto user = json("UserData");
    b.feeds = user.value("feedTimes", 0);
    b.coins = user.value("Coin", 0.0);
    const nlohmann::json decorations = json("ArchitectureData");
    for (const auto& [uid, d] : decorations.items())
        if (d.is_object() && d.value("id", 0) == decoration) ++b.decorations;
    return b;
}

TEST_F(GiftBox, AKillAtAnyCommitOfTheBoxsFeedingBooksItsRewardsWholeOrNotAndARestartGrantsNothingTwice) {
    const fs::path live = dir_ / "live";
    GameHarness g(live);
    g.Start();
    ASSERT_TRUE(g.Until([&] { return g.State()["inited"].get<bool>(); }, 60 * 30));
    const FishBoxData box = FirstBox();
    g.Stop(false);
    int decoration = -1;
    for (const BoxDetail& r : box.rewards)
        if (r.itemType == ItemType::building) decoration = r.id;
    ASSERT_NE(decoration, -1);
    StartAtHome(g, 3, box.feed_num - 1);

    std::mutex m;
    std::vector<Booking> copies;
    int taken = 0;
    engine::PlayerPrefs::SetCommitHook([&] {
        std::lock_guard lock(m);
        const fs::path to = dir_ / ("copy" + std::to_string(taken++));
        fs::create_directories(to);
        for (const char* f : {"prefs.sqlite", "prefs.sqlite-wal"})
            if (fs::exists(live / f)) fs::copy_file(live / f, to / f);
        copies.push_back(FromFile(to / "prefs.sqlite", decoration));
        return 0;
    });
    ClientManager& client = ClientManager::Instance();
    const double coins = client.mUserData.Coin;
    ASSERT_TRUE(g.Press("Home", "Content/btnFeed"));
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("FishBoxGift"); }, 60 * 20));
    engine::PlayerPrefs::Flush();
    engine::PlayerPrefs::SetCommitHook(nullptr);
    int boxCoins = 0;
    for (const BoxDetail& r : box.rewards)
        if (r.itemType == ItemType::coin) boxCoins += r.num;

    ASSERT_FALSE(copies.empty());
    int firstBooked = -1;
    for (std::size_t n = 0; n < copies.size(); ++n) {
        const Booking& c = copies[n];
        if (c.feeds < box.feed_num) {
            EXPECT_EQ(c.decorations, 0) << "copy " << n << " has a reward without its feeding";
            EXPECT_LT(c.coins, coins + boxCoins) << "copy " << n;
        } else {
            EXPECT_EQ(c.decorations, 1) << "copy " << n << " has the feeding without its rewards";
            EXPECT_GE(c.coins, coins + boxCoins) << "copy " << n;
            if (firstBooked < 0) firstBooked = static_cast<int>(n);
        }
    }
    ASSERT_GE(firstBooked, 0);
    g.Stop(true);

    // A restart from the first copy with the box booked: nothing is granted again.
    fs::remove_all(live);
    fs::create_directories(live);
    for (const char* f : {"prefs.sqlite", "prefs.sqlite-wal"}) {
        const fs::path from = dir_ / ("copy" + std::to_string(firstBooked)) / f;
        if (fs::exists(from)) fs::copy_file(from, live / f);
    }
    GameHarness again(live);
    again.Start();
    WaitForHome(again);
    again.Frames(60 * 3);
    EXPECT_EQ(Owned(decoration), 1);
    EXPECT_EQ(ClientManager::Instance().mUserData.feedTimes, copies[firstBooked].feeds);
    EXPECT_FALSE(again.PanelActive("FishBoxGift")) << "a box shown nowhere is not shown again";
    EXPECT_FALSE(Helper::IsTouchMaskShown());
}

}  // namespace
}  // namespace gametest
