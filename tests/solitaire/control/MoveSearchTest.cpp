// The one move search behind the hint and the dead-game test, the dead table and
// its rescue by the magic wand, and the auto-complete that finishes a table.
#include "ControlFixture.h"
#include "data/GameEvent.h"
#include "solitaire/moves/SmartMoveSearch.h"
#include "solitaire/control/TotalStats.h"

namespace controltest {
namespace {

// Checks that the hint, the dead-game test and the auto-complete judge a table alike. A SearchCase
// describes one table and the move expected on it; the parameterised test lays it out, runs
// SmartMoveSearch::Find and compares the answer with CheckHaveNextMove. The other tests use the
// plain fixture and go on from there, through hint props and idle time to a rescue and a finished
// deal. In pile texts "-" is face down, "+" is face up and the last card is the top. Pile indexes
// are 0 to 3 for foundations, 5 waste, 6 stock, 7 and up columns.
struct SearchCase {
    const char* name;
    bool draw3;
    std::vector<std::pair<int, const char*>> piles;
    int step;               // 0: nothing found
    int target;             // pile index of the target (-1: none)
    const char* firstCard;  // the first hinted card ("" when the stock shines)
};

// GoogleTest prints a failing parameter through this operator, so the report shows the case name.
std::ostream& operator<<(std::ostream& os, const SearchCase& c) { return os << c.name; }

// A fixture of its own keeps the TEST_F tests on ControlTable from needing a parameter.
class MoveSearch : public ControlTable, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(MoveSearch, FindsTheMoveOfTheFirstMatchingKind) {
    const SearchCase& c = GetParam();
    // Find is told the draw mode directly, but CheckHaveNextMove takes no argument, so the setting
    // has to agree with the case.
    ClientManager::Instance().mSettingData.draw3 = c.draw3 ? 1 : 0;
    for (auto& [pile, text] : c.piles) Put(pile, text);
    Layout();
    auto found = SmartMoveSearch::Find(c.draw3);
    // With nothing found there is no result to look into, so the case ends here.
    if (c.step == 0) {
        EXPECT_FALSE(found);
        EXPECT_FALSE(ctrl_->CheckHaveNextMove());
        return;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(found->step, c.step);
    EXPECT_EQ(found->target ? found->target->anchorIndex() : -1, c.target);
    // "H9" splits into the suit letter H and the rank 9; taking the whole rest of the text also
    // allows a two-digit rank such as "S10".
    const std::string first = c.firstCard;
    if (first.empty()) EXPECT_TRUE(found->shineStock);
    else EXPECT_EQ(found->cards.front(), Card(first[0], std::stoi(first.substr(1))));
    EXPECT_TRUE(ctrl_->CheckHaveNextMove());
}

// The expected step tells which kind of move wins, so a change in the order of the search shows up
// here. In the first case H9 goes onto C10 and uncovers S2, giving step 1 and target 8, the second
// column. In the foundation case H6 comes back onto C7 at index 7, after which S5 could go onto H6
// and free D10. In the recycle case the stock is empty, so the target is the stock itself at 6 and
// no card is named. The lambda makes the case name part of the test name.
INSTANTIATE_TEST_SUITE_P(
    Tables, MoveSearch,
    ::testing::Values(
        SearchCase{"RunUncoversHiddenCard",
                   false,
                   {{PileIndex::Anchor(0), "-S2 +H9"}, {PileIndex::Anchor(1), "+C10"}},
                   1,
                   8,
                   "H9"},
        SearchCase{
            "AceToFoundation", false, {{PileIndex::Anchor(0), "+S1"}, {PileIndex::Anchor(1), "-D2 +C9"}}, 3, 0, "S1"},
        SearchCase{"WasteTopToColumn", false, {{PileIndex::draw, "+D5"}, {PileIndex::Anchor(1), "+S6"}}, 4, 8, "D5"},
        SearchCase{"Draw3RecycleShinesOnEmptyStock",
                   true,
                   {{PileIndex::draw, "+S5 +S6 +H1 +C9 +C8 +C7 +D9"}, {PileIndex::Anchor(1), "-D2 +C4"}},
                   5,
                   6,
                   ""},
        SearchCase{"BuriedStockCardDraw1",
                   false,
                   {{PileIndex::deck, "-D9 -S1 -H4"}, {PileIndex::Anchor(1), "-D2 +C4"}},
                   6,
                   5,
                   "S1"},
        SearchCase{"FoundationCardBackToFreeARun",
                   false,
                   {{PileIndex::Site(0), "+H1 +H2 +H3 +H4 +H5 +H6"},
                    {PileIndex::Anchor(0), "-S10 +C7"},
                    {PileIndex::Anchor(1), "-D10 +S5"}},
                   7,
                   7,
                   "H6"},
        SearchCase{
            "DeadTable", false, {{PileIndex::Anchor(0), "-S2 +H9"}, {PileIndex::Anchor(1), "-D2 +C9"}}, 0, -1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// H9 has no black ten to go to, so the two stock cards alone must keep the deal from counting as
// dead.
TEST_F(ControlTable, StockCardsKeepADealAlive) {
    Put(PileIndex::Anchor(0), "-S2 +H9");
    Put(PileIndex::deck, "-D12 -D13");
    Layout();
    EXPECT_TRUE(ctrl_->CheckHaveNextMove());
}

TEST_F(ControlTable, PlayerHintPointsAtTheSearchedMoveAndRefundsARepeat) {
    Put(PileIndex::Anchor(0), "-S2 +H9");
    Put(PileIndex::Anchor(1), "+C10");
    Layout();
    auto& gm = GameManager::Instance();
    // With infinite props the count could not show a refund.
    gm.SetInfiniteProps(false);
    const int props = gm.GetHintPropNum();
    // Counting starts here, before the first hint, so the total below covers both hints.
    const int buyProp = Broadcasts(Assets::Scripts::Utilities::Event::GameEvent::UpdatePropUI);
    ctrl_->ShowHint();
    EXPECT_EQ(ctrl_->hintFrom, Card('H', 9));
    EXPECT_EQ(ctrl_->hintTo, Card('C', 10));
    EXPECT_TRUE(ctrl_->uiHint->gameObject()->activeSelf());
    EXPECT_EQ(gm.GetHintPropNum(), props);
    // Clears the hint on screen but not the memory of it: the next search finds H9 to C10 again
    // and is recognised as a repeat.
    ctrl_->ResetHintCards();
    ctrl_->ShowHint();  // the same hint again gives its prop back
    EXPECT_EQ(gm.GetHintPropNum(), props + 1);
    EXPECT_EQ(Count(buyProp), 1);
}

TEST_F(ControlTable, AutomaticHintOnlyInTheFirstDealWhileIdleMessageAlwaysComes) {
    Put(PileIndex::Anchor(0), "-S2 +H9");
    Put(PileIndex::Anchor(1), "+C10");
    Layout();
    UIManager::Instance().onlyGameUI = true;
    const int idle = Broadcasts(Assets::Scripts::Utilities::Event::GameEvent::LongTimeNoOperateInGame);
    for (int completed : {0, 1}) {
        ClientManager::Instance().mGameEventData.completeDeals = completed;
        // Takes away the frame left by the previous round, otherwise the check after 2.5 seconds
        // would see the old one.
        ctrl_->ResetHintCards();
        ctrl_->longTimeNoOperateFlag = false;  // what a press on a card does
        ctrl_->RestartHintTimer();
        Play(2.5);
        EXPECT_FALSE(ctrl_->uiHint->gameObject()->activeSelf()) << completed;
        Play(3);
        // The idle limit lies between 2.5 and 5.5 seconds. Past it the frame appears with zero
        // completed deals and stays away with one.
        EXPECT_EQ(ctrl_->uiHint->gameObject()->activeSelf(), completed == 0) << completed;
        if (completed == 0) {
            const auto at = ctrl_->uiHint->transform()->position();
            EXPECT_EQ(at, Card('H', 9)->GetPosition());
        }
        // The count runs on through both rounds: 1 after the first, 2 after the second.
        EXPECT_EQ(Count(idle), completed + 1);  // once per idle spell
        Play(6);
        EXPECT_EQ(Count(idle), completed + 1);
    }
    // Another panel over the game keeps the player "busy": no idle time accumulates.
    UIManager::Instance().onlyGameUI = false;
    ctrl_->longTimeNoOperateFlag = false;
    ctrl_->RestartHintTimer();
    Play(8);
    EXPECT_EQ(Count(idle), 2);
}

TEST_F(ControlTable, DeadTableAfterALandingIsRescuedByTheWand) {
    Put(PileIndex::Anchor(0), "-S2 +H9");
    Put(PileIndex::Anchor(1), "-D2 +C9");
    Put(PileIndex::Anchor(2), "+S10");
    Layout();
    ASSERT_EQ(GameManager::Instance().GameData().deadTimes, 0);
    Pile(PileIndex::Anchor(0))->OnTapCard(Card('H', 9));  // H9 onto S10 turns S2: nothing is left after it
    Settle();
    EXPECT_EQ(GameManager::Instance().GameData().deadTimes, 1);
    // The four empty foundations come first, then the seven columns, divided by "|". A card is
    // suit, mark and rank, with suits 0 to 3 for S, H, C, D; "-" is face up and "_" face down. So
    // "3_2,2-9" is a hidden D2 under C9.
    EXPECT_EQ(ctrl_->GetGameLayoutData(), " , , , |0-2|3_2,2-9|0-10,1-9| | | | ");

    // D2 is the last face-down card on this table.
    EXPECT_EQ(ctrl_->GetMagicCard(), Card('D', 2));
    ctrl_->ShowMagicWandEffect();
    Play(2.5);
    Settle();
    EXPECT_EQ(Pile(PileIndex::draw)->GetTopCard(), Card('D', 2));
    EXPECT_TRUE(Card('D', 2)->flip);
    // Undo puts the card back face down where it was.
    ctrl_->UndoMove();
    Settle();
    // The count must be right before cardStack[0] is read. Index 0 is the bottom, so D2 has to
    // return beneath C9, not on top of it.
    ASSERT_EQ(Pile(PileIndex::Anchor(1))->Count(), 2);
    EXPECT_EQ(Pile(PileIndex::Anchor(1))->cardStack[0], Card('D', 2));
    EXPECT_FALSE(Card('D', 2)->flip);
}

// Every card but the four kings and the queen of diamonds is on the foundations.
void NearlyDone(CardTable& t, const std::function<void(int, const std::string&)>& put) {
    std::string s, h, c, d;
    // Diamonds stop at the jack because D12 is still in the stock. That makes 47 cards here, and
    // the five below complete the 52.
    for (int r = 1; r <= 12; ++r) {
        s += " +S" + std::to_string(r);
        h += " +H" + std::to_string(r);
        c += " +C" + std::to_string(r);
        if (r <= 11) d += " +D" + std::to_string(r);
    }
    put(0, s);
    put(1, h);
    put(2, c);
    put(3, d);
    // D12 is face down, but in the stock; only hidden cards in the columns stand in the way of
    // auto-complete. D13 has to wait until D12 is home.
    put(6, "-D12");
    put(7, "+C13 +S13");
    put(8, "+D13");
    put(5, "+H13");
    (void)t;
}

TEST_F(ControlTable, NoHiddenTableCardFinishesItselfWithTheSettingOn) {
    NearlyDone(*this, [this](int p, const std::string& text) { Put(p, text); });
    Layout();
    ClientManager::Instance().mSettingData.autoFollow = 1;
    EXPECT_TRUE(ctrl_->CheckGamePoint());
    EXPECT_TRUE(ctrl_->autoPlaying);
    Play(2);
    EXPECT_TRUE(ctrl_->isWin);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Pile(i)->GetTopCard()->rank, 13);
    // Not a designed deal: the win is booked at once, without its numbers.
    EXPECT_EQ(TotalStats::Instance().GetDraw1Stats().gameWon, 1);
}

TEST_F(ControlTable, WithTheSettingOffThePromptWaitsForConfirmation) {
    NearlyDone(*this, [this](int p, const std::string& text) { Put(p, text); });
    Layout();
    EXPECT_TRUE(ctrl_->CheckGamePoint());
    ASSERT_TRUE(ctrl_->uiAutoComplete->IsShow());
    // The same two seconds finish the table when the setting is on, so 12 cards on the first
    // foundation show that nothing has moved.
    Play(2);
    EXPECT_FALSE(ctrl_->isWin);
    EXPECT_EQ(Pile(PileIndex::Site(0))->Count(), 12);
    ctrl_->uiAutoComplete->Confirm();
    Play(2);
    EXPECT_TRUE(ctrl_->isWin);
}

}  // namespace
}  // namespace controltest
