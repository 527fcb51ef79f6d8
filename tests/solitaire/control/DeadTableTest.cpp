// A table is called dead only when the solver proves that no sequence of legal
// moves wins it: tables the quick move search gives up on but that can still be
// won are left to the player, the answer comes from the worker without holding up
// a frame, and a budget that runs out never counts as dead.
#include "ControlFixture.h"
#include "solitaire/moves/SmartMoveSearch.h"
#include "solitaire/moves/TableSolver.h"
#include "klondike/Solver.h"
#include "tools/klondike/Prover.h"
#include "tools/klondike/Shuffle.h"
#include "tools/klondike/Tables.h"

namespace controltest {
namespace {

using Verdict = TableSolver::Verdict;

// A table recorded in play (draw 1, the stock used up): the quick search finds no
// move, yet it is won by bringing the five of spades down onto the six of hearts,
// the four of diamonds from the waste onto it, the three of clubs onto that (which
// uncovers the diamonds and clubs below), and the partial run D7 onto C8 later.
const std::vector<std::pair<int, const char*>> kWinnableButQuiet = {
    {0, "+S1 +S2 +S3 +S4 +S5"},
    {1, "+H1 +H2 +H3 +H4"},
    {2, "+C1"},
    {3, "+D1 +D2"},
    {5, "+D4"},
    {7, "+H6"},
    {8, "-S7 -H7 -C4 -C6 -C5 -C2 -D3 +C3"},
    {9, "-H5 +S13 +H12 +C11 +H10 +S9 +H8 +C7 +D6"},
    {10, "+D13 +S12 +D11 +S10 +D9 +S8 +D7"},
    {11, "+H13 +C12 +H11 +C10 +H9 +C8"},
    {12, "+C13 +D12 +S11 +D10 +C9 +D8"},
    {13, "-S6 +D5"},
};

// Nothing can ever reach a foundation (no aces), but the nine of hearts can go back
// and forth between the ten of spades and the ten of clubs: the solver needs more
// than one position to prove it.
const std::vector<std::pair<int, const char*>> kDeadWithAMove = {
    {7, "+S2"}, {8, "-D2 +C9"}, {9, "+S10 +H9"}, {10, "+C10"}};

struct DeadCase {
    const char* name;
    const std::vector<std::pair<int, const char*>>* piles;
    std::uint64_t budget;
    Verdict verdict;
    int deadTimes;
};

void PrintTo(const DeadCase& c, std::ostream* os) { *os << c.name; }

class DeadTable : public ControlTable, public ::testing::WithParamInterface<DeadCase> {};

TEST_P(DeadTable, OnlyAProvedDeadTableCountsAndOpensThePanel) {
    const DeadCase& c = GetParam();
    for (auto& [pile, text] : *c.piles) Put(pile, text);
    Layout();
    auto found = SmartMoveSearch::Find(false);
    ASSERT_FALSE(ctrl_->CheckHaveNextMove()) << "the quick search must give up on this table: step " << found->step
                                             << " " << found->cards.front()->ToString();
    ctrl_->deadTableNodeBudget = c.budget;
    ctrl_->NoMoreMove(false);
    // The answer never arrives inside the frame that asked.
    EXPECT_TRUE(ctrl_->DeadCheckPending());
    EXPECT_EQ(GameManager::Instance().GameData().deadTimes, 0);
    Settle();
    EXPECT_FALSE(ctrl_->DeadCheckPending());
    EXPECT_EQ(ctrl_->LastDeadVerdict(), c.verdict);
    EXPECT_EQ(GameManager::Instance().GameData().deadTimes, c.deadTimes);
    // Asking again about the same table answers at once from the last verdict.
    ctrl_->NoMoreMove(false);
    EXPECT_EQ(GameManager::Instance().GameData().deadTimes, c.deadTimes * 2);
}

INSTANTIATE_TEST_SUITE_P(Tables, DeadTable,
                         ::testing::Values(DeadCase{"WinnableTableTheQuickSearchMisses", &kWinnableButQuiet, 150'000,
                                                    Verdict::Winnable, 0},
                                           DeadCase{"ProvedDead", &kDeadWithAMove, 150'000, Verdict::NotWinnable, 1},
                                           DeadCase{"BudgetRunsOutIsNotDead", &kDeadWithAMove, 1, Verdict::Unknown, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlTable, AnAnswerForATableThatChangedMeanwhileIsDropped) {
    for (auto& [pile, text] : kDeadWithAMove) Put(pile, text);
    Layout();
    ctrl_->NoMoreMove(false);
    Put(PileIndex::Anchor(4), "+H1");  // the player's next move lands before the answer
    Settle();
    EXPECT_EQ(ctrl_->LastDeadVerdict(), Verdict::NotWinnable);
    EXPECT_EQ(GameManager::Instance().GameData().deadTimes, 0);
}

TEST_F(ControlTable, AnAutomaticHintOnADeadTableCountsItButOpensNothing) {
    for (auto& [pile, text] : kDeadWithAMove) Put(pile, text);
    Layout();
    ctrl_->NoMoreMove(true);
    Settle();
    EXPECT_EQ(GameManager::Instance().GameData().deadTimes, 1);
}

// The game's table of a fresh deal, as the dead-table call captures it.
TableSolver::Table TableOf(const klondike::Deal& deal, bool draw3) {
    TableSolver::Table t;
    t.draw3 = draw3;
    for (int c = 0; c < 7; ++c) {
        for (auto card : deal.columns[c]) t.columns[c].push_back(card.code());
        t.faceDown[c] = static_cast<int>(deal.columns[c].size()) - 1;
    }
    for (auto card : deal.stock) t.talon.push_back(card.code());
    return t;
}

// The shipped deals the content tools prove are the deals the game's dead-table call
// proves: the same verdict after the same search, in both draw modes.
TEST(TableSolverAgreement, TheGameProvesTheShippedDealsTheToolsProve) {
    klondike::Content content;
    ASSERT_EQ(klondike::loadContent(MARLUNE_ASSET_DIR, content), std::nullopt);
    ASSERT_GE(content.levels.size(), 12u);
    klondike::Prover prover(klondike::kContentNodeBudget);
    for (std::size_t i = 0; i < 12; ++i) {
        const auto& row = content.levels[i];
        auto deal = klondike::parseDeal(row.stacks, row.deck);
        ASSERT_TRUE(deal) << row.id;
        for (bool draw3 : {false, true}) {
            klondike::Solution tools;
            const auto mode = draw3 ? klondike::DrawMode::Three : klondike::DrawMode::One;
            EXPECT_EQ(prover.proveMode(deal.value(), mode, &tools), "") << row.id;
            std::vector<TableSolver::Step> line;
            const auto game = TableSolver::Solve(TableOf(deal.value(), draw3), klondike::kContentNodeBudget, &line);
            EXPECT_EQ(game.verdict, Verdict::Winnable) << row.id << " draw3 " << draw3;
            EXPECT_EQ(game.nodes, tools.nodes) << row.id << " draw3 " << draw3;
            EXPECT_EQ(line.size(), tools.line.size()) << row.id << " draw3 " << draw3;
        }
    }
}

// A table the game cannot show is never searched: its verdict is Unknown after no
// position, and auto-complete does not take it on.
TEST(TableSolverInput, ATableTheGameCannotShowIsUnknownWithoutASearch) {
    struct Case {
        const char* name;
        void (*spoil)(TableSolver::Table&);
    };
    const Case cases[] = {
        {"card number past the deck", [](TableSolver::Table& t) { t.talon.back() = 52; }},
        {"card number a byte past its own card", [](TableSolver::Table& t) { t.talon.back() += 256; }},
        {"negative card number", [](TableSolver::Table& t) { t.columns[0].back() = -1; }},
        {"a card twice", [](TableSolver::Table& t) { t.talon.back() = t.columns[6].front(); }},
        {"a foundation card still on the table",
         [](TableSolver::Table& t) {
             t.foundation[0] = 1;  // the ace of spades, which the deal still holds somewhere
         }},
        {"more face-down cards than the column holds", [](TableSolver::Table& t) { t.faceDown[3] = 5; }},
        {"a waste larger than the talon", [](TableSolver::Table& t) { t.waste = 25; }},
    };
    const TableSolver::Table fresh = TableOf(klondike::dealFromSeed(3), false);
    ASSERT_NE(TableSolver::Solve(fresh, 10).nodes, 0u);
    for (const Case& c : cases) {
        TableSolver::Table t = fresh;
        c.spoil(t);
        const auto result = TableSolver::Solve(t, 150'000);
        EXPECT_EQ(result.verdict, Verdict::Unknown) << c.name;
        EXPECT_EQ(result.nodes, 0u) << c.name;
        EXPECT_FALSE(TableSolver::AutoCompleteOrder(t)) << c.name;
    }
}

}  // namespace
}  // namespace controltest
