/*
 * Checks the deal tables from three sides, all on small data made in code. Rows are written to
 * text and read back, hand-written text probes the readers' conventions and refusals, and a valid
 * content set is broken in one way at a time to see the checker name the fault. The readers return
 * an optional message, so nullopt means the text was accepted. The checker returns a list of
 * problems, empty for sound content.
 */
#include "tools/klondike/Shuffle.h"
#include "tools/klondike/Tables.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace klondike {
namespace {

// 420 deals: 1..400 normal, 401..420 hard; an order of 30, a daily pool of
// 380, five hard rows and one custom level. It breaks no invariant.
Content smallContent() {
    Content c;
    for (int id = 1; id <= 420; ++id) {
        const Deal d = dealFromSeed(static_cast<std::uint64_t>(id));
        // Normal deals cycle through lv 0, 1 and 2 by id % 3 (deal 6 gets 0, deal 7 gets 1), while
        // 401 and up get 3, which sets the hard deals apart.
        c.levels.push_back({id, writeStacks(d), writeDeck(d), id > 400 ? 3 : id % 3});
    }
    for (int k = 1; k <= 30; ++k) {
        c.levelSort.push_back({k, k});
        // The second order is the first one reversed: k = 1 names deal 30 and k = 30 names deal 1.
        c.levelSortA.push_back({k, 31 - k});
    }
    // Runs over deals 21..400, so the pool stops just short of the hard deals.
    for (int k = 1; k <= 380; ++k) c.daily.push_back({k, 20 + k});
    // Row ids start at 0 here, unlike the other tables: k = 2 gives id 2, sort 35 and deal 403.
    // The three prize lists run in parallel and must keep equal lengths.
    for (int k = 0; k < 5; ++k)
        c.hard.push_back({k, 15 + 10 * k, 401 + k, {kPrizeCoin, kPrizeFishFood}, {0, 0}, {200, 2}});
    // Seven columns of four take 28 cards and leave 24 for the stock, the same split as a standard
    // deal with different column sizes.
    const Deal custom = dealFromSeed(99, {4, 4, 4, 4, 4, 4, 4});
    c.custom.push_back({kCustomIdBase + 1, "", "", writeDeck(custom), writeStacks(custom), ""});
    return c;
}

TEST(DealTables, WrittenTablesReadBackTheSame) {
    const Content c = smallContent();
    std::vector<LevelRow> levels;
    std::vector<OrderRow> order, orderA, daily;
    std::vector<HardRow> hard;
    std::vector<CustomLevelRow> custom;
    ASSERT_EQ(readLevels(writeLevels(c.levels), levels), std::nullopt);
    ASSERT_EQ(readOrderJson(writeOrderJson(c.levelSort), order), std::nullopt);
    ASSERT_EQ(readOrderCsv(writeOrderCsv(c.levelSortA), orderA), std::nullopt);
    ASSERT_EQ(readOrderJson(writeOrderJson(c.daily), daily), std::nullopt);
    ASSERT_EQ(readHardCsv(writeHardCsv(c.hard), hard), std::nullopt);
    ASSERT_EQ(readCustomLevels(writeCustomLevels(c.custom), custom), std::nullopt);
    // The sizes are asserted first because the loop indexes both lists with the same i.
    ASSERT_EQ(levels.size(), c.levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(levels[i].id, c.levels[i].id);
        EXPECT_EQ(levels[i].stacks, c.levels[i].stacks);
        EXPECT_EQ(levels[i].deck, c.levels[i].deck);
        EXPECT_EQ(levels[i].lv, c.levels[i].lv);
    }
    auto sameOrder = [](const std::vector<OrderRow>& a, const std::vector<OrderRow>& b) {
        // The size test has to come first: this form of std::equal reads as many elements from b
        // as a holds, and would run past a shorter b.
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(),
                          [](const OrderRow& x, const OrderRow& y) { return x.id == y.id && x.levelId == y.levelId; });
    };
    EXPECT_TRUE(sameOrder(order, c.levelSort));
    EXPECT_TRUE(sameOrder(orderA, c.levelSortA));
    EXPECT_TRUE(sameOrder(daily, c.daily));
    ASSERT_EQ(hard.size(), c.hard.size());
    EXPECT_EQ(hard[3].levelID, c.hard[3].levelID);
    EXPECT_EQ(hard[3].prizeNums, c.hard[3].prizeNums);
    ASSERT_EQ(custom.size(), 1u);
    EXPECT_EQ(custom[0].anchor, c.custom[0].anchor);
    // Beyond equal fields, the row that was read must still build a playable deal, here with its
    // stock reversed.
    EXPECT_TRUE(customLevelDeal(custom[0], true));
}

