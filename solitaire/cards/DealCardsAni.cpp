/*
 * Deals a deck onto the columns and the stock as a coroutine spread over many frames. StartDeal
 * stores the cards, piles and round, then starts DoDeal, which either runs the animated CardDeal
 * (type 0) or deals column by column from the stock's position. Both take cards out of the shared
 * deck list through TakeCard, and FillStock gives the stock its cards afterwards. At the end the
 * menu returns, the columns' top cards turn up, and finish_ is set.
 */
#include "solitaire/cards/DealCardsAni.h"

#include <algorithm>

#include "data/codec/EnumNames.h"
#include "engine/audio/AudioManager.h"
#include "engine/platform/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "solitaire/cards/CardAnchor.h"
#include "solitaire/cards/CardDeck.h"
#include "solitaire/control/GamePlayControl.h"
#include "solitaire/control/GameScreenParts.h"

namespace SolitaireMarlune {

void DealCardsAni::Start() {
    // A deal point that is already set is kept. Otherwise the nearest ancestor that has the path
    // wins, and if none has it, CardDeal starts from the stock's position.
    if (dealTrans) return;
    // The game screen's deal point, when the card table sits on the game panel.
    for (engine::Transform* t = transform(); t; t = t->parent()) {
        if (auto* p = t->Find("Content/BottomPart/CardDeal")) {
            dealTrans = p;
            break;
        }
    }
}

void DealCardsAni::StartDeal(std::vector<CardBase*> cards, CardDeck* stock, std::vector<CardAnchor*> columns,
                             std::optional<CardSolvableRound> dealRound, int type) {
    finish_ = false;
    deck = std::move(cards);
    cardDeck = stock;
    cardAnchorList = std::move(columns);
    round = std::move(dealRound);
    startType = type;
    // An earlier deal is stopped before the new one starts, because both would draw from the same
    // deck and round members.
    engine::Routines::Stop(dealRoutine_);
    dealRoutine_ = engine::Routines::Start(this, DoDeal());
}

// Removes the card it finds, so the same object cannot be dealt twice and deck holds just what is
// still undealt. Null means the card was not there or has already been taken.
CardBase* DealCardsAni::TakeCard(const CardSolvableItem& item) {
    auto it = std::find_if(deck.begin(), deck.end(),
                           [&](const CardBase* c) { return c->suit == item.suit && c->rank == item.rank; });
    if (it == deck.end()) return nullptr;
    CardBase* card = *it;
    deck.erase(it);
    return card;
}

void DealCardsAni::MoveCard(CardAnchor* sourceSlot, CardBase* card, float speed, engine::Ease ease) {
    // The target position is asked for before the card is added, while the column still holds only
    // the cards dealt earlier.
    card->MoveTo(sourceSlot->GetDealPosition(), speed, ease, false, false);
    sourceSlot->AddCards({card}, -1);
}

// Without a round, or with an empty deckList, the stock gets everything left in deck. Otherwise it
// gets the listed cards in list order; listed cards that are not found are skipped, and unlisted
// ones stay in deck.
void DealCardsAni::FillStock() {
    if (!cardDeck) return;
    CardList cards;
    if (!round || round->deckList.empty()) {
        cards = deck;
        deck.clear();
    } else {
        for (const CardSolvableItem& item : round->deckList)
            if (CardBase* c = TakeCard(item)) cards.push_back(c);
    }
    cardDeck->AddCards(cards, -1);
}

namespace {
// A dealt card appears as it leaves the deal point: from transparent to opaque.
void FadeIn(CardBase* card, float seconds) {
    engine::CanvasGroup* group = card->canvasGroup();
    if (!group) return;
    // An older fade on this group is killed first, so two tweens do not write the same alpha.
    engine::Tween::Kill(group);
    engine::WeakRef<CardBase> self(card);
    engine::Tween::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1.0f, seconds)
        .SetEase(engine::Ease::Linear)
        .SetTarget(group)
        .SetLink([self] { return self.Get() != nullptr; });
}
}  // namespace

