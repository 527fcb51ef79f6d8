/*
 * Runs the stock as a stack whose front element is the top card, so draws take from the start of
 * cardStack. Tapping the top card sends up to three cards to the waste; pressing the empty stock
 * pulls the waste back through CardDraw::RecycleCards and animates the return. Refresh then
 * restores the layout and makes the front card the one that can be tapped.
 */
#include "solitaire/cards/CardDeck.h"

#include <algorithm>

#include "data/records/ClientManager.h"
#include "engine/audio/AudioManager.h"
#include "solitaire/cards/CardDraw.h"
#include "solitaire/control/GamePlayControl.h"
#include "solitaire/moves/Move.h"
#include "solitaire/moves/MoveCardCtrl.h"
#include "solitaire/moves/MoveRule.h"

namespace SolitaireMarlune {

void CardDeck::Init(GamePlayControl* ctrl, int index) {
    CardSlot::Init(ctrl, index);
    type_ = "CardDeck";
}

// All cards share one spot. Only the last element, the bottom card, keeps its shadow, so the pile
// casts a single one. The front card then gets depth Count(), above the 0 of the rest.
void CardDeck::Refresh() {
    const engine::Vector3 p = GetPosition();
    for (std::size_t i = 0; i < cardStack.size(); ++i) {
        CardBase* c = cardStack[i];
        c->SetPosition(p);
        c->SetDepth(0);
        c->clickable = false;
        if (i + 1 == cardStack.size()) c->ShowShadows();
        else c->HideShadows();
    }
    if (CardBase* top = GetTopCard()) {
        top->SetDepth(Count());
        top->clickable = true;
    }
}

CardBase* CardDeck::GetTopCard() { return cardStack.empty() ? nullptr : cardStack.front(); }

std::vector<engine::Vector3> CardDeck::GetEmptyPosition(int num) {
    return std::vector<engine::Vector3>(static_cast<std::size_t>(std::max(0, num)), GetPosition());
}

void CardDeck::AddCards(const CardList& cards, int index) {
    CardSlot::AddCards(cards, index);
    for (CardBase* c : cards) {
        c->Flip(false, 0);
        c->clickable = false;
    }
}

// With index -1 each card goes in at 0, so the list ends up reversed: A, B, C become C, B, A from
// the top. Count() is read anew for each card, so the upper bound grows with the pile.
void CardDeck::OnReverseMove(const CardList& cards, bool /*flip*/, int index, bool /*cardFlip*/) {
    moveCtrl->SmartMove(cards, nullptr, -1, 0.6f, engine::Ease::OutCirc, false);
    for (CardBase* c : cards) {
        c->SetSlot(this);
        const int at = index == -1 ? 0 : std::clamp(index, 0, Count());
        cardStack.insert(cardStack.begin() + at, c);
        c->Flip(false, 2);
    }
    gameCtrl->CheckGamePoint();
}

bool CardDeck::OnTapCard(CardBase* /*card*/) {
    if (cardStack.empty()) return false;
    const int mode = gameCtrl->DealDraw3() ? 3 : 1;
    const int n = std::min(Count(), mode);
    engine::AudioManager::Get().PlaySound(n == 1 ? "CardDraw1" : "CardDraw3");
    CardList drawn(cardStack.begin(), cardStack.begin() + n);
    for (CardBase* c : drawn) c->SetHighestDepth();
    MoveWay way;
    way.take = MoveWay::Take::stockTop;
    way.big = false;
    way.ease = engine::Ease::OutQuad;
    way.speed = baseSpeed;
    // Has to be worked out before CarryOut takes the cards away. With two cards left in draw-three
    // mode, n is 2 and equals Count(), so the flag is set.
    way.checkDeadOnLanding = n == Count();  // the stock is emptied by this draw
    CarryOut(drawn, MoveRule::Instance().GetCardDraw(), way);
    gameCtrl->CheckGamePoint();
    SetRefresh();
    return false;
}

void CardDeck::OnDragCard(CardBase* /*card*/) {}
void CardDeck::OnDraging(CardBase* /*card*/, engine::Vector2 /*delta*/) {}
bool CardDeck::OnDropCard(CardBase* /*card*/) { return false; }

void CardDeck::InitAnchor(const CardList& cards) {
    cardStack.clear();
    AddCards(cards, -1);
    SetRefresh();
}

void CardDeck::OnPress() {
    if (gameCtrl->autoPlaying || gameCtrl->isWin || !cardStack.empty()) return;
    if (gameCtrl->uiHint) gameCtrl->uiHint->Show(false, true);
    CardDraw* waste = MoveRule::Instance().GetCardDraw();
    if (waste->Count() > 1) engine::AudioManager::Get().PlaySound("Cardheap");
    // RecycleCards appends straight to the stock's cardStack, so the flips and the move below
    // already work on the returned cards.
    waste->RecycleCards();
    for (CardBase* c : cardStack) c->Flip(false, 2);
    engine::WeakRef<CardDeck> self(this);
    moveCtrl->SmartMove(
        cardStack,
        [self](MoveCardCtrl::State) {
            if (CardDeck* d = self.Get()) d->SetRefresh();
        },
        -1, baseSpeed, engine::Ease::InSine, false);
}

}  // namespace SolitaireMarlune
