// Every kind of move taken back by undo restores the whole table exactly: each
// card's pile, place, face and touchability, and the score; the move counter
// counts the move and the undo.
#include <functional>

#include "tests/solitaire/CardTableFixture.h"

namespace cardtest {
namespace {

struct RoundTripCase {
    const char* name;
    // Card texts are a face sign (+ up, - down), a suit letter and a rank, so "-D9" is the nine of
    // diamonds face down.
    std::vector<std::pair<int, const char*>> piles;
    int draw3 = 0;
    int score = 0;
    // The tap: a card on its pile, or the empty stock's own area when `press`.
    const char* tap = nullptr;
    bool press = false;
    // A raw pile index as the cases use it: foundations from 0, the waste 5, the stock 6, columns
    // from 7, so Anchor(3) is 10.
    int expectPile = -1;    // where the moved cards end (-1: not checked)
    const char* expectTop;  // the top card there after the move
    int expectScore = 0;    // the score after the move
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct.
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class UndoRoundTrip : public CardTable, public ::testing::WithParamInterface<RoundTripCase> {
protected:
    void SetUp() override {
        // The mode is set before the base SetUp runs, so the table is built with it.
        draw3_ = GetParam().draw3;
        CardTable::SetUp();
    }
};

TEST_P(UndoRoundTrip, UndoRestoresTableAndScore) {
    const RoundTripCase& c = GetParam();
    for (auto& [pile, text] : c.piles) Put(pile, text);
    Layout();
    GameManager::Instance().SetScore(c.score, false);
    // Taken after the layout and the starting score, so that undo is measured against the finished
    // table.
    const TableState before = Snapshot();

    if (c.press) {
        // An empty stock has no card to tap, so recycling goes through the pile's own area.
        MoveRule::Instance().GetCardDeck()->OnPress();
    } else {
        CardBase* card = Card(c.tap[1], std::stoi(std::string(c.tap + 2)));
        card->slot->OnTapCard(card);
    }
    // Cards must come to rest first, because the snapshot compares their places.
    Settle();
    const TableState after = Snapshot();
    EXPECT_EQ(after.moveNum, before.moveNum + 1);
    EXPECT_EQ(after.score, c.expectScore);
    if (c.expectPile >= 0) {
        CardBase* top = Pile(c.expectPile)->GetTopCard();
        ASSERT_NE(top, nullptr);
        // The lookup reads suit and rank and skips the sign, so this checks which card is on top,
        // not its face.
        CardBase* want = Card(c.expectTop[1], std::stoi(std::string(c.expectTop + 2)));
        EXPECT_EQ(top, want) << top->ToString();
    }

    ctrl_->UndoMove();
    Settle();
    TableState expected = before;
    expected.moveNum += 2;
    EXPECT_EQ(Snapshot(), expected);
    // Undo takes the move off the history instead of recording a second one.
    EXPECT_EQ(MoveHistory::Instance().Count(), 0);
}

// FoundationToColumn costs 2 points, 10 to 8. At score zero the result stays 0 instead of -2, and
// undo must then return to 0, not 2; putting back the old score does this, adding 2 would not.
const RoundTripCase kCases[] = {
    {"WasteToColumn",
     {{PileIndex::draw, "+C2 +H5"}, {PileIndex::Anchor(0), "-D9 +S6"}, {PileIndex::deck, "-D3"}},
     0,
     0,
     "+H5",
     false,
     7,
     "+H5",
     0},
    {"ColumnToFoundationTurnsCard",
     {{PileIndex::Anchor(1), "-D7 +S1"}, {PileIndex::Anchor(0), "+C12"}},
     0,
     0,
     "+S1",
     false,
     0,
     "+S1",
     2},
    {"RunBetweenColumnsTurnsCard",
     {{PileIndex::Anchor(2), "-C3 +H9 +S8"}, {PileIndex::Anchor(3), "+C10"}},
     0,
     4,
     "+H9",
     false,
     10,
     "+S8",
     4},
    {"KingToFirstEmptyColumn",
     {{PileIndex::Anchor(4), "-D2 -D4 +S13"}, {PileIndex::Anchor(1), "+C1"}},
     0,
     0,
     "+S13",
     false,
     7,
     "+S13",
     0},
    {"FoundationToColumn",
     {{PileIndex::Site(1), "+H1 +H2"}, {PileIndex::Anchor(0), "+S3"}},
     0,
     10,
     "+H2",
     false,
     7,
     "+H2",
     8},
    {"FoundationToColumnAtScoreZero",
     {{PileIndex::Site(1), "+H1 +H2"}, {PileIndex::Anchor(0), "+S3"}},
     0,
     0,
     "+H2",
     false,
     7,
     "+H2",
     0},
    {"WasteToFoundation", {{PileIndex::draw, "+D3 +C1"}, {PileIndex::Site(2), "+D1"}}, 0, 0, "+C1", false, 0, "+C1", 2},
    {"DrawOne", {{PileIndex::deck, "-C5 -D6 -H7"}, {PileIndex::draw, "+S9 +S10"}}, 0, 0, "-C5", false, 5, "+C5", 0},
    {"DrawThree",
     {{PileIndex::deck, "-C5 -D6 -H7 -S2"}, {PileIndex::draw, "+S9 +S10 +D11"}},
     1,
     0,
     "-C5",
     false,
     5,
     "+H7",
     0},
    {"DrawThreeWithTwoLeft", {{PileIndex::deck, "-C5 -D6"}, {PileIndex::draw, "+S9"}}, 1, 0, "-C5", false, 5, "+D6", 0},
    {"Recycle", {{PileIndex::draw, "+C5 +D6 +H7 +S2 +S9"}}, 0, 0, nullptr, true, 6, "-C5", 0},
    {"RecycleEmptyWaste", {{PileIndex::Anchor(0), "+S5"}}, 0, 0, nullptr, true, -1, nullptr, 0},
};

// Case names become test names, so they must be unique and hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(EveryMoveKind, UndoRoundTrip, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cardtest
