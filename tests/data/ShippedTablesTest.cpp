// The shipped design tables: start-up loads every one of them, and they agree with each
// other (every id one table names exists in the table it refers to).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "data/records/ClientManager.h"
#include "data/codec/CsvUtil.h"
#include "data/tables/DataManager.h"
#include "tests/data/DataTestSupport.h"

namespace {

class ShippedTablesTest : public ::testing::Test, public data_test::DataFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadConfig());
        ASSERT_TRUE(ClientManager::Instance().Init());
        engine::LogCapture log;
        ASSERT_TRUE(data_test::Run(DataManager::Instance().Init(), 400)) << log.Text();
    }
    DataManager& dm = DataManager::Instance();
};

TEST_F(ShippedTablesTest, StartUpLoadsEveryTable) {
    EXPECT_EQ(DataManager::Loaders().size(), 33u);
    EXPECT_GE(dm.mFishAllInfo.size(), 30u);
    EXPECT_GE(dm.mArchitectureAllInfo.size(), 40u);
    EXPECT_GE(dm.mSceneAllInfo.size(), 6u);
    EXPECT_EQ(dm.shopKeyAllInfo.size(), 6u);
    EXPECT_EQ(dm.shopAllInfo.size(), 6u);
    EXPECT_TRUE(dm.mFaAdDataRoot.has_value());
    EXPECT_TRUE(ScoreMadnessManager::Instance().CheckDataComplete());
    EXPECT_FALSE(dm.RandomUserNameList().empty());
    for (int s = 0; s <= 13; ++s)
        EXPECT_FALSE(dm.GetTalkMessages(static_cast<TalkScene>(s)).empty()) << "talk situation " << s;
}

TEST_F(ShippedTablesTest, TablesAgreeWithEachOther) {
    int rare = 0;
    for (const auto& [id, f] : dm.mFishAllInfo) rare += f.fishType == FishTypeConst::Rare;
    EXPECT_GE(rare, 3);

    // Decorations live in existing tanks; tanks start with existing decorations of their own.
    for (const auto& [id, a] : dm.mArchitectureAllInfo) {
        EXPECT_NE(dm.GetSceneInfo(a.sceneID), nullptr) << "decoration " << id;
        EXPECT_EQ(a.uiViewPath.size(), 2u) << "decoration " << id;
    }
    std::set<int> startDecor;
    for (const auto& [id, s] : dm.mSceneAllInfo) {
        ASSERT_TRUE(s.initArchitectureIDs) << "tank " << id;
        for (int d : *s.initArchitectureIDs) {
            ASSERT_NE(dm.GetArchitectureInfo(d), nullptr) << "tank " << id;
            EXPECT_EQ(dm.GetArchitectureInfo(d)->sceneID, id);
            startDecor.insert(d);
        }
        EXPECT_GT(s.fishCount, 0);
    }
    ASSERT_NE(dm.GetSceneInfo(1), nullptr);

    // Every tank after the first and every decoration a tank does not start with is
    // granted by a gift box (its feed count is written), and the boxes rise.
    for (const auto& [id, s] : dm.mSceneAllInfo)
        if (id != 1) {
            EXPECT_GT(s.feedTimes, 0) << "tank " << id;
        }
    for (const auto& [id, a] : dm.mArchitectureAllInfo)
        if (!startDecor.count(id)) {
            EXPECT_GT(a.feedNum, 0) << "decoration " << id;
        }
    int last = 0;
    for (const auto& [id, box] : dm.fishBoxAllInfo) {
        if (id == -1) continue;
        EXPECT_GT(box.feed_num, last) << "box " << id;
        last = box.feed_num;
        EXPECT_EQ(box.rewards.size(), 3u);
    }
    EXPECT_EQ(dm.GetMaxFeedTimes(), last);
    ASSERT_NE(dm.GetDefaultBoxReward(), nullptr);
    EXPECT_GT(dm.GetDefaultBoxReward()->feed_num, 0);

    // Caged fish: existing fish, none twice, keys never falling.
    std::set<int> caged;
    int keys = 0;
    for (int i = 1; const UnlockFishInfo* u = dm.GetUnlockFishInfo(i); ++i) {
        const int fishId = std::stoi(u->id);
        EXPECT_NE(dm.GetFishInfo(fishId), nullptr) << u->id;
        EXPECT_TRUE(caged.insert(fishId).second) << u->id;
        EXPECT_GE(u->KeyNum, keys);
        keys = u->KeyNum;
    }
    EXPECT_EQ(caged.size(), dm.unlockFishAllInfo.size());

    // The ladder: a row for each level from 1, unlocks of existing fish and tanks, each
    // tank unlocked at its own unlock level.
    for (int l = 1; l <= static_cast<int>(dm.mLevelAllInfo.size()); ++l) ASSERT_NE(dm.GetLevelInfo(l), nullptr) << l;
    for (const auto& [key, l] : dm.mLevelAllInfo)
        for (std::size_t k = 0; k < l.unlockIDs.size(); ++k) {
            if (l.unlockTypes[k] == 3) {
                EXPECT_NE(dm.GetFishInfo(l.unlockIDs[k]), nullptr);
            }
            if (l.unlockTypes[k] == 9) {
                ASSERT_NE(dm.GetSceneInfo(l.unlockIDs[k]), nullptr);
                EXPECT_EQ(dm.GetSceneInfo(l.unlockIDs[k])->unlockLevel, l.level);
            }
        }
    for (const auto& [id, s] : dm.mSceneAllInfo)
        if (id != 1) {
            EXPECT_TRUE(dm.CheckIsUnLockSceneByLevel(s.unlockLevel));
        }

    // Shops: listed products exist, coin packs are store products, shop fish exist.
    for (const auto& id : dm.shopKeyAllInfo) EXPECT_NE(dm.GetShopItemByPlatformID(id), nullptr) << id;
    for (const auto& c : dm.GetCoinShopAllInfo()) EXPECT_NE(dm.GetShopItemByPlatformID(c.platformID), nullptr);
    for (const auto& f : dm.GetFishShopAllInfo()) {
        EXPECT_NE(dm.GetFishInfo(f.fishID), nullptr) << f.id;
        EXPECT_TRUE(std::is_sorted(f.coinPrices.begin(), f.coinPrices.end()));
    }

    // The free-coin amount of day 1 replaced the misc row's.
    EXPECT_EQ(dm.GetMiscInfo().watchADInLobby, dm.GetFreeCoinNum(1));
    std::string why;
    EXPECT_TRUE(ScoreMadnessManager::Instance().CheckDataValid(why)) << why;
}

