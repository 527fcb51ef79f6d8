// The gift-box rule: which feed counts earn which box (named counts first, then every
// multiple of the default box's interval past the last named count), what earning one
// does (rewards granted at once, the falling-gift flag) and the display
// records the gift-box panel gets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection/FishBoxMananger.h"
#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameTables.h"
#include "tests/data/DataTestSupport.h"

namespace {

class FishBoxes : public ::testing::Test, public data_test::DataFixture {
protected:
    // Loads a box table of (id, feed_num) rows, each giving `id` coins three times.
    static void LoadBoxes(const std::vector<std::pair<int, int>>& rows) {
        std::string json = "{";
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string coin = "\"coin," + std::to_string(rows[i].first < 0 ? 7 : rows[i].first) + "\"";
            json += (i ? "," : "") + std::string("\"r") + std::to_string(i) +
                    "\": {\"id\": " + std::to_string(rows[i].first) +
                    ", \"img\": \"b\", \"feed_num\": " + std::to_string(rows[i].second) + ", \"reward\": [" + coin +
                    "," + coin + "," + coin + "]}";
        }
        json += "}";
        std::string error;
        ASSERT_TRUE(GameTables::LoadFishBoxConfig(DataManager::Instance(), json, error)) << error;
        FishBoxMananger::Instance().Init();
    }
    // The box earned at each feed count from 1 to `upTo` (0: none), by feeding one at a time.
    static std::vector<std::pair<int, int>> Earned(int upTo) {
        std::vector<std::pair<int, int>> got;
        FishBoxMananger& boxes = FishBoxMananger::Instance();
        for (int n = 1; n <= upTo; ++n) {
            boxes.flyGift = false;
            ClientManager::Instance().AddFeedTimes();
            if (boxes.flyGift) got.push_back({n, boxes.fishBoxData->id});
        }
        return got;
    }
};

TEST_F(FishBoxes, NamedCountsThenEveryMultipleOfTheDefaultIntervalPastTheLastNamedCount) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> rows;
        int upTo;
        std::vector<std::pair<int, int>> earned;  // (feed count, box id)
    };
    const std::vector<Case> cases = {
        {"default listed last",
         {{1, 5}, {2, 15}, {3, 30}, {-1, 10}},
         61,
         {{5, 1}, {10, -1}, {15, 2}, {30, 3}, {40, -1}, {50, -1}, {60, -1}}},
        {"default listed first: every multiple no row claims",
         {{-1, 10}, {1, 5}, {2, 20}},
         30,
         {{5, 1}, {10, -1}, {20, 2}, {30, -1}}},
        {"two rows with one count: the first listed", {{1, 3}, {2, 3}}, 5, {{3, 1}}},
        {"no default box: nothing past the named counts", {{1, 2}}, 10, {{2, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClientManager::Instance().mUserData.feedTimes = 0;
        LoadBoxes(c.rows);
        EXPECT_EQ(Earned(c.upTo), c.earned);
    }
}

TEST_F(FishBoxes, EarningGrantsAtOnceRaisesTheFallingGiftAndHoldsTheScreenAndTheRecordsAreShown) {
    LoadBoxes({{40, 1}});
    ClientManager& client = ClientManager::Instance();
    client.mUserData.feedTimes = 0;
    const double coins = client.mUserData.Coin;
    client.AddFeedTimes();
    FishBoxMananger& boxes = FishBoxMananger::Instance();
    EXPECT_TRUE(boxes.flyGift);
    EXPECT_EQ(client.mUserData.Coin, coins + 120) << "all three rewards are in the player record already";

    const std::vector<FishBoxItem> items = boxes.GetRewardInfo();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].prefabPath, "NormalItem");
    EXPECT_EQ(items[0].imgAtlasName, "UI_New/Reward");
    EXPECT_EQ(items[0].imgName, "img_coin_100");
    EXPECT_EQ(items[0].imgUIPath, "Content/Img");
    EXPECT_EQ(items[0].num, 40);

    // Display data of the other kinds, without a table row behind them.
    struct Row {
        ItemType type;
        int id;
        const char* prefab;
        const char* atlas;
        const char* image;
        const char* path;
    };
    for (const Row& r : std::vector<Row>{
             {ItemType::scene, 3, "Fishtank", "UI_New/FishBowl_01", "Img_fishbowl03", "Content/FishTankImg/image"},
             {ItemType::hint, -1, "NormalItem", "UI_New/Reward", "img_hint", "Content/Img"},
             {ItemType::back, -1, "NormalItem", "UI_New/Reward", "img_return", "Content/Img"},
             {ItemType::key, -1, "", "", "", ""}}) {
        BoxDetail d;
        d.itemType = r.type;
        d.id = r.id;
        EXPECT_EQ(FishBoxMananger::GetRewardPrefabPath(d), r.prefab);
        EXPECT_EQ(FishBoxMananger::GetRewardImgAtlasName(d), r.atlas);
        EXPECT_EQ(FishBoxMananger::GetRewardImgName(d), r.image);
        EXPECT_EQ(FishBoxMananger::GetImgUIPath(d), r.path);
    }
}

TEST_F(FishBoxes, TheTestBoxIsTheDefaultBoxOrNone) {
    LoadBoxes({{1, 5}});
    FishBoxMananger& boxes = FishBoxMananger::Instance();
    boxes.SetTestInfo();
    EXPECT_FALSE(boxes.fishBoxData);
    LoadBoxes({{1, 5}, {-1, 9}});
    boxes.SetTestInfo();
    ASSERT_TRUE(boxes.fishBoxData);
    EXPECT_EQ(boxes.fishBoxData->id, -1);
}

}  // namespace
