/*
 * Checks how play statistics and settings pass between their singletons, the generic JSON store
 * and PlayerPrefs. The statistics change through START_GAME broadcasts, and the tests read the
 * stored record back to prove that the change was saved as well as held in memory. Stored text is
 * loaded when a singleton is first obtained, so a test has to place its text in PlayerPrefs before
 * that call.
 */
#include <gtest/gtest.h>

#include "data/records/DataSetting.h"
#include "data/records/DataStatistics.h"
#include "data/records/DataStorage.h"
#include "data/EventDefine.h"
#include "tests/data/DataTestSupport.h"

namespace {

using engine::PlayerPrefs;
using LevelType = QuorlyGame::Define::LevelType;
using namespace SolitaireMarlune;

class CardStoresTest : public ::testing::Test, public data_test::DataFixture {};

TEST_F(CardStoresTest, FirstStartWritesBothRecords) {
    DataStatistics& stats = DataStatistics::Instance();
    DataSetting& setting = DataSetting::Instance();
    auto saved = DataStorage::Instance().Load<DataStatistics::DataStatisticsSave>(DataStatistics::keyData);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->lastPlayLevelId, -1);
    EXPECT_EQ(saved->roundOrder, 0);
    EXPECT_EQ(saved->firstLoginTimestamp, 1797584400);  // 2026-12-18 09:00 UTC
    EXPECT_EQ(stats.todayTimestamp, 1797552000);        // local midnight counted as if it were UTC
    EXPECT_EQ(PlayerPrefs::GetString(DataSetting::SaveName, ""), R"({"sound":true,"music":true,"notification":true})");
    EXPECT_TRUE(setting.GetMusic());
}

TEST_F(CardStoresTest, StartGameAdvancesTheOrderOnlyForANewNormalDeal) {
    DataStatistics& stats = DataStatistics::Instance();
    using engine::Messenger;
    Messenger::Broadcast<int, LevelType>(QuorlyGame::EventDefine::START_GAME, 105, LevelType::NORMAL);
    // Repeating level 105 counts as another play but not as a new deal, so the order stays at 1
    // while the plays reach 2. The daily level below raises the plays to 3 and also leaves the
    // order alone.
    Messenger::Broadcast<int, LevelType>(QuorlyGame::EventDefine::START_GAME, 105, LevelType::NORMAL);
    EXPECT_EQ(stats.roundOrder(), 1);
    EXPECT_EQ(stats.playTimes(), 2);
    Messenger::Broadcast<int, LevelType>(QuorlyGame::EventDefine::START_GAME, 7, LevelType::DAILY);
    EXPECT_EQ(stats.roundOrder(), 1);
    EXPECT_EQ(stats.GetLastLevelType(), LevelType::DAILY);
    auto saved = DataStorage::Instance().Load<DataStatistics::DataStatisticsSave>(DataStatistics::keyData);
    EXPECT_EQ(saved->playtimes, 3);
    EXPECT_NE(PlayerPrefs::GetString(DataStatistics::keyData, "").find("\"lastPlayLevelType\":1"), std::string::npos);
}

TEST_F(CardStoresTest, StoreLoadsNothingForEmptyOrUnreadableText) {
    DataStorage& store = DataStorage::Instance();
    // A key holding empty text exists but yields no record, so Exist cannot stand in for a check
    // of what Load returns.
    PlayerPrefs::SetString("k", "");
    EXPECT_FALSE(store.Load<DataSetting::DataSettingSave>("k"));
    EXPECT_TRUE(store.Exist("k"));
    store.Save("path", std::string("Activity/score"));
    // A plain string is stored as JSON too, which is why the raw text carries quotes.
    EXPECT_EQ(store.GetData("path"), "\"Activity/score\"");
    EXPECT_EQ(store.Load<std::string>("path"), "Activity/score");

    PlayerPrefs::SetString(DataStatistics::keyData, "{\"playtimes\":");
    // The capture starts before Instance(), because the cut-off text is read and reported during
    // that call.
    engine::LogCapture log;
    DataStatistics& stats = DataStatistics::Instance();
    EXPECT_TRUE(log.Contains("InitData exception = ")) << log.Text();
    EXPECT_EQ(stats.playTimes(), 0);
    EXPECT_EQ(PlayerPrefs::GetString("DataStatistics_corrupt", ""), "{\"playtimes\":");
}

}  // namespace