engine::Routine DealCardsAni::CardDeal() {
    const engine::Vector3 from = dealTrans ? dealTrans->position() : cardDeck->GetPosition();
    // The cards wait at the deal point face down, shrunk to 0.7 and transparent where they have a
    // canvas group; each one fades in and grows as it is dealt.
    for (CardBase* c : deck) {
        c->Show(true);
        c->transform()->SetPosition(from);
        c->transform()->SetLocalScale({0.7f, 0.7f, 0.7f});
        if (engine::CanvasGroup* group = c->canvasGroup()) {
            engine::Tween::Kill(group);
            group->alpha = 0;
        }
        c->Flip(false, 0);
        c->HideShadows();
    }
    if (!round) {
        engine::Log::Info("round is null");
        co_return;
    }
    const int n = static_cast<int>(cardAnchorList.size());
    // Deals one card per column in each pass and changes direction between passes. With three
    // columns of 1, 2 and 3 cards, the order is columns 0, 1, 2, then 2, 1, then 2; the next pass
    // deals nothing and ends the loop. The cards dealt are erased from the round's lists.
    for (bool leftToRight = true;; leftToRight = !leftToRight) {
        bool dealt = false;
        for (int k = 0; k < n; ++k) {
            const int i = leftToRight ? k : n - 1 - k;
            if (i >= static_cast<int>(round->cardList.size())) continue;
            auto& items = round->cardList[static_cast<std::size_t>(i)];
            if (items.empty()) continue;
            const CardSolvableItem item = items.front();
            items.erase(items.begin());
            // Set before the lookup, so a pass whose cards are all missing from the deck still
            // counts and the deal goes on.
            dealt = true;
            CardBase* card = TakeCard(item);
            if (!card) {
                engine::Log::Error("ErrorCard!!!!!!!! suit:", EnumName(item.suit), "rank:", item.rank);
                continue;
            }
            card->SetHighestDepth();
            MoveCard(cardAnchorList[static_cast<std::size_t>(i)], card, 0.9615f, engine::Ease::OutQuad);
            FadeIn(card, 0.05f);
            engine::DOScale(card->transform(), 1.0f, 0.08f);
            co_await engine::Wait::Seconds(0.02);
        }
        co_await engine::Wait::NextFrame();
        if (!dealt) break;
    }
}

engine::Routine DealCardsAni::DoDeal() {
    co_await engine::Wait::NextFrame();
    // The bottom menu stays away while the cards are dealt.
    GameScreenHooks::Get().showMenuPart(false, false);
    if (startType == 0) {
        engine::AudioManager::Get().PlaySound("NewPuzzle");
        const engine::RoutineId id = engine::Routines::Start(this, CardDeal());
        // Waits for the whole column deal, because the stock takes what is left in deck
        // afterwards.
        co_await engine::Routines::Join(id);
        co_await engine::Wait::Seconds(0.075);
        if (round) {
            // What is left goes to the stock; the cards fly there one after another.
            CardList flying = round->deckList.empty() ? deck : CardList{};
            if (!round->deckList.empty())
                for (const CardSolvableItem& item : round->deckList)
                    for (CardBase* c : deck)
                        if (c->suit == item.suit && c->rank == item.rank) flying.push_back(c);
            FillStock();
            const engine::Vector3 at = cardDeck->GetPosition();
            for (std::size_t i = 0; i < flying.size(); ++i) {
                CardBase* c = flying[i];
                c->SetHighestDepth();
                c->MoveTo(at, 0.7f, engine::Ease::OutCubic, i + 1 == flying.size(), false);
                FadeIn(c, 0.05f);
                engine::DOScale(c->transform(), 1.0f, 0.08f);
                // Cards leave in groups of three: 24 cards make eight pauses of 0.025 seconds,
                // about 0.2 seconds in all.
                if ((i + 1) % 3 == 0) co_await engine::Wait::Seconds(0.025);
            }
            co_await engine::Wait::NextFrame();
        }
    } else if (!round) {
        engine::Log::Info("round is null");
    } else {
        const engine::Vector3 at = cardDeck->GetPosition();
        for (CardBase* c : deck) {
            c->Show(true);
            c->transform()->SetPosition(at);
            c->Flip(false, 0);
            c->HideShadows();
        }
        engine::AudioManager::Get().PlaySound("NewDeal");
        // Depth rises across all columns, so a card dealt later is drawn above the earlier ones
        // while it flies.
        int depth = 0;
        for (std::size_t i = 0; i < cardAnchorList.size() && i < round->cardList.size(); ++i) {
            for (const CardSolvableItem& item : round->cardList[i]) {
                CardBase* card = TakeCard(item);
                if (!card) {
                    engine::Log::Error("ErrorCard!!!!!!!! suit:", EnumName(item.suit), "rank:", item.rank);
                    engine::Log::Error("ErrorCard!!!!!!!!deckCount:", deck.size());
                    engine::Log::Error("ErrorCard!!!!!!!!round.cardListCount:", round->cardList.size());
                } else {
                    card->SetDepth(depth++);
                    MoveCard(cardAnchorList[i], card, 1.2f, engine::Ease::Linear);
                }
                co_await engine::Wait::Seconds(0.033);
            }
            co_await engine::Wait::Seconds(0.0166);
        }
        co_await engine::Wait::NextFrame();
        // The stock is filled only after the columns have taken their cards; with an empty
        // deckList it would otherwise receive the whole deck.
        FillStock();
        cardDeck->SetRefresh();
    }
    // Reached with or without a round, so the menu hidden at the start comes back in both cases.
    GameScreenHooks::Get().showMenuPart(true, true);
    for (CardAnchor* column : cardAnchorList) {
        // Cards were dealt face down, so each column's top card is turned here, with one frame
        // between columns.
        column->FlipTopCard(true);
        for (CardBase* c : column->cardStack) c->ShowShadows();
        co_await engine::Wait::NextFrame();
    }
    // Set last, once the columns have been turned and shaded; StartDeal resets it for the next
    // deal.
    finish_ = true;
}

}  // namespace SolitaireMarlune