// Every shipped table ends with exactly one line break (no empty last line, which the row
// reader refuses); the row tables read with it.
TEST(ShippedTableFiles, EndAsTheRowReaderRequires) {
    namespace fs = std::filesystem;
    int files = 0;
    for (const auto& e : fs::recursive_directory_iterator(MARLUNE_ASSET_DIR)) {
        const auto ext = e.path().extension();
        const auto rel = fs::relative(e.path(), MARLUNE_ASSET_DIR).string();
        if (ext != ".csv" && !(ext == ".json" &&
                               (rel.rfind("Data/", 0) == 0 || rel.rfind("Json/", 0) == 0 || rel.rfind("csv/", 0) == 0)))
            continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string text = ss.str();
        ++files;
        ASSERT_FALSE(text.empty()) << rel;
        EXPECT_EQ(text.back(), '\n') << rel;
        EXPECT_FALSE(text.size() >= 2 && text[text.size() - 2] == '\n') << rel << " ends in an empty line";
        static const std::set<std::string> rowTables{
            "csv/New_LevelConfig.csv",   "csv/GiftBagConfig.csv",     "csv/LevelBoxConfig.csv",
            "csv/New_CoinBox_11.csv",    "csv/New_DiamondBox_12.csv", "csv/New_MoneyBox_13.csv",
            "csv/New_StarBoxConfig.csv", "csv/LevelSortHard.csv",     "csv/New_FishShopConfig.csv"};
        if (rowTables.count(rel)) {
            std::string error;
            EXPECT_TRUE(CsvUtil::SimpleParseCsv(text, error)) << rel << ": " << error;
        }
    }
    EXPECT_GE(files, 30);
}

}  // namespace
