/*
 * Runs DataManager's start-up task on freshly reset managers, then gathers the level ids of the
 * sort, daily and hard lists and asks SolvableData for a round for each. The lists and rounds are
 * read only after the task has succeeded.
 */
#include <gtest/gtest.h>

#include "data/tables/DataManager.h"
#include "solitaire/selection/SolvableData.h"
#include "tests/data/deals/DealTestSupport.h"

namespace {

using SolitaireMarlune::SolvableData;

class ShippedDealTablesTest : public ::testing::Test, public deals_test::DealFixture {};

TEST_F(ShippedDealTablesTest, LoadThroughStartUpAndDealEveryListedDeal) {
    engine::LogCapture log(engine::LogLevel::Error);
    ASSERT_TRUE(deals_test::Run(DataManager::Instance().Init())) << log.Text();
    auto& dm = DataManager::Instance();
    auto& solvable = SolvableData::Instance();
    EXPECT_FALSE(solvable.levelDict.empty());
    EXPECT_FALSE(dm.GetLevelSorts().empty());
    EXPECT_GT(dm.GetLevelSortDailyInfo().size(), 1u);
    EXPECT_FALSE(dm.LevelSortHardInfo().empty());

    std::vector<int> listed;
    for (const auto& row : dm.GetLevelSorts()) listed.push_back(row.levelId);
    listed.insert(listed.end(), dm.GetLevelSortDailyInfo().begin(), dm.GetLevelSortDailyInfo().end());
    for (const auto& [id, row] : dm.LevelSortHardInfo()) listed.push_back(row.levelID);
    for (int id : listed) {
        auto round = solvable.GetNormalRoundById(id);
        ASSERT_TRUE(round) << id;
        // Checked first because the loop below indexes columns 0 to 6.
        ASSERT_GE(round->cardList.size(), 7u) << id;
        std::size_t cards = round->deckList.size();
        for (std::size_t c = 0; c < 7; ++c) cards += round->cardList[c].size();
        // A dealt pack has 1+2+...+7 = 28 cards in columns and 24 in the stock, 52 together; a
        // round without stock passes with any count.
        EXPECT_TRUE(round->deckList.empty() || cards == 52) << id;
    }
}

}  // namespace
