#include "tests/solitaire/control/ControlFixture.h"

namespace controltest {
namespace {

class DragSafety : public ControlTable {};

int TotalCards() {
    int n = 0;
    for (CardSlot* s : MoveRule::Instance().AllCardSlot()) n += s->Count();
    return n;
}

// A follow-up move never takes a card the player is dragging, and a drop of a run
// that is no longer the end of its pile changes nothing: no card is duplicated or lost.
TEST_F(DragSafety, FollowUpMovesLeaveAHeldRunAlone) {
    ClientManager::Instance().mSettingData.autoFollow = 1;
    ctrl_->cardFollow.Init();
    Put(PileIndex::Site(0), "+S1");
    Put(PileIndex::Anchor(1), "-D9 +D3 +S2");
    Put(PileIndex::Anchor(4), "+C4");
    Layout();
    const int before = TotalCards();
    CardSlot* column = Pile(PileIndex::Anchor(1));
    CardBase* d3 = Card('D', 3);
    column->OnDragCard(d3);
    ASSERT_EQ(d3->state, CardBase::State::drag);
    ctrl_->SetCardFollow();  // what a card landing on a foundation starts
    Play(0.5);
    EXPECT_EQ(Card('S', 2)->slot, column);  // still held, not taken by the follow-up chain
    d3->transform()->SetPosition(Card('C', 4)->GetPosition() + engine::Vector3{0, -40, 0});
    column->OnDropCard(d3);
    Settle();
    EXPECT_EQ(TotalCards(), before);
    EXPECT_EQ(Card('D', 3)->slot, Pile(PileIndex::Anchor(4)));
    // After the drop the follow-up chain may play the two on its foundation: that is a legal move.
    EXPECT_TRUE(Card('S', 2)->slot == Pile(PileIndex::Anchor(4)) || Card('S', 2)->slot == Pile(PileIndex::Site(0)));
    EXPECT_EQ(Card('D', 9)->slot, column);
}

// A follow-up tap acts on the table as it is when the tap comes, not as it was
// when the card was found: a card covered meanwhile stays where it is (a tap on
// it would carry the covering card along as a run).
TEST_F(DragSafety, AFollowUpCardCoveredMeanwhileIsNotTapped) {
    ClientManager::Instance().mSettingData.autoFollow = 1;
    ctrl_->cardFollow.Init();
    Put(PileIndex::Site(0), "+D1");
    Put(PileIndex::Anchor(0), "-H5 +D2");
    Put(PileIndex::Anchor(1), "+S3");
    Layout();
    ASSERT_TRUE(ctrl_->cardFollow.SetPrepareList(Pile(PileIndex::Anchor(0))->cardStack, ctrl_->cardSiteList, nullptr));
    Put(PileIndex::Anchor(0), "+C1");  // the player's card lands on the two before the follow-up tap
    Settle();
    EXPECT_EQ(Card('D', 2)->slot, Pile(PileIndex::Anchor(0)));
    EXPECT_EQ(Pile(PileIndex::Anchor(0))->GetTopCard(), Card('C', 1));
    EXPECT_EQ(Pile(PileIndex::Anchor(1))->Count(), 1);
    EXPECT_EQ(MoveHistory::Instance().Count(), 0);
}

}  // namespace
}  // namespace controltest
