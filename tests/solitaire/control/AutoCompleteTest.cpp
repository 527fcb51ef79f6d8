// Auto-complete is offered and run only when it can play every card by a legal
// move, lowest rank first (spades, hearts, clubs, diamonds within a rank) among
// the cards legal play reaches: a column card once it is its column's top, a
// stock or waste card once the draw cycle brings it to the waste's top.
#include "ControlFixture.h"
#include "solitaire/moves/SmartMoveSearch.h"
#include "solitaire/moves/TableSolver.h"

namespace controltest {
namespace {

// Every card on the foundations up to the given ranks (spades, hearts, clubs, diamonds).
std::vector<std::pair<int, std::string>> FoundationsUpTo(std::array<int, 4> tops) {
    std::vector<std::pair<int, std::string>> out;
    for (int s = 0; s < 4; ++s) {
        std::string text;
        for (int r = 1; r <= tops[static_cast<std::size_t>(s)]; ++r)
            text += std::string(" +") + "SHCD"[s] + std::to_string(r);
        if (!text.empty()) out.emplace_back(s, text);
    }
    return out;
}

struct AutoCase {
    const char* name;
    bool draw3;
    std::array<int, 4> foundations;
    std::vector<std::pair<int, const char*>> piles;
    bool playable;
};

void PrintTo(const AutoCase& c, std::ostream* os) { *os << c.name; }

class AutoComplete : public ControlTable, public ::testing::WithParamInterface<AutoCase> {
protected:
    void SetUp() override {
        draw3_ = GetParam().draw3 ? 1 : 0;
        ControlTable::SetUp();
    }
};

TEST_P(AutoComplete, IsOfferedOnlyWhenItsOrderIsLegalPlay) {
    const AutoCase& c = GetParam();
    for (auto& [pile, text] : FoundationsUpTo(c.foundations)) Put(pile, text);
    for (auto& [pile, text] : c.piles) Put(pile, text);
    Layout();
    EXPECT_EQ(TableSolver::AutoCompletePlayable(SmartMoveSearch::Capture(c.draw3)), c.playable);
    ClientManager::Instance().mSettingData.autoFollow = 1;
    EXPECT_EQ(ctrl_->CheckGamePoint(), c.playable);
    EXPECT_EQ(ctrl_->autoPlaying, c.playable);
    Play(3);
    EXPECT_EQ(ctrl_->isWin, c.playable);
    if (!c.playable) {
        // Left to the player: nothing moved by itself.
        for (auto& [pile, text] : c.piles) EXPECT_GT(Pile(pile)->Count(), 0) << pile;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, AutoComplete,
    ::testing::Values(
        // Draw 3, stock SK SQ CK HQ HK DK: after CK, SQ, SK and DK the king of hearts
        // hides the queen of hearts in every round of the draw cycle.
        AutoCase{"Draw3CardOutOfTheCycle",
                 true,
                 {11, 11, 12, 12},
                 {{PileIndex::deck, "-S13 -S12 -C13 -H12 -H13 -D13"}},
                 false},
        // The same cards in an order the draw cycle serves lowest first.
        AutoCase{
            "Draw3CardsInTheCycle", true, {11, 11, 12, 12}, {{PileIndex::deck, "-S13 -H12 -S12 -D13 -C13 -H13"}}, true},
        AutoCase{
            "Draw1AnyStockCard", false, {11, 11, 12, 12}, {{PileIndex::deck, "-S13 -S12 -C13 -H12 -H13 -D13"}}, true},
        // The queen of diamonds under the king of spades: the king goes first.
        AutoCase{"Draw3WasteTopBeforeTheCardBelow",
                 true,
                 {12, 12, 12, 11},
                 {{PileIndex::draw, "+D12 +S13"},
                  {PileIndex::Anchor(0), "+C13"},
                  {PileIndex::Anchor(1), "+H13"},
                  {PileIndex::Anchor(2), "+D13"}},
                 true},
        // A king lying on the queen it must wait for (only a damaged saved deal does this).
        AutoCase{"CardCoveredInItsColumn", false, {11, 13, 13, 13}, {{PileIndex::Anchor(0), "+S12 +S13"}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlTable, TheConfirmedPromptPlansOnTheTableAsItIsThen) {
    ClientManager::Instance().mSettingData.draw3 = 1;
    for (auto& [pile, text] : FoundationsUpTo({11, 11, 12, 12})) Put(pile, text);
    Put(PileIndex::deck, "-S13 -H12 -S12 -D13 -C13 -H13");
    Layout();
    ASSERT_TRUE(ctrl_->CheckGamePoint());
    ASSERT_TRUE(ctrl_->uiAutoComplete->IsShow());
    // While the prompt is up the stock comes to hold the order out of the cycle.
    auto& stock = Pile(PileIndex::deck)->cardStack;
    stock = {Card('S', 13), Card('S', 12), Card('C', 13), Card('H', 12), Card('H', 13), Card('D', 13)};
    ctrl_->uiAutoComplete->Confirm();
    Play(2);
    EXPECT_FALSE(ctrl_->autoPlaying);
    EXPECT_FALSE(ctrl_->isWin);
    EXPECT_EQ(Pile(PileIndex::deck)->Count(), 6);
}

// Every card home but two queens on the columns and the kings in the stock, with a new
// player's settings: auto-complete starts by itself.
class QueensLeft : public ControlTable {
protected:
    void SetUp() override {
        ControlTable::SetUp();
        ClientManager::Instance().mSettingData.autoFollow = 1;
        for (auto& [pile, text] : FoundationsUpTo({11, 11, 12, 12})) Put(pile, text);
        Put(PileIndex::Anchor(0), "+S12");
        Put(PileIndex::Anchor(1), "+H12");
        Put(PileIndex::deck, "-S13 -C13 -H13 -D13");
        Layout();
    }
};

// A card that flies home on its own (the automatic collecting) after auto-complete has
// planned it is passed over; auto-complete still finishes.
TEST_F(QueensLeft, APlannedCardThatFliesHomeByItselfIsPassedOver) {
    ASSERT_TRUE(ctrl_->CheckGamePoint());
    ASSERT_TRUE(ctrl_->autoPlaying);
    // Before auto-complete takes its first card, the queen of spades is tapped home.
    Pile(PileIndex::Anchor(0))->OnTapCard(Card('S', 12));
    ASSERT_TRUE(PileIndex::IsSite(Card('S', 12)->slot->anchorIndex()));
    Play(4);
    EXPECT_TRUE(ctrl_->isWin);
}

// When a planned card can no longer be taken (here it has left the table), auto-complete
// ends and the table is the player's again, instead of waiting for ever.
TEST_F(QueensLeft, AutoCompleteThatCannotGoOnGivesTheTableBack) {
    ASSERT_TRUE(ctrl_->CheckGamePoint());
    Pile(PileIndex::Anchor(1))->cardStack.clear();
    Card('H', 12)->SetSlot(nullptr);
    Play(4);
    EXPECT_FALSE(ctrl_->autoPlaying);
    EXPECT_FALSE(ctrl_->isWin);
    EXPECT_TRUE(PileIndex::IsSite(Card('S', 12)->slot->anchorIndex())) << "the cards before it were taken";
    EXPECT_EQ(Pile(PileIndex::deck)->Count(), 4) << "nothing after it was";
}

}  // namespace
}  // namespace controltest
