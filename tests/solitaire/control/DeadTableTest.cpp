// A table is called dead only when the solver proves that no sequence of legal
// moves wins it: tables the quick move search gives up on but that can still be
// won are left to the player, the answer comes from the worker without holding up
// a frame, and a budget that runs out never counts as dead.
#include "ControlFixture.h"
#include "solitaire/moves/SmartMoveSearch.h"
#include "solitaire/moves/TableSolver.h"
#include "tools/klondike/Shuffle.h"
#include "tools/klondike/Solver.h"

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

// The game's solver against the content tools' solver on whole deals: both decide
// the same deals the same way.
TEST(TableSolverAgreement, DealsGetTheContentSolversVerdict) {
    int decided = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        const klondike::Deal deal = klondike::dealFromSeed(seed);
        for (bool draw3 : {false, true}) {
            TableSolver::Table t;
            t.draw3 = draw3;
            for (int c = 0; c < 7; ++c) {
                for (auto card : deal.columns[c]) t.columns[c].push_back(card.code());
                t.faceDown[c] = static_cast<int>(deal.columns[c].size()) - 1;
            }
            for (auto card : deal.stock) t.talon.push_back(card.code());
            klondike::Solver tools({draw3 ? klondike::DrawMode::Three : klondike::DrawMode::One, 200'000});
            const auto expected = tools.solve(deal).verdict;
            const auto got = TableSolver::Solve(t, 200'000).verdict;
            if (expected == klondike::Verdict::Unknown || got == Verdict::Unknown) continue;
            ++decided;
            EXPECT_EQ(got == Verdict::Winnable, expected == klondike::Verdict::Winnable) << seed << " " << draw3;
        }
    }
    EXPECT_GT(decided, 15) << decided;
}

}  // namespace
}  // namespace controltest
