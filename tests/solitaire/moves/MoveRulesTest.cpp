// Where taps and drops send cards, what a refused tap costs, and how the stock
// and the waste draw, fan out and recycle.
#include "tests/solitaire/CardTableFixture.h"

namespace cardtest {
namespace {

using MoveRules = CardTable;

TEST_F(MoveRules, TapPrefersFoundationThenLowestColumn) {
    Put(PileIndex::Site(2), "+H1 +H2 +H3 +H4");
    Put(PileIndex::Anchor(1), "+S6");
    Put(PileIndex::Anchor(3), "+C6");
    Put(PileIndex::Anchor(4), "+D8 +H5");
    Put(PileIndex::Anchor(5), "+C10 +H9");
    Layout();
    CardBase* h5 = Card('H', 5);
    h5->slot->OnTapCard(h5);
    EXPECT_EQ(h5->slot, Pile(PileIndex::Site(2))) << "a lone card goes to the foundation even when a column takes it";

    // A run of two is never offered to a foundation; the lowest accepting column wins.
    Put(PileIndex::Anchor(2), "+C11");
    Put(PileIndex::Anchor(6), "+S11");
    Layout();
    CardBase* h9 = Card('H', 9);
    CardBase* c10 = Card('C', 10);
    c10->slot->OnTapCard(c10);
    Settle();
    EXPECT_EQ(c10->slot, Pile(PileIndex::Anchor(5))) << "no red jack: the run stays";
    Put(PileIndex::Anchor(0), "+D11");
    Layout();
    c10->slot->OnTapCard(c10);
    EXPECT_EQ(c10->slot, Pile(PileIndex::Anchor(0)));
    EXPECT_EQ(h9->slot, Pile(PileIndex::Anchor(0)));
}

// A tap never sends a pile's bottom card to an empty pile of the same kind: that
// would count a move and change nothing a player can see.
struct EmptyTargetCase {
    const char* name;
    std::vector<std::pair<int, const char*>> piles;
    const char* tap;
    int target;  // where the tap sends the card (-1: nowhere, the tap is refused)
};

void PrintTo(const EmptyTargetCase& c, std::ostream* os) { *os << c.name; }

class TapToEmptyPile : public CardTable, public ::testing::WithParamInterface<EmptyTargetCase> {};

TEST_P(TapToEmptyPile, OnlyAMoveThatChangesTheTableCounts) {
    const EmptyTargetCase& c = GetParam();
    for (auto& [pile, text] : c.piles) Put(pile, text);
    Layout();
    CardBase* card = Card(c.tap[1], std::stoi(std::string(c.tap + 2)));
    CardSlot* source = card->slot;
    CardSlot* target = nullptr;
    const bool found = MoveRule::Instance().TestSmartMove(source->PopTapCards(card, false), source, target);
    EXPECT_EQ(found ? target->anchorIndex() : -1, c.target);
    source->OnTapCard(card);
    Settle();
    EXPECT_EQ(MoveHistory::Instance().Count(), c.target >= 0 ? 1 : 0);
    EXPECT_EQ(GameManager::Instance().GameData().moveNum, c.target >= 0 ? 1 : 0);
    EXPECT_EQ(card->slot->anchorIndex(), c.target >= 0 ? c.target : source->anchorIndex());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TapToEmptyPile,
    ::testing::Values(
        EmptyTargetCase{"KingAtTheBottomStays", {{PileIndex::Anchor(0), "+S13"}}, "+S13", -1},
        EmptyTargetCase{"KingRunAtTheBottomStays", {{PileIndex::Anchor(0), "+S13 +H12"}}, "+S13", -1},
        EmptyTargetCase{"KingOverOtherCardsMoves", {{PileIndex::Anchor(0), "-D2 +S13"}}, "+S13", PileIndex::Anchor(1)},
        EmptyTargetCase{"AceAloneOnAFoundationStays", {{PileIndex::Site(0), "+D1"}}, "+D1", -1},
        EmptyTargetCase{"AceInAColumnGoesUp", {{PileIndex::Anchor(0), "-S4 +D1"}}, "+D1", PileIndex::Site(0)},
        EmptyTargetCase{"KingStillGoesToAFoundation",
                        {{PileIndex::Anchor(1), "+D13"},
                         {PileIndex::Site(2), "+D1 +D2 +D3 +D4 +D5 +D6 +D7 +D8 +D9 +D10 +D11 +D12"}},
                        "+D13",
                        PileIndex::Site(2)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoveRules, RefusedTapShakesCountsAndRecordsNothing) {
    Put(PileIndex::Anchor(0), "+D8 +S7");
    Put(PileIndex::Site(1), "+S1 +S2 +S3 +S4 +S5 +S6");
    Layout();
    CardBase* d8 = Card('D', 8);
    d8->slot->OnTapCard(d8);  // only S7 alone would fit (the foundation): the run shakes
    EXPECT_EQ(ctrl_->errorTapTimes, 1);
    EXPECT_EQ(Sounds().back(), "CardErro");
    EXPECT_EQ(MoveHistory::Instance().Count(), 0);
    EXPECT_EQ(Card('S', 7)->firedTriggers().back(), "shake");
    EXPECT_EQ(d8->firedTriggers().back(), "shake");

    Put(PileIndex::Anchor(2), "+C9");
    Layout();
    d8->slot->OnTapCard(d8);  // onto a column other than 8: "CardMove", error count reset
    EXPECT_EQ(ctrl_->errorTapTimes, 0);
    EXPECT_EQ(Sounds().back(), "CardMove");
}

TEST_F(MoveRules, TapOntoColumnEightFlies) {
    Put(PileIndex::Anchor(1), "+C9");
    Put(PileIndex::Anchor(4), "+D8");
    Layout();
    Card('D', 8)->slot->OnTapCard(Card('D', 8));
    EXPECT_EQ(Sounds().back(), "CardFly");
}

TEST_F(MoveRules, DropGoesToNearestAcceptingPileByPilePosition) {
    // Column 9 is moved so that its top card sits 60 units right of column 8's,
    // its own position 90 units higher.
    const auto base = ctrl_->allCardSlot[8]->localPosition();
    ctrl_->allCardSlot[9]->SetLocalPosition({base.x + 60, base.y + 90, 0});
    Put(PileIndex::Anchor(1), "+C9");
    Put(PileIndex::Anchor(2), "+D10 +S9");
    Put(PileIndex::Anchor(5), "+D8");
    Layout();
    CardBase* d8 = Card('D', 8);
    const auto top8 = Card('C', 9)->GetPosition();
    ASSERT_EQ(Card('S', 9)->GetPosition().y, top8.y);
    // Over both tops, nearer column 9's top card but nearer column 8's own position.
    d8->transform()->SetPosition({top8.x + 35, top8.y, 0});
    CardSlot* target = nullptr;
    ASSERT_TRUE(MoveRule::Instance().Release({d8}, target));
    EXPECT_EQ(target, Pile(PileIndex::Anchor(1)));
    d8->transform()->SetPosition({top8.x - 40, top8.y, 0});
    EXPECT_FALSE(MoveRule::Instance().Release({d8}, target)) << "40 units aside does not overlap";
    d8->transform()->SetPosition({top8.x - 39, top8.y - 79, 0});
    EXPECT_TRUE(MoveRule::Instance().Release({d8}, target));
}

TEST_F(MoveRules, DrawOneFansTwoAndStacksTheRestLeft) {
    Put(PileIndex::deck, "-C5 -D6 -H7 -S2");
    Layout();
    auto* deck = MoveRule::Instance().GetCardDeck();
    auto* waste = MoveRule::Instance().GetCardDraw();
    for (int i = 0; i < 3; ++i) {
        deck->OnTapCard(deck->GetTopCard());
        Settle();
    }
    EXPECT_EQ(Sounds().back(), "CardDraw1");
    ASSERT_EQ(waste->Count(), 3);
    EXPECT_EQ(waste->cardStack[0]->GetPosition(), waste->leftSlot);
    EXPECT_EQ(waste->cardStack[1]->GetPosition(), waste->centerSlot);
    EXPECT_EQ(waste->cardStack[2]->GetPosition(), waste->rightSlot);
    deck->OnTapCard(deck->GetTopCard());
    Settle();
    EXPECT_EQ(waste->cardStack[1]->GetPosition(), waste->leftSlot) << "draw 1 fans at most two";
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(waste->cardStack[i]->clickable, i == 3);
}

class DrawThree : public CardTable {
protected:
    void SetUp() override {
        draw3_ = 1;
        CardTable::SetUp();
    }
};

// A draw mode switched in the settings during a deal applies from the next deal: the
// deal on the table keeps drawing as it was dealt, either way.
TEST_F(DrawThree, ADrawModeChangedDuringADealWaitsForTheNextDeal) {
    Put(PileIndex::deck, "-C5 -D6 -H7 -S2 -S3");
    Layout();
    ClientManager::Instance().SetDraw3Data(0);
    auto* deck = MoveRule::Instance().GetCardDeck();
    deck->OnTapCard(deck->GetTopCard());
    Settle();
    EXPECT_EQ(MoveRule::Instance().GetCardDraw()->Count(), 3) << "the deal was dealt in draw three";
    Layout();  // the next deal
    deck->OnTapCard(deck->GetTopCard());
    Settle();
    EXPECT_EQ(MoveRule::Instance().GetCardDraw()->Count(), 4);
}

TEST_F(DrawThree, FansThreeAndSlidesWhenTopIsPlayed) {
    Put(PileIndex::deck, "-C5 -D6 -H7 -S2 -S3");
    Put(PileIndex::draw, "+D9");
    Put(PileIndex::Anchor(0), "+C8");
    Layout();
    auto* deck = MoveRule::Instance().GetCardDeck();
    auto* waste = MoveRule::Instance().GetCardDraw();
    deck->OnTapCard(deck->GetTopCard());
    Settle();
    EXPECT_EQ(Sounds().back(), "CardDraw3");
    ASSERT_EQ(waste->Count(), 4);
    EXPECT_EQ(Card('C', 5)->GetPosition(), waste->leftSlot);
    EXPECT_EQ(Card('D', 6)->GetPosition(), waste->centerSlot);
    EXPECT_EQ(Card('H', 7)->GetPosition(), waste->rightSlot);
    EXPECT_TRUE(Card('H', 7)->clickable);
    EXPECT_FALSE(Card('D', 6)->clickable);
    EXPECT_FALSE(Card('C', 5)->clickable);

    waste->OnTapCard(Card('H', 7));  // red 7 onto the black 8
    Settle();
    EXPECT_EQ(Card('H', 7)->slot, Pile(PileIndex::Anchor(0)));
    EXPECT_EQ(Card('D', 6)->GetPosition(), waste->rightSlot);
    EXPECT_EQ(Card('C', 5)->GetPosition(), waste->centerSlot);

    // Two left: both drawn, then a click on the empty stock recycles.
    deck->OnTapCard(deck->GetTopCard());
    Settle();
    EXPECT_EQ(Sounds().back(), "CardDraw3");
    EXPECT_EQ(deck->Count(), 0);
    deck->OnPress();
    Settle();
    EXPECT_EQ(Sounds().back(), "Cardheap");
    EXPECT_EQ(waste->Count(), 0);
    ASSERT_EQ(deck->Count(), 5);
    EXPECT_EQ(deck->GetTopCard(), Card('D', 9)) << "the first card drawn in the last pass is again on top";
    for (CardBase* c : deck->cardStack) EXPECT_FALSE(c->flip);
}

TEST_F(MoveRules, PressIgnoredWhileStockHoldsCardsOrTableIsBusy) {
    Put(PileIndex::deck, "-C5");
    Put(PileIndex::draw, "+D9");
    Layout();
    auto* deck = MoveRule::Instance().GetCardDeck();
    deck->OnPress();
    EXPECT_EQ(MoveHistory::Instance().Count(), 0);
    deck->OnTapCard(deck->GetTopCard());
    Settle();
    ctrl_->autoPlaying = true;
    deck->OnPress();
    EXPECT_EQ(MoveHistory::Instance().Count(), 1);
    ctrl_->autoPlaying = false;
    deck->OnPress();
    EXPECT_EQ(MoveHistory::Instance().Count(), 2);
    EXPECT_EQ(Sounds().back(), "Cardheap");
}

}  // namespace
}  // namespace cardtest

namespace cardtest {
namespace {

// Draws, recycles and undos in a seeded order: after every step the waste shows its
// top card on the right, the one below in the centre and every older card at the left.
class WasteReplay : public CardTable, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        draw3_ = GetParam();
        CardTable::SetUp();
    }
};

TEST_P(WasteReplay, EveryStepLeavesTheFanInPlace) {
    auto* deck = MoveRule::Instance().GetCardDeck();
    auto* waste = MoveRule::Instance().GetCardDraw();
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        deck->Clear();
        waste->Clear();
        MoveHistory::Instance().Clear();
        Put(PileIndex::deck, "-C5 -D6 -H7 -S2 -S3 -H9 -D11 -C1");
        Layout();
        auto next = [&seed] {
            seed = seed * 1103515245u + 12345u;
            return (seed >> 16) % 3;
        };
        const std::uint32_t first = seed;
        for (int step = 0; step < 120; ++step) {
            std::string what;
            if (next() == 0 && MoveHistory::Instance().Count() > 0) {
                ctrl_->UndoMove();
                what = "undo";
            } else if (deck->Count() > 0) {
                deck->OnTapCard(deck->GetTopCard());
                what = "draw";
            } else {
                deck->OnPress();
                what = "recycle";
            }
            Settle();
            const std::size_t n = waste->cardStack.size();
            for (std::size_t i = 0; i < n; ++i) {
                engine::Vector3 want = waste->leftSlot;
                if (i + 1 == n) want = waste->rightSlot;
                else if (i + 2 == n) want = waste->centerSlot;
                ASSERT_EQ(waste->cardStack[i]->GetPosition(), want)
                    << "seed " << first << " step " << step << " (" << what << "): card " << i << " of " << n << " "
                    << waste->cardStack[i]->ToString();
            }
        }
        seed = first;
    }
}

INSTANTIATE_TEST_SUITE_P(DrawModes, WasteReplay, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param ? std::string("Draw3") : std::string("Draw1"); });

}  // namespace
}  // namespace cardtest
