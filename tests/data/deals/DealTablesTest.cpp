/*
 * Loads the deal tables from texts laid over the resources and checks what is kept, what is
 * refused and how the lookups answer. PutGoodTables sets a valid base, a test then overrides
 * single tables, and Load runs the loaders over whatever is in place at that moment. Results are
 * read back from SolvableData for the deals and from DataManager for the orders, hard rows and
 * custom levels. Both are singletons, so a test that loads twice resets them in between. The
 * DealText cases need no tables and work on card text alone.
 */
#include <gtest/gtest.h>

#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "data/tables/LevelTables.h"
#include "data/tables/RoundData.h"
#include "solitaire/selection/SolvableData.h"
#include "tests/data/deals/DealTestSupport.h"

namespace {

using SolitaireMarlune::CardSolvableItem;
using SolitaireMarlune::DealText;
using SolitaireMarlune::RoundData;
using SolitaireMarlune::SolvableData;
using Suit = QuorlyGame::Define::CardSuit;
using deals_test::DealMember;
using deals_test::PackDeal;

// The deal tables as start-up loads them, plus the dormant alternative order.
std::vector<DataManager::TableLoader> DealLoaders() {
    // Only the daily row carries the extra true. It stands last in the list, yet
    // DealIdsAreCheckedWhicheverTableIsBuiltFirst depends on its being read before the deal table.
    return {{21, "LoadLevelDataConfig", "Data/levels", &LevelTables::LoadLevelData},
            {22, "LoadLevelSortConfig", "Data/levelsort", &LevelTables::LoadLevelSort},
            {23, "LoadCustomLevelConfig", "Data/CustomLevel", &LevelTables::LoadCustomLevel},
            {26, "LoadLevelSortHardConfig", "csv/LevelSortHard", &LevelTables::LoadLevelSortHard},
            {27, "LoadLevelSortDailyConfig", "Data/dailylevelsort", &LevelTables::LoadLevelSortDaily, true}};
}

// The rows differ in their prizes on purpose: row 0 has two and stops early, row 1 leaves the
// third group empty between filled ones, and row 2 has one. Columns missing at the end of a row
// count as empty.
const std::string kHardCsv =
    "id,sort,levelID,prizeType1,prizeID1,prizeNum1,prizeType2,prizeID2,prizeNum2,prizeType3,prizeID3,prizeNum3,"
    "prizeType4,prizeID4,prizeNum4\n"
    "0,15,2,0,0,200,4,0,2\n"
    "1,25,3,1,0,10,2,0,20,,,,4,0,40\n"
    "2,35,4,0,0,300\n";

// A "Data/levels" text of the given members.
std::string Levels(std::initializer_list<std::string> members) {
    // A length above 1 means that something follows the opening brace, so the comma goes between
    // members and never before the first. No members at all give "{}".
    std::string text = "{";
    for (const auto& m : members) {
        if (text.size() > 1) text += ',';
        text += m;
    }
    return text + "}";
}

// A small, valid set of the five tables: deals 1..4 and 7 (named twice, "7" and "007").
void PutGoodTables() {
    using engine::Resources;
    // The second argument picks the pack, so "7" and "007" hold different cards and a test can
    // tell which one was kept. The third, given for deal 2, comes back as its lv.
    Resources::SetOverride("Data/levels", Levels({DealMember("1", 0), DealMember("2", 1, 3), DealMember("3", 2),
                                                  DealMember("4", 3), DealMember("7", 4), DealMember("007", 5)}));
    Resources::SetOverride("Data/levelsort", R"([{"id":1,"levelId":3},{"id":2,"levelId":1}])");
    Resources::SetOverride("Data/dailylevelsort", R"([{"id":1,"levelId":4},{"id":2,"levelId":7}])");
    Resources::SetOverride("csv/LevelSortHard", kHardCsv);
    // Two rows share an id but differ in their anchor, which shows which of them a lookup returns.
    Resources::SetOverride(
        "Data/CustomLevel",
        R"({"CustomLevel":[{"id":1000001,"site":"","draw":"","deck":"0-1 0-2","anchor":"1-1|1-2 1-3","guideStep":""},)"
        R"({"id":1000001,"site":"","draw":"","deck":"","anchor":"2-1","guideStep":""}]})");
}

class DealTablesTest : public ::testing::Test, public deals_test::DealFixture {
protected:
    // Overrides are read during this call, so they have to be set before it.
    bool Load() { return deals_test::Run(DataManager::Instance().LoadTables(DealLoaders())); }
};

TEST(DealTextTest, CardsPilesAndTheirTextRoundTrip) {
    std::string error;
    // Extra spaces are skipped, but a blank part between two bars stays as an empty pile, so the
    // piles after it keep their positions. Writing the piles back gives single spaces and no
    // padding.
    auto piles = DealText::ParsePiles("  2-13  0-1 | |3-10", error);
    ASSERT_TRUE(piles) << error;
    ASSERT_EQ(piles->size(), 3u);
    EXPECT_EQ((*piles)[0], (DealText::Pile{{Suit::CLUB, 13}, {Suit::SPADE, 1}}));
    EXPECT_TRUE((*piles)[1].empty());
    EXPECT_EQ(DealText::WritePiles(*piles), "2-13 0-1||3-10");

    const auto deal = PackDeal(7);
    auto columns = DealText::ParsePiles(deal.stacks, error);
    ASSERT_TRUE(columns);
    EXPECT_EQ(DealText::WritePiles(*columns), deal.stacks);

    // A card is a suit from 0 to 3, a dash and a rank from 1 to 13, with nothing missing and
    // nothing after it. The error has to quote the refused text.
    for (const char* bad : {"4-1", "0-14", "0-0", "x-1", "1", "1-", "-1", "1-2-3"}) {
        EXPECT_FALSE(DealText::ParseCard(bad, error)) << bad;
        EXPECT_NE(error.find(bad), std::string::npos) << error;
    }
    // The lenient reader of dealing keeps the card with its suit unknown.
    EXPECT_EQ(CardSolvableItem::FromText("7-3"), (CardSolvableItem{Suit::ALL, 3}));
}

TEST(DealTextTest, CheckDealAcceptsOnlyDealableDeals) {
    const auto pack = PackDeal();
    struct Case {
        // The error is a fragment of the message; an empty one marks a deal that must be accepted.
        std::string stacks, deck, error;
    } cases[] = {
        {pack.stacks, pack.deck, ""},
        {pack.stacks, "", ""},               // stock left to the shuffle
        {pack.stacks + "|", pack.deck, ""},  // parts after the seventh are ignored
        {pack.stacks.substr(0, pack.stacks.rfind('|')), pack.deck, "columns, a deal needs 7"},
        {pack.stacks, pack.deck + " 0-1", "appears twice"},
        {pack.stacks, pack.deck.substr(0, pack.deck.rfind(' ')), "not the pack of 52"},
        {pack.stacks, "0-99", "column 'deck': bad card \"0-99\""},
    };
    // The refused deals are each one step from the good pack: cutting at the last bar leaves six
    // columns, adding 0-1 repeats a card already dealt, and dropping the last deck card leaves 51.
    for (const auto& c : cases) {
        RoundData deal;
        deal.stacks = c.stacks;
        deal.deck = c.deck;
        std::string error;
        EXPECT_EQ(DealText::CheckDeal(deal, error), c.error.empty()) << c.stacks << " / " << c.deck;
        // Searching for an empty fragment succeeds on any text, so for accepted deals this line
        // checks nothing and the result above decides.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST_F(DealTablesTest, GoodTablesLoadInFileOrder) {
    PutGoodTables();
    ASSERT_TRUE(Load());
    auto& deals = SolvableData::Instance().levelDict;
    // Six members give five deals, because "7" and "007" are read as the same number.
    ASSERT_EQ(deals.size(), 5u);
    EXPECT_EQ(deals.Find(7)->stacks, PackDeal(5).stacks);  // "007" replaces "7"
    EXPECT_EQ(deals.Find(7)->id, 7);
    EXPECT_EQ(deals.Find(2)->lv, 3);

    auto& dm = DataManager::Instance();
    ASSERT_EQ(dm.GetLevelSorts().size(), 2u);
    EXPECT_EQ(dm.GetLevelSorts()[0].levelId, 3);
    EXPECT_EQ(dm.GetLevelSortDailyInfo(), (std::vector<int>{4, 7}));
    ASSERT_EQ(dm.LevelSortHardInfo().size(), 3u);
    const auto* row1 = dm.LevelSortHardInfo().Find(1);
    // The empty third group is left out and the fourth moves up, so positions in these lists are
    // not the prize numbers of the columns.
    EXPECT_EQ(row1->prizeTypes, (std::vector<int>{1, 2, 4}));  // prize 3 is empty
    EXPECT_EQ(row1->prizeNums, (std::vector<int>{10, 20, 40}));
    // No loader in DealLoaders reads this order, so it stays unset after a normal load.
    EXPECT_FALSE(dm.mLevelSortAs.has_value());

    // The first custom level of an id wins; an unknown id has none.
    ASSERT_NE(dm.GetCustomLevelByID(1000001), nullptr);
    // Repeated ids are settled the other way round from the deals, where the later member wins.
    EXPECT_EQ(dm.GetCustomLevelByID(1000001)->anchor, "1-1|1-2 1-3");
    EXPECT_EQ(dm.GetCustomLevelByID(5), nullptr);
}

// Each broken table fails the load with a line naming the table, the row and the column.
TEST_F(DealTablesTest, BrokenTablesFailTheLoadNamingTableRowAndColumn) {
    const std::string levels =
        Levels({DealMember("1", 0), DealMember("2", 1), DealMember("3", 2), DealMember("4", 3), DealMember("7", 4)});
    const auto pack = PackDeal();
    // Row numbers in the messages depend on the format. In a CSV the header is row 1, so the
    // second data line is row 3; in a JSON array the first element is row 1.
    struct Case {
        const char* resource;
        std::string text;
        const char* expected;
    } cases[] = {
        {"Data/levelsort", R"([{"id":1,"levelId":3},{"id":2,"levelId":99}])",
         "\"Data/levelsort\" row 2 (id 2), column 'levelId': deal 99 is not in \"Data/levels\""},
        {"Data/dailylevelsort", R"([{"id":1,"levelId":4},{"id":2,"levelId":98}])",
         "\"Data/dailylevelsort\" row 2, column 'levelId': deal 98 is not in \"Data/levels\""},
        {"csv/LevelSortHard", "id,sort,levelID\n0,15,2\n1,25,97\n",
         "\"csv/LevelSortHard\" row 3, column 'levelID': deal 97 is not in \"Data/levels\""},
        {"csv/LevelSortHard", "id,sort,levelID\n0,15,2\n2,25,3\n",
         "row 3, column 'id': id 2 leaves id 1 missing (ids must run 0, 1, 2, .. without gaps)"},
        {"csv/LevelSortHard", "id,sort,levelID\n1,15,2\n2,25,3\n", "id 1 leaves id 0 missing"},
        {"csv/LevelSortHard", "id,sort,levelID,prizeType1,prizeID1\n0,15,2,0,0\n",
         "row 2, column 'prizeNum1': missing"},
        {"csv/LevelSortHard", "id,sort,levelID\n0,x,2\n", "row 2, column 'sort': \"x\" is not an integer"},
        {"csv/LevelSortHard", "sort,levelID\n15,2\n", "row 2, column 'id': missing"},
        {"Data/levels", "{\"5\":{\"stacks\":\"" + pack.stacks + " 4-4\",\"deck\":\"\"}}",
         "deal \"5\", column 'stacks': bad card \"4-4\""},
        {"Data/levels", "{\"x5\":{\"stacks\":\"" + pack.stacks + "\",\"deck\":\"\"}}",
         "deal \"x5\": the name is not a deal id"},
        {"Data/levels", "{\"5\":{\"stacks\":\"" + pack.stacks + "\"}}",
         "deal \"5\": needs the members 'stacks' and 'deck'"},
        {"Data/levels", "{\"5\":", "not valid JSON"},
        {"Data/levels", "{\"5\":{}} {", "not valid JSON"},
        {"Data/levels", "[{\"5\":{}}]", "expected one JSON object of deals by id"},
        {"Data/levelsort", R"({"id":1})", "expected a JSON array"},
        {"Data/CustomLevel", R"({"CustomLevel":[{"id":1000001,"anchor":"1-1|9-9"}]})",
         "CustomLevel row 1 (id 1000001), column 'anchor': bad card \"9-9\""},
    };
    for (const auto& c : cases) {
        // Each case loads into the same singletons, so tables left by the case before would mix
        // with the ones under test.
        engine::SingletonRegistry::ResetAll();
        PutGoodTables();
        engine::Resources::SetOverride("Data/levels", levels);
        // This has to come last: for the cases that break "Data/levels" it replaces the good text
        // set on the line before.
        engine::Resources::SetOverride(c.resource, c.text);
        engine::LogCapture log;
        EXPECT_FALSE(Load()) << c.resource << ": " << c.text;
        EXPECT_TRUE(log.Contains(c.expected)) << log.Text();
    }
}

// An id is checked by whichever table is built second, whatever the order.
TEST_F(DealTablesTest, DealIdsAreCheckedWhicheverTableIsBuiltFirst) {
    PutGoodTables();
    engine::Resources::SetOverride("Data/dailylevelsort", R"([{"id":1,"levelId":96}])");
    engine::LogCapture log;
    // The daily pool is read at once, before the deal table.
    EXPECT_FALSE(Load());
    // The daily pool is already built when the deals arrive, so the deal table's load finds the
    // bad id and fails under its own name, while the message still points to the daily row.
    EXPECT_TRUE(
        log.Contains("LoadLevelDataConfig failed: table \"Data/levels\": \"Data/dailylevelsort\" row 1, "
                     "column 'levelId': deal 96 is not in \"Data/levels\""))
        << log.Text();

    engine::SingletonRegistry::ResetAll();
    PutGoodTables();
    engine::Resources::SetOverride("csv/LevelSortA", "id,levelId\n1,3\n2,95\n");
    ASSERT_TRUE(Load());
    // Here the order is reversed: the deals are present, so the table that names deal 95 fails in
    // its own load. The log still holds the first half's lines, but none of those name this table.
    EXPECT_FALSE(deals_test::Run(DataManager::Instance().LoadLevelSortAConfig()));
    EXPECT_TRUE(log.Contains("\"csv/LevelSortA\" row with id 2, column 'levelId': deal 95")) << log.Text();
}

TEST_F(DealTablesTest, AlternativeOrderIsUsedOnlyOnceLoaded) {
    PutGoodTables();
    ASSERT_TRUE(Load());
    auto& dm = DataManager::Instance();
    engine::LogCapture log;
    // Without a loaded table the switch only writes a log line, so the two rows of the normal
    // order stay in use.
    dm.SetRoundOrderA();  // not loaded: the order stays
    EXPECT_EQ(dm.GetLevelSorts().size(), 2u);
    EXPECT_TRUE(log.Contains("alternative deal order is not loaded")) << log.Text();

    engine::Resources::SetOverride("csv/LevelSortA", "id,levelId\n1,4\n2,3\n3,1\n");
    // Using the other order takes two calls, the load and then the switch. It has three rows
    // against two, so the size shows which one is active.
    ASSERT_TRUE(deals_test::Run(dm.LoadLevelSortAConfig()));
    dm.SetRoundOrderA();
    ASSERT_EQ(dm.GetLevelSorts().size(), 3u);
    EXPECT_EQ(dm.GetLevelSorts()[0].levelId, 4);
}

TEST_F(DealTablesTest, HardRowsByCompletedHardDeals) {
    PutGoodTables();
    ASSERT_TRUE(Load());
    auto& dm = DataManager::Instance();
    auto& user = ClientManager::Instance().mUserData;

    // The count of completed hard deals is the id of the next row: 1 leads to row 1 with deal 3.
    // The ids end at 2, so a count of 3 has no row and gives null.
    user.completeHardDeals = 1;
    ASSERT_NE(dm.GetReachLevelSortHardInfo(), nullptr);
    EXPECT_EQ(dm.GetReachLevelSortHardInfo()->levelID, 3);
    user.completeHardDeals = 3;
    EXPECT_EQ(dm.GetReachLevelSortHardInfo(), nullptr);

    EXPECT_FALSE(dm.GetLevelSortHardInfo(-1));
    EXPECT_EQ(dm.GetLevelSortHardInfo(1)->prizeNums, (std::vector<int>{10, 20, 40}));
    // Past the table: row 2's coin prize raised by one of 0, 5, .., 30, drawn on each call.
    std::set<int> seen;
    // There are seven possible raises. If they are equally likely, the chance that 200 draws miss
    // one of them is about 3 in ten trillion, so the count of seven below does not fail by bad
    // luck.
    for (int i = 0; i < 200; ++i) {
        auto past = dm.GetLevelSortHardInfo(5);
        ASSERT_TRUE(past);
        // The answer keeps the id of the last row, not the 5 that was asked for.
        EXPECT_EQ(past->id, 2);
        const int raise = past->prizeNums[0] - 300;
        EXPECT_TRUE(raise >= 0 && raise <= 30 && raise % 5 == 0) << raise;
        seen.insert(raise);
    }
    EXPECT_EQ(seen.size(), 7u);
    // The raise goes into a copy. Written into the table, it would add up from call to call.
    EXPECT_EQ(dm.LevelSortHardInfo().Find(2)->prizeNums[0], 300);  // the table never changes
}

TEST_F(DealTablesTest, IsHardLevelByHardAndNormalCounts) {
    // Five hard rows with sorts 10, 20, .., 50 (deal 1 for all).
    std::string csv = "id,sort,levelID\n";
    // Row i gets the sort 10 * (i + 1), so ids 0 to 4 carry 10, 20, 30, 40 and 50.
    for (int i = 0; i < 5; ++i) csv += std::to_string(i) + "," + std::to_string(10 * (i + 1)) + ",1\n";
    PutGoodTables();
    engine::Resources::SetOverride("csv/LevelSortHard", csv);
    ASSERT_TRUE(Load());
    // With 2 hard deals done, row 2 applies and its sort is 30: 30 completed deals give true and
    // 31 give false. Hard counts of 5 and more lie past the five rows, and there the answer
    // changes with the hard count while no normal deal is completed: 16 gives false, 25 gives
    // true.
    struct Case {
        int hard, complete;
        bool expected;
    } cases[] = {{15, 0, false}, {16, 0, false}, {25, 0, true}, {35, 0, true},
                 {5, 0, false},  {2, 30, true},  {2, 31, false}};
    auto& user = ClientManager::Instance().mUserData;
    for (const auto& c : cases) {
        // Both counts are set for each case, so nothing carries over from the one before and a
        // single load serves them all.
        user.completeHardDeals = c.hard;
        user.completeDeals = c.complete;
        EXPECT_EQ(DataManager::Instance().IsHardLevel(), c.expected) << c.hard << "/" << c.complete;
    }
}

}  // namespace
