/*
 * Handles a foundation pile: CanDropCard decides what fits, and cards arrive either by flight
 * through SmartMove or at once through DropCard. Both add the cards to the pile right away,
 * broadcast CARD_MOVE_TO_SITE and play the arrival effect, but SmartMove leaves the last two until
 * landing and also asks the controller for follow-up moves.
 */
#include "solitaire/cards/CardSite.h"

#include "data/EventDefine.h"
#include "effects/EffectPool.h"
#include "effects/UICardSiteEffect.h"
#include "engine/events/Messenger.h"
#include "solitaire/control/GamePlayControl.h"
#include "solitaire/moves/MoveCardCtrl.h"

namespace SolitaireMarlune {

void CardSite::Init(GamePlayControl* ctrl, int index) {
    CardSlot::Init(ctrl, index);
    type_ = "CardSite_" + std::to_string(index);
}

void CardSite::Refresh() {
    const engine::Vector3 p = GetPosition();
    for (std::size_t i = 0; i < cardStack.size(); ++i) {
        CardBase* c = cardStack[i];
        c->SetPosition(p);
        // Ends whatever interaction state the card arrived with; CardBase::Clickable() holds only
        // in ide.
        c->state = CardBase::State::ide;
        c->SetHighlight(false);
        c->SetDepth(static_cast<int>(i) + baseDepth);
        if (i + 1 == cardStack.size()) c->ShowShadows();
        else c->HideShadows();
    }
    if (CardBase* top = GetTopCard()) {
        top->Flip(true, 0);
        top->clickable = true;
    }
}

std::vector<engine::Vector3> CardSite::GetEmptyPosition(int num) {
    return std::vector<engine::Vector3>(static_cast<std::size_t>(std::max(0, num)), GetPosition());
}

void CardSite::SmartMove(const CardList& cards, CardSlot* /*source*/, std::function<void()> onMoveComplete,
                         bool /*big*/, engine::Ease ease, float speed) {
    // An empty list returns without calling onMoveComplete.
    if (cards.empty()) return;
    const CardSuit suit = cards.front()->suit;
    // The callback runs when the flight ends, so it holds the suit by value and the pile weakly.
    // If the pile is gone by then, onMoveComplete and the broadcast still happen and only the
    // effect is dropped.
    engine::WeakRef<CardSite> self(this);
    moveCtrl->SmartMove(
        cards,
        [self, suit, cb = std::move(onMoveComplete)](MoveCardCtrl::State) {
            if (cb) cb();
            engine::Messenger::Broadcast(QuorlyGame::EventDefine::CARD_MOVE_TO_SITE);
            if (CardSite* s = self.Get()) s->PlayOnSiteAnimation(suit);
        },
        -1, speed - mCardMoveAddSpeed, ease, true);
    AddCards(cards, -1);
    // Comes after AddCards, so the follow-up search finds the new top card in the pile even while
    // it is still flying.
    if (!gameCtrl->autoPlaying) gameCtrl->SetCardFollow();
}

void CardSite::DropCard(const CardList& cardList) {
    AddCards(cardList, -1);
    SetRefresh();
    if (!cardList.empty()) PlayOnSiteAnimation(cardList.front()->suit);
    engine::Messenger::Broadcast(QuorlyGame::EventDefine::CARD_MOVE_TO_SITE);
}

// On a 5 of hearts only the 6 of hearts fits.
bool CardSite::CanDropCard(CardBase* card) {
    const CardBase* top = GetTopCard();
    if (!top) return card->rank == 1;
    return card->suit == top->suit && card->rank == top->rank + 1;
}

void CardSite::PlayOnSiteAnimation(CardSuit suit) {
    // During auto-complete the effect plays only when the index is a multiple of three: 0, 3, 6
    // and so on.
    if (gameCtrl->autoPlaying && gameCtrl->autoPlayEffectIndex % 3 != 0) return;
    DoPlayOnSiteAnimation(suit);
}

void CardSite::DoPlayOnSiteAnimation(CardSuit suit) {
    engine::GameObject* go = EffectPool::Instance().PopEffect(EffectPool::CARD_SITE_IN, 1.0f, "eff_prefab");
    if (!go) return;
    go->transform()->SetParent(transform(), false);
    go->transform()->SetPosition(GetPosition());
    if (auto* effect = go->GetComponent<UICardSiteEffect>()) effect->Init(static_cast<int>(suit));
}

}  // namespace SolitaireMarlune
