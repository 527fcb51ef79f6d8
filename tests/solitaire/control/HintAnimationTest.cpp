// A player's hint flies copies of the cards from the cards to where they would go,
// the frame along with them, rests there half a second and then clears itself; an
// automatic hint only frames the cards. During the prop guide the frame and the
// cards are lifted above the guide's mask until the player taps a card.
#include "ControlFixture.h"
#include "data/CommonEvent.h"
#include "data/GameEvent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/GameController.h"
#include "solitaire/cards/CardStyleInGame.h"
#include "framework/ui/UIBase.h"
#include "services/TAEvent.h"
#include "tests/support/AnalyticsRecorder.h"
#include "solitaire/moves/HintMoveCtrl.h"

namespace controltest {
namespace {

// Lays a table where H9 can go onto C10 and follows, step by step, what a hint shows on it. A test
// starts the hint by a direct call or through the idle timer, then reads the frame in uiHint, the
// copies in hintCards and the phase in hintCtrl. Time passes only through Frames and Play, so a
// check belongs to its place in the sequence: pause, flight, rest, clearing. The last test needs
// no hint and uses the same table to check card backs and styles.
class HintAnimation : public ControlTable {
protected:
    // The base SetUp has to run first, because Put and Layout work on the table it prepares.
    // Moving H9 off its column would turn S2 over, so the search has a useful move to show.
    void SetUp() override {
        ControlTable::SetUp();
        Put(PileIndex::Anchor(0), "-S2 +H9");
        Put(PileIndex::Anchor(1), "+C10");
        Layout();
    }
    bool FrameShown() const { return ctrl_->uiHint->gameObject()->activeSelf(); }
};

TEST_F(HintAnimation, CopiesFlyToTheTargetAndClearAfterResting) {
    const engine::Vector3 from = Card('H', 9)->GetPosition();
    // The argument is the number of arriving cards; the first position returned is where H9 would
    // land on top of C10.
    const engine::Vector3 to = Pile(PileIndex::Anchor(1))->GetEmptyPosition(1).front();
    ctrl_->ShowHint();
    ASSERT_EQ(ctrl_->hintCards.size(), 1u);
    CardBase* copy = ctrl_->hintCards.front();
    EXPECT_NE(copy, Card('H', 9));
    EXPECT_EQ(copy->GetPosition(), from);
    EXPECT_TRUE(FrameShown());
    EXPECT_EQ(ctrl_->hintCtrl.GetState(), HintMoveCtrl::State::show_frame);
    Frames(1);
    EXPECT_TRUE(ctrl_->hintCtrl.IsProtect()) << "the short pause before the copies move";
    ctrl_->ResetHintCards();  // what a repeat asking to clear does: the pause keeps the hint
    EXPECT_EQ(ctrl_->hintCards.size(), 1u);
    Frames(2);
    EXPECT_FALSE(ctrl_->hintCtrl.IsProtect());
    EXPECT_EQ(ctrl_->hintCtrl.GetState(), HintMoveCtrl::State::hint_move);
    Frames(1);
    const float distance = engine::Vector3::Distance(from, to);
    EXPECT_FLOAT_EQ(ctrl_->hintCtrl.Speed(), distance * 3) << "a third of a second for any distance";
    EXPECT_NE(copy->GetPosition(), from);
    EXPECT_EQ(Card('H', 9)->GetPosition(), from) << "the real card stays put";
    // The flight takes 20 frames at 60 a second, so with the frame already run above the copy has
    // landed and the rest has begun.
    Frames(20);  // 1/3 s: arrived, resting
    EXPECT_EQ(copy->GetPosition(), to);
    EXPECT_LT(engine::Vector3::Distance(ctrl_->uiHint->transform()->position(), to), 1.0f) << "the frame came along";
    EXPECT_TRUE(FrameShown());
    // Half a second of rest is 30 frames: after 25 the frame must still be there, after 35 it must
    // be gone.
    Frames(25);
    EXPECT_TRUE(FrameShown()) << "still resting";
    Frames(10);
    EXPECT_FALSE(FrameShown());
    EXPECT_TRUE(ctrl_->hintCards.empty());
    // hintCards is already empty here, but the copy itself still exists while it fades. The weak
    // reference has to be taken now, before the removal, to see the object go.
    engine::WeakRef<CardBase> gone(copy);
    Frames(20);  // the copy fades and is removed
    EXPECT_FALSE(gone);
    // A hint is display only: H9 keeps its column and nothing is added that undo could take back.
    EXPECT_EQ(Card('H', 9)->slot, Pile(PileIndex::Anchor(0)));
    EXPECT_EQ(MoveHistory::Instance().Count(), 0);
}

TEST_F(HintAnimation, AnAutomaticHintOnlyFramesTheCards) {
    ctrl_->DoShowHint(true);
    // In a first deal the automatic frame comes a moment late.
    EXPECT_TRUE(FrameShown() || ctrl_->uiHint->IsPending());
    EXPECT_TRUE(ctrl_->hintCards.empty());
    EXPECT_EQ(ctrl_->hintCtrl.GetState(), HintMoveCtrl::State::none);
}

TEST_F(HintAnimation, AStockCardHintedToTheWasteFliesFaceUp) {
    Pile(PileIndex::Anchor(0))->Clear();
    Pile(PileIndex::Anchor(1))->Clear();
    Card('S', 2)->SetSlot(nullptr);
    // S1 lies in the middle of the stock, neither its first nor its last card, so the hint has to
    // pick it out from between D9 and H4.
    Put(PileIndex::deck, "-D9 -S1 -H4");
    Put(PileIndex::Anchor(1), "-D2 +C4");
    Layout();
    ctrl_->ShowHint();
    ASSERT_EQ(ctrl_->hintCards.size(), 1u);
    // The copy is turned face up for the flight while the real ace stays face down in the stock.
    EXPECT_TRUE(ctrl_->hintCards.front()->flip);
    EXPECT_EQ(ctrl_->hintCards.front()->rank, 1);
    EXPECT_FALSE(Card('S', 1)->flip);
}

TEST_F(HintAnimation, ThePropGuideLiftsTheHintUntilACardIsTapped) {
    auto* guide = engine::GameObject::Create("PropGuide");
    // An entry in UIDictionary is what makes the guide count as open, so it must be there before
    // ShowHint.
    UIManager::Instance().UIDictionary[UIPanelType::PropGuide] = engine::WeakRef<UIBase>(guide->AddComponent<UIBase>());
    ctrl_->ShowHint();
    // Returns null for an object without its own canvas, which is how the end of the test tells
    // that the lift was undone.
    auto canvasOf = [](engine::GameObject* go) { return go->GetComponent<engine::Canvas>(); };
    ASSERT_NE(canvasOf(ctrl_->uiHint->gameObject()), nullptr);
    EXPECT_EQ(canvasOf(ctrl_->uiHint->gameObject())->sortingLayerName, "UI2");
    // The orders stack the target lowest at 1, the hinted card at 2 and its flying copy on top at
    // 3.
    EXPECT_EQ(canvasOf(Card('H', 9)->gameObject())->sortingOrder, 2);
    EXPECT_NE(Card('H', 9)->gameObject()->GetComponent<engine::GraphicRaycaster>(), nullptr);
    EXPECT_EQ(canvasOf(Card('C', 10)->gameObject())->sortingOrder, 1);
    EXPECT_EQ(canvasOf(ctrl_->hintCards.front()->gameObject())->sortingOrder, 3);
    EXPECT_EQ(ctrl_->maxHintAnimationLoopTimes, -1);
    Play(6);
    EXPECT_TRUE(ctrl_->hintAnimLoop) << "the guide's hint repeats without end";

    engine::Messenger::Broadcast(Assets::Scripts::Utilities::Event::GameEvent::TapCard);
    EXPECT_EQ(ctrl_->maxHintAnimationLoopTimes, 3);
    // The canvases are not expected to be gone at once after the tap, so half a second passes
    // first.
    Play(0.5);
    EXPECT_EQ(canvasOf(ctrl_->uiHint->gameObject()), nullptr);
    EXPECT_EQ(canvasOf(Card('H', 9)->gameObject()), nullptr);
    EXPECT_EQ(canvasOf(Card('C', 10)->gameObject()), nullptr);
    engine::Messenger::Broadcast(Assets::Scripts::Utilities::Event::GameEvent::TapCard);  // heard once only
    EXPECT_EQ(ctrl_->maxHintAnimationLoopTimes, 3);
}

TEST_F(HintAnimation, TheSettingsSwitchStartsOrStopsTheIdleHintAndIsReported) {
    testsupport::AnalyticsRecorder analytics;
    // Idle time counts only while no other panel is open, and the automatic hint belongs to the
    // first deal, hence zero completed deals.
    UIManager::Instance().onlyGameUI = true;
    ClientManager::Instance().mGameEventData.completeDeals = 0;
    ctrl_->SettingAutoHintSwitch(false);
    Play(5);
    EXPECT_FALSE(FrameShown());
    ctrl_->SettingAutoHintSwitch(true);
    Play(5);
    EXPECT_TRUE(FrameShown());
    const auto sets = analytics.Of(AnalyticsChannel::Main, "user");
    ASSERT_EQ(sets.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(sets[i].name, "auto_hint");
        EXPECT_EQ(sets[i].op, "SET");
        // The first record carries false and the second true, in the order of the two switches.
        EXPECT_EQ(sets[i].properties["auto_hint"], i == 1);
    }
}

TEST_F(HintAnimation, CardLookMessagesReachEveryCard) {
    auto backOf = [](CardBase* c) { return c->styleGo->uiCardBack->GetComponent<engine::Image>()->sprite.name; };
    // backOf goes through styleGo, so a card without one must end the test here.
    ASSERT_NE(Card('S', 2)->styleGo, nullptr);
    EXPECT_EQ(backOf(Card('S', 2)), "card1_bg");
    // A hard deal has its own back; the game screen tells the cards with "CardTypeChange".
    GameController::Instance().difficulty = GameDifficulty::HARD;
    engine::Messenger::Broadcast(Assets::Scripts::Utilities::Event::CommonEvent::CardTypeChange);
    for (CardBase* c : ctrl_->deck) EXPECT_EQ(backOf(c), "card1_bg_hard") << c->ToString();
    engine::Messenger::Broadcast<int>(Assets::Scripts::Utilities::Event::CommonEvent::CardStyleChange, 2);
    for (CardBase* c : ctrl_->deck) EXPECT_EQ(c->style, 2);
}

}  // namespace
}  // namespace controltest
