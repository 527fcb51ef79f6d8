#include "tools/klondike/Replay.h"
#include "tools/klondike/Shuffle.h"
#include "klondike/Solver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace klondike {
namespace {

constexpr DrawMode kModes[] = {DrawMode::One, DrawMode::Three};

Pile run(Suit suit, int from, int to) {  // from rank `from` down to rank `to`
    Pile pile;
    for (int r = from; r >= to; --r) pile.push_back(Card(suit, r));
    return pile;
}

// Aces to sixes in the stock, rank by rank; sevens to kings in the columns,
// each column a falling run of one suit. Everything plays straight up.
Deal stairsDeal() {
    Deal d;
    d.columns = {run(Suit::Heart, 7, 7), run(Suit::Club, 8, 7),   run(Suit::Diamond, 9, 7), run(Suit::Diamond, 13, 10),
                 run(Suit::Club, 13, 9), run(Suit::Heart, 13, 8), run(Suit::Spade, 13, 7)};
    for (int r = 1; r <= 6; ++r)
        for (int s = 0; s < kSuits; ++s) d.stock.push_back(Card(static_cast<Suit>(s), r));
    return d;
}

// No move at all: the column tops are the four twos and three kings, every ace
// and queen lies face down, so nothing from the stock fits anywhere.
Deal frozenDeal() {
    const Pile tops = {Card(Suit::Spade, 2),  Card(Suit::Heart, 2),  Card(Suit::Club, 2), Card(Suit::Diamond, 2),
                       Card(Suit::Spade, 13), Card(Suit::Heart, 13), Card(Suit::Club, 13)};
    Pile buried, rest;
    for (int code = 0; code < kCards; ++code) {
        const Card c = Card::fromCode(code);
        if (std::find(tops.begin(), tops.end(), c) != tops.end()) continue;
        (c.rank() == 1 || c.rank() == 12 ? buried : rest).push_back(c);
    }
    buried.insert(buried.end(), rest.begin(), rest.begin() + 13);
    Deal d;
    std::size_t next = 0;
    for (int c = 0; c < kColumns; ++c) {
        for (int k = 0; k < c; ++k) d.columns[c].push_back(buried[next++]);
        d.columns[c].push_back(tops[c]);
    }
    d.stock.assign(rest.begin() + 13, rest.end());
    return d;
}

TEST(Solver, ConstructedDealsAreValid) {
    EXPECT_FALSE(validate(stairsDeal()).has_value());
    EXPECT_FALSE(validate(frozenDeal()).has_value());
}

TEST(Solver, WinsAnOpenDealInBothModesAndTheReplayEndsWithFourKings) {
    for (DrawMode mode : kModes) {
        Solver solver({mode, 10'000});
        const Solution s = solver.solve(stairsDeal());
        ASSERT_EQ(s.verdict, Verdict::Winnable) << drawName(mode);
        const ReplayReport r = replay(stairsDeal(), mode, s.moves);
        EXPECT_TRUE(r.won) << drawName(mode) << ": " << r.error;
        EXPECT_LT(s.nodes, 100u);
    }
}

TEST(Solver, ProvesAFrozenDealNotWinnable) {
    for (DrawMode mode : kModes) {
        Solver solver({mode, 10'000});
        const Solution s = solver.solve(frozenDeal());
        EXPECT_EQ(s.verdict, Verdict::NotWinnable) << drawName(mode);
        EXPECT_TRUE(s.moves.empty());
    }
}

TEST(Solver, DrawThreeReachesOnlyEveryThirdStockCard) {
    // Seed 31: in draw 3 neither a column card nor any third stock card can
    // move, while draw 1 reaches the card that opens the deal.
    const Deal deal = dealFromSeed(31);
    Solver one({DrawMode::One, 100'000}), three({DrawMode::Three, 100'000});
    const Solution s1 = one.solve(deal);
    ASSERT_EQ(s1.verdict, Verdict::Winnable);
    EXPECT_TRUE(replay(deal, DrawMode::One, s1.moves).won);
    EXPECT_EQ(three.solve(deal).verdict, Verdict::NotWinnable);
}

TEST(Solver, GivesUpWithUnknownWhenTheBudgetRunsOut) {
    Solver solver({DrawMode::One, 1});
    const Solution s = solver.solve(dealFromSeed(1));
    EXPECT_EQ(s.verdict, Verdict::Unknown);
    EXPECT_LE(s.nodes, 2u);
}

TEST(Solver, RefusesAnInvalidDeal) {
    Deal broken = stairsDeal();
    broken.stock.push_back(broken.stock.front());  // a card twice
    Solver solver({DrawMode::One, 1000});
    const Solution s = solver.solve(broken);
    EXPECT_EQ(s.verdict, Verdict::Unknown);
    EXPECT_EQ(s.nodes, 0u);
}

TEST(Solver, SameDealSameAnswer) {
    for (DrawMode mode : kModes) {
        Solver a({mode, 50'000}), b({mode, 50'000});
        for (std::uint64_t seed : {2u, 5u, 8u}) {
            const Solution first = a.solve(dealFromSeed(seed));
            a.solve(dealFromSeed(seed + 100));  // state left from another deal must not matter
            const Solution again = a.solve(dealFromSeed(seed));
            const Solution fresh = b.solve(dealFromSeed(seed));
            EXPECT_EQ(first.verdict, again.verdict);
            EXPECT_EQ(first.nodes, again.nodes);
            EXPECT_EQ(first.moves, again.moves);
            EXPECT_EQ(first.moves, fresh.moves);
        }
    }
}

TEST(Replay, RejectsMovesTheRulesForbid) {
    const Deal deal = stairsDeal();  // column 1: club 8 face down under the club 7
    struct Case {
        const char* name;
        Move move;
    };
    const Case cases[] = {
        {"recycle with cards in the stock", {MoveKind::Recycle, -1, -1, 0}},
        {"draw of the wrong count", {MoveKind::Draw, -1, -1, 3}},
        {"play from an empty waste", {MoveKind::WasteToFoundation, -1, 0, 1}},
        {"seven onto an empty foundation", {MoveKind::ColumnToFoundation, 0, 0, 1}},
        {"face-down card moved", {MoveKind::ColumnToColumn, 1, 3, 2}},
        {"red seven on the red eight", {MoveKind::ColumnToColumn, 2, 5, 1}},
        {"seven on a seven", {MoveKind::ColumnToColumn, 1, 2, 1}},
        {"from an empty foundation", {MoveKind::FoundationToColumn, 0, 3, 1}},
        {"no such column", {MoveKind::ColumnToColumn, 0, 7, 1}},
    };
    for (const auto& c : cases) {
        Table table(deal, DrawMode::One);
        EXPECT_TRUE(table.apply(c.move).has_value()) << c.name;
    }
    // A solution cut short does not count as a win.
    Solver solver({DrawMode::One, 10'000});
    Solution s = solver.solve(deal);
    ASSERT_EQ(s.verdict, Verdict::Winnable);
    s.moves.pop_back();
    EXPECT_FALSE(replay(deal, DrawMode::One, s.moves).won);
}

}  // namespace
}  // namespace klondike
