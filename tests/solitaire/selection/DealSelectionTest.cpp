/*
 * Checks how the next deal is chosen and built: by id, along the designed order, at random, from
 * the hard table and from the daily pool. A test fills the deals, the order and the pool through
 * Table(), sets the player's progress in ClientManager, then asks SolvableData for a deal and
 * looks at its id. These objects are singletons shared by the helpers and the tests, so progress
 * is set after Table() and before the request. The daily tests also depend on the fixture's clock
 * and on the calendar kept in ClientManager.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "data/records/SaveDataDefine.h"
#include "solitaire/selection/SolvableData.h"
#include "tests/data/deals/DealTestSupport.h"

namespace {

using SolitaireMarlune::CardSolvableItem;
using SolitaireMarlune::CardSolvableRound;
using SolitaireMarlune::RoundData;
using SolitaireMarlune::SolvableData;
using LevelType = QuorlyGame::Define::LevelType;
using Suit = QuorlyGame::Define::CardSuit;

// Deals 1..count (deal k built from the pack turned by k), the listed ones hard; the
// designed order and the daily pool as given.
class DealSelectionTest : public ::testing::Test, public deals_test::DealFixture {
protected:
    // Base classes are constructed before members, so the fixture's constructor has run before
    // these singletons are fetched.
    SolvableData& solvable = SolvableData::Instance();
    DataManager& dm = DataManager::Instance();
    ClientManager& client = ClientManager::Instance();

    void Table(int count, const std::set<int>& hard = {}, std::vector<int> order = {}, std::vector<int> daily = {}) {
        solvable.levelDict.Clear();
        for (int id = 1; id <= count; ++id) {
            auto t = deals_test::PackDeal(id);
            // The last field is the difficulty: 3 for the listed hard ids, 0 for the rest.
            solvable.levelDict.Set(id, RoundData{id, t.stacks, t.deck, hard.count(id) ? 3 : 0});
        }
        dm.mLevelSorts.clear();
        // Rows are numbered from 1, so the order {5, 6, 7} becomes (1, 5), (2, 6), (3, 7).
        for (std::size_t k = 0; k < order.size(); ++k) dm.mLevelSorts.push_back({static_cast<int>(k + 1), order[k]});
        dm.mLevelSortDailyChallengeInfo = std::move(daily);
        // Init() comes last because it works from the tables filled above.
        solvable.Init();
    }
    // The player past the designed order, so every normal deal is random.
    void PastTheOrder() {
        // Call Table() first, since this reads the size of the order: with three rows the level
        // becomes 4. The completed deals keep the player from counting as new.
        client.mUserData.levelID = static_cast<int>(solvable.levelOrder.size()) + 1;
        client.mGameEventData.completeDeals = 50;
    }
};

TEST_F(DealSelectionTest, DealsAreBuiltFromTheirTexts) {
    Table(3);
    auto t = deals_test::PackDeal(0);
    solvable.levelDict.Set(123, RoundData{123, "  " + t.stacks + "  ", "", 0});
    // 1000000 is still a normal deal and 1000001 a custom one, so these two ids pin the border.
    solvable.levelDict.Set(1000000, RoundData{1000000, t.stacks, t.deck, 0});
    // Cards are written suit-rank, 0 for spades and 1 for hearts, with a bar between parts. The
    // part "0-1 0-2" is read back to front, giving spade 2, then spade 1. The double space in the
    // columns must not add a card.
    dm.mCustomLevelInfo.CustomLevel.push_back({1000001, "", "", "0-1 0-2|0-3", "1-1|1-2  1-3", ""});

    auto deal = solvable.GetNormalRoundById(123);
    ASSERT_TRUE(deal);
    EXPECT_EQ(deal->levelType, LevelType::NORMAL);
    EXPECT_EQ(deal->roundId, "n000123");
    ASSERT_EQ(deal->cardList.size(), 7u);
    EXPECT_EQ(deal->cardList[1], (std::vector<CardSolvableItem>{{Suit::SPADE, 2}, {Suit::SPADE, 3}}));
    EXPECT_TRUE(deal->deckList.empty());  // the stock is left to the seeded shuffle

    EXPECT_EQ(solvable.GetNormalRoundById(1000000)->levelType, LevelType::NORMAL);
    // Seven columns take 1 + 2 + ... + 7 = 28 cards, which leaves 24 of the 52 for the stock.
    EXPECT_EQ(solvable.GetNormalRoundById(1000000)->deckList.size(), 24u);
    // A missing normal id gives no deal at all, unlike a missing custom id below.
    EXPECT_FALSE(solvable.GetNormalRoundById(4));

    auto custom = solvable.GetNormalRoundById(1000001);
    ASSERT_TRUE(custom);
    EXPECT_EQ(custom->levelType, LevelType::CUSTOM);
    EXPECT_EQ(custom->roundId, "c1000001");
    // Stock cards first, each part reversed, then the columns bottom first.
    EXPECT_EQ(custom->cardBaseList, (std::vector<CardSolvableItem>{{Suit::SPADE, 2},
                                                                   {Suit::SPADE, 1},
                                                                   {Suit::SPADE, 3},
                                                                   {Suit::HEART, 1},
                                                                   {Suit::HEART, 2},
                                                                   {Suit::HEART, 3}}));
    EXPECT_EQ(custom->cardList.size(), 2u);
    EXPECT_TRUE(custom->deckList.empty());
    // A custom id with no level gives an empty custom deal.
    engine::LogCapture log;
    EXPECT_TRUE(solvable.GetNormalRoundById(1000002)->cardList.empty());
    EXPECT_TRUE(log.Contains("no custom level 1000002"));
}

TEST_F(DealSelectionTest, DesignedOrderByLevelAndCompletedDeals) {
    Table(10, {}, {5, 6, 7});
    // With completed deals the level picks the row: level 3 gives deal 7. With none, level 3 still
    // gives deal 5, but level 4 is past the end and gives a random deal even then.
    struct Case {
        int completeDeals, levelID, expected;  // 0 = a random deal
    } cases[] = {
        {0, 1, 5}, {0, 3, 5},   // a new player always gets the first row
        {2, 2, 6}, {2, 3, 7},   //
        {2, 4, 0}, {0, 4, 0},   // past the end of the order
        {2, 0, 5}, {2, -7, 5},  // a level below 1 starts the order again
    };
    for (const auto& c : cases) {
        client.mGameEventData.completeDeals = c.completeDeals;
        client.mUserData.levelID = c.levelID;
        auto deal = solvable.GetNormalRoundByOrder();
        ASSERT_TRUE(deal);
        if (c.expected) EXPECT_EQ(deal->levelId, c.expected) << c.completeDeals << "/" << c.levelID;
        else EXPECT_TRUE(deal->levelId < 5 || deal->levelId > 7) << deal->levelId;
    }
}

TEST_F(DealSelectionTest, RandomDealsAvoidTheOrderHardDealsAndTheLastTwenty) {
    // 40 deals less two hard and two designed leave 36. With the last 20 barred, at least 16
    // remain for every draw, so no rule has to give way.
    Table(40, {3, 9}, {1, 2});
    PastTheOrder();
    std::vector<int> drawn;
    for (int i = 0; i < 300; ++i) {
        auto deal = solvable.GetNormalRoundByOrder();
        ASSERT_TRUE(deal);
        const int id = deal->levelId;
        EXPECT_TRUE(id != 1 && id != 2 && id != 3 && id != 9) << id;
        for (std::size_t back = 1; back <= 20 && back <= drawn.size(); ++back)
            EXPECT_NE(id, drawn[drawn.size() - back]) << "drawn again within 20 draws";
        // Added after the comparison, or the deal would be matched against itself.
        drawn.push_back(id);
        ASSERT_LE(solvable.last20RoundId.size(), 20u);
        if (drawn.size() >= 20) {
            // The history runs from oldest to newest and drops its oldest id when a new one comes
            // in.
            EXPECT_EQ(solvable.last20RoundId, std::vector<int>(drawn.end() - 20, drawn.end()));
        }
    }
    // Every eligible id is drawn, the largest included.
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 36u);
    // A random index that stopped one short would miss the last id.
    EXPECT_TRUE(std::count(drawn.begin(), drawn.end(), 40));
}

TEST_F(DealSelectionTest, RandomDrawRelaxesItsRulesRatherThanFindNothing) {
    // The rules give way in turn: recent deals, designed order, hard deals. In the first case
    // deals 2 to 5 are used up after four draws, so the fifth must repeat one. In the second, deal
    // 3 is hard and the others designed, so 1 and 2 come back while 3 stays out.
    struct Case {
        int count;
        std::set<int> hard;
        std::vector<int> order;
        std::set<int> allowed;
        const char* warning;  // nullptr: no rule is relaxed
    } cases[] = {
        {5, {}, {1}, {2, 3, 4, 5}, "drawing among the last random deals"},  // fewer than 20 left
        {3, {3}, {1, 2}, {1, 2}, "drawing among the designed order"},
        {2, {1, 2}, {}, {1, 2}, "drawing among the hard deals"},
    };
    for (const auto& c : cases) {
        Table(c.count, c.hard, c.order);
        // The history is emptied so that a case does not start with the draws of the one before.
        solvable.last20RoundId.clear();
        PastTheOrder();
        // A new capture per case, so a warning from an earlier case cannot satisfy this one.
        engine::LogCapture log;
        for (int i = 0; i < 30; ++i) {
            auto deal = solvable.GetNormalRoundByOrder();
            ASSERT_TRUE(deal);
            EXPECT_TRUE(c.allowed.count(deal->levelId)) << deal->levelId;
        }
        EXPECT_TRUE(log.Contains(c.warning)) << log.Text();
    }
    Table(0);
    PastTheOrder();
    engine::LogCapture log;
    EXPECT_FALSE(solvable.GetNormalRoundByOrder());
    EXPECT_TRUE(log.Contains("holds no deal to draw"));
}

TEST_F(DealSelectionTest, HardDealsFollowTheHardTableThenTheNormalOrder) {
    Table(10, {8, 9}, {4});
    dm.mLevelSortHardInfo.Add(0, LevelSortHardInfo{0, 5, 8, {}, {}, {}});
    dm.mLevelSortHardInfo.Add(1, LevelSortHardInfo{1, 9, 9, {}, {}, {}});
    // The count of completed hard deals is the key into the hard table, starting at 0: 1 finds the
    // second row, deal 9. Asking twice gives the same row, as a request does not raise the count.
    client.mUserData.completeHardDeals = 1;
    EXPECT_EQ(solvable.GetHardLevelRound()->levelId, 9);
    EXPECT_EQ(solvable.GetHardLevelRound()->levelType, LevelType::NORMAL);
    // No row has key 2, so the normal order takes over, and a new player gets its first row, deal
    // 4.
    client.mUserData.completeHardDeals = 2;
    client.mGameEventData.completeDeals = 0;
    EXPECT_EQ(solvable.GetHardLevelRound()->levelId, 4);
}

TEST_F(DealSelectionTest, DailyDealIsKeptPerCalendarDayAndNeverTheFirstPoolEntry) {
    Table(10, {}, {7}, {1, 2, 3});
    auto& calendar = client.mDailyChallengeData;
    calendar.AddDayData("2026-11-", std::vector<DayStateEnum>(30, DayStateEnum::Normal));
    calendar.AddDayData("2026-12-", std::vector<DayStateEnum>(31, DayStateEnum::Normal));
    // Days count from 0, so 17 is the 18th. The lambda returns a value, which rules out
    // ASSERT_TRUE; a missing deal becomes 0 instead of being dereferenced.
    auto select = [&](const char* month, int day) {
        DailyChallengeData::SetDailyChallengeParam(client.GetChallengeParam(), month, day, 1);
        auto deal = solvable.GetDailyChallengeRound();
        EXPECT_TRUE(deal);
        return deal ? deal->levelId : 0;
    };

    const int today = select("2026-12-", 17);  // the clock stands on 18 December 2026
    EXPECT_TRUE(client.GetChallengeParam().isToday);
    EXPECT_TRUE(today == 2 || today == 3) << today;
    EXPECT_EQ(select("2026-12-", 17), today);  // the day keeps its deal
    // The choice must already be in the saved preferences, not just in memory.
    EXPECT_NE(engine::PlayerPrefs::GetString(SaveDataDefine::DailyChallengeData, "")
                  .find("\"levelID\":" + std::to_string(today)),
              std::string::npos);

    // The next calendar day, read from the clock, gets the other deal of the pool.
    engine::CalendarClock::Advance(std::chrono::hours(24));
    const auto now = engine::CalendarClock::LocalNow();
    const int tomorrow = select(DailyChallengeData::TimeToStr(now.year, now.month, -1).c_str(), now.day - 1);
    EXPECT_TRUE(client.GetChallengeParam().isToday);
    // The pool leaves 2 and 3, which add up to 5, so 5 - today is the other one.
    EXPECT_EQ(tomorrow, 5 - today);  // the other of 2 and 3; deal 1 is never given to a day
    // Index 18 is 19 December, the day the clock was moved to.
    EXPECT_EQ(calendar.dayData["2026-12-"].dayStateList[18].levelID, tomorrow);
    // Pool used up: the next normal deal, and nothing is kept for the day.
    client.mUserData.levelID = 1;
    client.mGameEventData.completeDeals = 0;
    // Both usable pool entries are taken, so the first row of the order, deal 7, is given. The
    // stored id stays 0, and asking again falls back the same way.
    EXPECT_EQ(select("2026-11-", 2), 7);
    EXPECT_EQ(calendar.GetDailyChallengeLevelId(client.GetChallengeParam()), 0);
    EXPECT_EQ(select("2026-11-", 2), 7);
}

TEST_F(DealSelectionTest, DailyDealsAlreadyInTheSavedCalendarAreNotGivenAgain) {
    Table(10, {}, {7}, {1, 2, 3, 4});
    auto& calendar = client.mDailyChallengeData;
    calendar.AddDayData("2026-12-", std::vector<DayStateEnum>(31, DayStateEnum::Normal));
    // With entry 1 skipped and 2 and 4 held by the first two days, only deal 3 is left. Day index
    // 2 takes it, and the days after it get the first deal of the order.
    calendar.dayData["2026-12-"].dayStateList[0].levelID = 2;
    calendar.dayData["2026-12-"].dayStateList[1].levelID = 4;
    for (int day = 2; day < 6; ++day) {
        DailyChallengeData::SetDailyChallengeParam(client.GetChallengeParam(), "2026-12-", day, 1);
        const int id = solvable.GetDailyChallengeRound()->levelId;
        EXPECT_EQ(id, day == 2 ? 3 : solvable.levelOrder[0].levelId) << day;
    }
}

}  // namespace
