#include <gtest/gtest.h>

#include "data/tables/DataManager.h"
#include "data/records/DataStatistics.h"
#include "data/records/DataStorage.h"
#include "data/codec/RecordJson.h"
#include "solitaire/selection/CustomLevelManager.h"
#include "tests/data/DataTestSupport.h"

namespace {

using SolitaireMarlune::CustomLevelManager;
using SolitaireMarlune::DataStatistics;
using SolitaireMarlune::DataStorage;

class CustomLevelManagerTest : public ::testing::Test, public data_test::DataFixture {};

// A level with empty foundations, stock and waste lays out four empty foundations, an
// empty stock and waste, and seven face-down columns; a second id keeps the first piles.
TEST_F(CustomLevelManagerTest, WritesTheLevelAsASavedDeal) {
    ::CustomLevel level;
    level.id = 1000001;
    level.anchor = "0-1|0-2 1-3|2-4|3-5|0-6|1-7|2-8 3-9";
    DataManager::Instance().mCustomLevelInfo.CustomLevel = {level};
    auto& m = CustomLevelManager::Instance();
    m.SetCustomLevel(1000001);
    ASSERT_EQ(m.cardSlotDataList.size(), 14u);
    EXPECT_EQ(m.cardSlotDataList[8].cards.size(), 2u);
    EXPECT_FALSE(m.cardSlotDataList[8].cards[1].flip);
    auto& store = DataStorage::Instance();
    EXPECT_FALSE(store.GetData("SaveHistory_CardSite_3").empty());
    EXPECT_FALSE(store.GetData("SaveHistory_CardDeck").empty());
    EXPECT_FALSE(store.GetData("SaveHistory_CardAnchor_13").empty());
    EXPECT_EQ(store.GetData("SaveHistory_DateTime"), "\"12/18/2026\"");
    EXPECT_EQ(DataStatistics::Instance().lastPlayLevelId(), 1000001);

    m.SetCustomLevel(1000002);
    EXPECT_EQ(m.curCustomLevelID, 1000002);
    EXPECT_EQ(m.cardSlotDataList.size(), 14u);
}

}  // namespace
