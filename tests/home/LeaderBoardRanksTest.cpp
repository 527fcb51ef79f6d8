// The leaderboard's arithmetic: reading and checking the rank list, the player's place,
// the estimate below the list and its shortening.
#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "home/LeaderBoardRanks.h"

namespace {

using Assets::Scripts::LeaderBoard::LeaderBoardRanks;
using Assets::Scripts::LeaderBoard::RankData;

// Rows keep the order of the given levels and are not sorted here, so callers pass them from high
// to low.
std::vector<RankData> RanksAt(std::initializer_list<int> levels) {
    std::vector<RankData> rows;
    int i = 0;
    // Braced initialisers are evaluated from left to right, so the name reads i before the id
    // increments it and both carry the same number: P0 with id0, then P1 with id1.
    for (int l : levels) rows.push_back({l, "P" + std::to_string(i), "", "id" + std::to_string(i++)});
    return rows;
}

TEST(LeaderBoardRanks, ARemoteListIsTakenWhenSoundAndAFaultyOneFallsBackToTheBuiltInList) {
    const auto builtIn = LeaderBoardRanks::ParseRankJson(*engine::Resources::LoadText("Json/rankNew"), "built-in");
    ASSERT_TRUE(builtIn);
    // The size matters further down: the remote lists hold at most two rows, so the row count
    // alone tells which list was taken.
    ASSERT_GE(builtIn->size(), 20u);
    for (std::size_t i = 1; i < builtIn->size(); ++i) EXPECT_GE((*builtIn)[i - 1].level, (*builtIn)[i].level);

    // The level is a quoted number here and must still be read as the integer 350.
    const std::string row = R"({"user_level":"350","user_game_name":"Ann","user_game_picture":"","#account_id":"a"})";
    std::vector<RankData> rows;
    ASSERT_TRUE(LeaderBoardRanks::ReadRankJson("Json/rankNew", rows, "[" + row + "]"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].level, 350);
    EXPECT_EQ(rows[0].name, "Ann");

    struct Case {
        const char* why;
        std::string remote;
    };
    // Two of these lists begin with the sound row, so they also show that one bad row rejects the
    // whole list instead of just being skipped.
    const Case faulty[] = {
        {"a missing key", "[" + row + R"(,{"user_level":3,"user_game_name":"B","#account_id":"b"}])"},
        {"a level that is not a number",
         R"([{"user_level":"ten","user_game_name":"B","user_game_picture":"","#account_id":"b"}])"},
        {"a level with a fraction",
         R"([{"user_level":2.5,"user_game_name":"B","user_game_picture":"","#account_id":"b"}])"},
        {"a name that is an object",
         R"([{"user_level":2,"user_game_name":{},"user_game_picture":"","#account_id":"b"}])"},
        {"a row that is not an object", "[" + row + ",7]"},
        {"not a list", R"({"user_level":2})"},
        {"not JSON", "[{"},
    };
    for (const Case& c : faulty) {
        // A faulty remote list still returns true, because the built-in list takes its place; only
        // the row count reveals the switch.
        ASSERT_TRUE(LeaderBoardRanks::ReadRankJson("Json/rankNew", rows, c.remote)) << c.why;
        EXPECT_EQ(rows.size(), builtIn->size()) << c.why << ": not the built-in list";
    }
    // No remote list: the built-in one; an unsorted list is put in order.
    ASSERT_TRUE(LeaderBoardRanks::ReadRankJson("Json/rankNew", rows, ""));
    EXPECT_EQ(rows.size(), builtIn->size());
    // One list covers three conversions: the higher level moves to the front, a null picture
    // becomes an empty text and the numeric id 5 becomes "5".
    const auto unsorted = LeaderBoardRanks::ParseRankJson(
        R"([{"user_level":1,"user_game_name":"Lo","user_game_picture":null,"#account_id":5},
            {"user_level":9,"user_game_name":"Hi","user_game_picture":"img_headpor_02","#account_id":"h"}])",
        "test");
    ASSERT_TRUE(unsorted);
    EXPECT_EQ((*unsorted)[0].name, "Hi");
    EXPECT_EQ((*unsorted)[1].id, "5");
    EXPECT_EQ((*unsorted)[1].picture, "");
    // Neither list: nothing, reported.
    EXPECT_FALSE(LeaderBoardRanks::ReadRankJson("Json/noSuchRankList", rows, ""));
    // The vector still held the built-in list from the call before, so being empty shows that a
    // failed read clears it.
    EXPECT_TRUE(rows.empty());
}

TEST(LeaderBoardRanks, ThePlayerTakesThePlaceOfTheFirstRowAtOrBelowTheirLevel) {
    const auto rows = RanksAt({500, 400, 300});
    struct Case {
        int score, index;
    };
    // For 350 the first row not above it is 300, at index 2. An equal level takes the row's own
    // place, so 400 gives 1, and 299 is below every row and gives -1.
    const Case cases[] = {{350, 2}, {400, 1}, {900, 0}, {300, 2}, {299, -1}, {0, -1}};
    for (const Case& c : cases) EXPECT_EQ(LeaderBoardRanks::GetSelfIndex(rows, c.score), c.index) << c.score;
    EXPECT_EQ(LeaderBoardRanks::GetSelfIndex({}, 5), -1);
}

TEST(LeaderBoardRanks, APlayerBelowTheListGetsAnEstimateThatGrowsWithTheDistance) {
    std::vector<RankData> rows = RanksAt({});
    for (int i = 0; i < 30; ++i) rows.push_back({2000 - 34 * i, "P", "", "id"});
    // The loop ends at 2000 - 34 * 29 = 1014. Lowering that to 1000 keeps the list in order and
    // makes the distances below easy to read as shares of the last level.
    rows.back().level = 1000;
    struct Case {
        int score, playersNum, rank;
        const char* shown;
    };
    // The list has 30 rows, and the estimate adds steps to that. 950 is 5 % behind and gets 30 + 1
    // = 31; 750 is 250 units behind, 250 / 50 = 5 steps, so 35; 0 is 1000 units behind, so 30 +
    // 1000 = 1030.
    const Case cases[] = {
        {950, 1000, 31, "31"},   // within 10 % of the last row: right behind it
        {0, 1000, 1030, "1 K"},  // 70 % or more behind: a step per unit
        {750, 1000, 35, "35"},   // 25 % behind: 50 units a step
        {0, 0, 31, "31"},        // no player count: counted as one player, never a division by zero
    };
    for (const Case& c : cases) {
        const int rank = LeaderBoardRanks::GetRank(rows, c.score, c.playersNum, 0);
        EXPECT_EQ(rank, c.rank) << c.score << " of " << c.playersNum;
        EXPECT_EQ(LeaderBoardRanks::NumberUnit(static_cast<float>(rank)), c.shown) << c.score;
    }
    EXPECT_EQ(LeaderBoardRanks::GetRank(rows, 0, 1000, 1), 0) << "only state 0 has an estimate";
    EXPECT_EQ(LeaderBoardRanks::GetRank({}, 0, 1000, 0), 1) << "alone on an empty list";
    // A distance measured as a share of the last level has no usable divisor when that level is 0.
    // The expected place is right behind the single row, 1 + 1 = 2.
    EXPECT_EQ(LeaderBoardRanks::GetRank(RanksAt({0}), -3, 1000, 0), 2) << "a last row at level 0";
}

TEST(LeaderBoardRanks, RanksAreShortenedByThousandsAndMillions) {
    struct Case {
        float num;
        const char* text;
    };
    // Values are rounded to whole units, so 1600 gives 2 K and 1234567 gives 1 M. The unit is
    // chosen before the rounding: 999999 is still below a million and rounds up to 1,000 K instead
    // of becoming 1 M.
    const Case cases[] = {{999, "999"},        {1600, "2 K"},    {1000, "1 K"},
                          {999999, "1,000 K"}, {1234567, "1 M"}, {25000000, "25 M"}};
    for (const Case& c : cases) EXPECT_EQ(LeaderBoardRanks::NumberUnit(c.num), c.text) << c.num;
}

}  // namespace