TEST(DealTables, ReadersFollowTheTableConventions) {
    std::vector<LevelRow> levels;
    // An empty deck passes the reader. It is checkContent that objects to it, as the "not fixed"
    // case further down expects.
    ASSERT_EQ(readLevels(R"({"7": {"stacks": "a", "deck": ""}})", levels), std::nullopt);
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].lv, 0);  // a missing lv counts as 0

    // Hard prizes: a skipped number leaves no hole; a comma at the line end adds no cell.
    std::vector<HardRow> hard;
    // The first row leaves prize 1 blank and fills prize 2 with 4,0,2, so its types come out as
    // {4}. The second row ends after prize 1 and a comma, which shows that a row may have fewer
    // cells than the header.
    ASSERT_EQ(readHardCsv("id,sort,levelID,prizeType1,prizeID1,prizeNum1,prizeType2,prizeID2,prizeNum2\r\n"
                          "0,15,3,,,,4,0,2\r\n1,25,4,0,0,200,\r\n",
                          hard),
              std::nullopt);
    ASSERT_EQ(hard.size(), 2u);
    EXPECT_EQ(hard[0].prizeTypes, std::vector<int>{4});
    EXPECT_EQ(hard[1].prizeNums, std::vector<int>{200});

    // Quotes keep the comma inside "x,y" and are dropped from the cell, but a cell of just two
    // quotes stays as those two characters. The final newline adds no third line.
    const auto cells = splitCsv("a,\"x,y\",b\n\"\"\n");
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0], (std::vector<std::string>{"a", "x,y", "b"}));
    EXPECT_EQ(cells[1], (std::vector<std::string>{"\"\""}));

    struct Bad {
        const char* name;
        std::function<std::optional<std::string>()> read;
    };
    std::vector<OrderRow> order;
    std::vector<CustomLevelRow> custom;
    // The lambdas read nothing until the loop calls them, and they share the output vectors
    // because only the returned message matters here.
    const Bad bad[] = {
        {"not JSON", [&] { return readLevels("{", levels); }},
        {"member name not a number", [&] { return readLevels(R"({"x": {"stacks": "", "deck": ""}})", levels); }},
        {"deck missing", [&] { return readLevels(R"({"1": {"stacks": ""}})", levels); }},
        {"lv not an integer", [&] { return readLevels(R"({"1": {"stacks": "", "deck": "", "lv": "2"}})", levels); }},
        {"order element without levelId", [&] { return readOrderJson(R"([{"id": 1}])", order); }},
        {"order csv cell not a number", [&] { return readOrderCsv("id,levelId\n1,x\n", order); }},
        {"hard prize without amount",
         [&] { return readHardCsv("id,sort,levelID,prizeType1,prizeID1\n0,1,2,0,0\n", hard); }},
        {"hard id twice", [&] { return readHardCsv("id,sort,levelID\n0,1,2\n0,2,3\n", hard); }},
        {"hard empty line", [&] { return readHardCsv("id,sort,levelID\n0,1,2\n\n", hard); }},
        {"hard more cells than header", [&] { return readHardCsv("id,sort,levelID\n0,1,2,3\n", hard); }},
        {"custom without list", [&] { return readCustomLevels(R"({"levels": []})", custom); }},
    };
    for (const auto& b : bad) EXPECT_NE(b.read(), std::nullopt) << b.name;
}

TEST(DealTables, CheckerNamesEveryBrokenInvariant) {
    // The unbroken content must give no problems, otherwise a message found below might not come
    // from the case's own change.
    ASSERT_EQ(checkContent(smallContent()), std::vector<std::string>{});
    struct Case {
        const char* expect;
        std::function<void(Content&)> breakIt;
    };
    // Each entry pairs a piece of the expected message with one edit to otherwise valid content.
    // The hard row with id 3 at index 2, for example, must be told that 2 was expected.
    const Case cases[] = {
        {"expected 2", [](Content& c) { c.hard[2].id = 3; }},
        {"names no deal", [](Content& c) { c.levelSort[0].levelId = 9999; }},
        {"names no deal", [](Content& c) { c.daily[5].levelId = 0; }},
        {"is not a hard deal", [](Content& c) { c.hard[0].levelID = 1; }},
        {"is a hard deal", [](Content& c) { c.levelSort[1].levelId = 411; }},
        {"fewer than 366", [](Content& c) { c.daily.resize(366); }},
        {"repeated", [](Content& c) { c.daily[7].levelId = c.daily[8].levelId; }},
        {"id repeated", [](Content& c) { c.levels[1].id = 1; }},
        {"ids do not run",
         [](Content& c) {
             // Neither deal 420, which is dropped, nor 419, which becomes 500, is named by an
             // order, the daily pool or a hard row. The gap in the ids is thus the change under
             // test, with no dangling reference beside it.
             c.levels.pop_back();
             c.levels.back().id = 500;
         }},
        {"not fixed", [](Content& c) { c.levels[0].deck = ""; }},
        {"neither coins nor fish food", [](Content& c) { c.hard[1].prizeTypes[0] = 7; }},
        {"differ in length", [](Content& c) { c.hard[1].prizeNums.pop_back(); }},
        {"random draw",
         [](Content& c) {
             // An order that names all 400 normal deals leaves none outside it for the random
             // draw.
             c.levelSort.clear();
             for (int k = 1; k <= 400; ++k) c.levelSort.push_back({k, k});
         }},
        {"site is not empty", [](Content& c) { c.custom[0].site = "0-1"; }},
        {"not above", [](Content& c) { c.custom[0].id = 5; }},
        {"no rows", [](Content& c) { c.hard.clear(); }},
    };
    for (const auto& k : cases) {
        // Content is built afresh for each case, so one edit can't leak into the next.
        Content c = smallContent();
        k.breakIt(c);
        const auto problems = checkContent(c);
        // One edit can break several rules: giving the second deal id 1 repeats 1 and also leaves
        // no deal 2. It is enough that one message contains the expected text.
        const bool named = std::any_of(problems.begin(), problems.end(),
                                       [&](const std::string& p) { return p.find(k.expect) != std::string::npos; });
        EXPECT_TRUE(named) << "expected a problem with \"" << k.expect << "\", got " << problems.size();
    }
}

}  // namespace
}  // namespace klondike
