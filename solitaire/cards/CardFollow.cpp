/*
 * Searches the last cards of the columns and then of the waste for one that can go to a
 * foundation, and plays it by tapping it for the player. CardFollowStack starts a routine that
 * waits, picks a candidate with FindDeckMinCard and SetPrepareList, and hands it to a second
 * routine, CardMove, which checks the situation again a frame later. cardMoveAddSpeeds carries a
 * speed offset per foundation from one move of a chain to the next.
 */
#include "solitaire/cards/CardFollow.h"

#include <algorithm>

#include "data/records/ClientManager.h"
#include "solitaire/cards/CardAnchor.h"
#include "solitaire/cards/CardDraw.h"
#include "solitaire/cards/CardSite.h"
#include "solitaire/control/GamePlayControl.h"
#include "solitaire/moves/MoveRule.h"
#include "solitaire/cards/PileIndex.h"

namespace SolitaireMarlune {

namespace {
// The routines run under the controller so that they stop with the card table.
const void* Owner() { return &GamePlayControl::Instance(); }
}  // namespace

void CardFollow::Init() {
    cardMoveAddSpeeds.fill(-0.3f);
    isAutoFollow = ClientManager::Instance().mSettingData.autoFollow == 1;
}

void CardFollow::CardFollowStack(std::vector<CardSite*> cardSiteList, std::vector<CardAnchor*> cardAnchorList,
                                 CardDraw* cardDraw) {
    engine::Routines::Start(Owner(), DoCardFollowStack(std::move(cardSiteList), std::move(cardAnchorList), cardDraw));
}

// The lists are taken by value and live in the coroutine frame, so they outlast the caller across
// the wait.
engine::Routine CardFollow::DoCardFollowStack(std::vector<CardSite*> sites, std::vector<CardAnchor*> columns,
                                              CardDraw* waste) {
    const GamePlayControl& ctrl = GamePlayControl::Instance();
    if (ClientManager::Instance().mSettingData.autoFollow == 0 || ctrl.autoPlaying || ctrl.gameInit) co_return;
    co_await engine::Wait::Seconds(0.26);
    // Auto-complete may have begun meanwhile: it takes every card itself.
    if (ctrl.autoPlaying || ctrl.isWin) co_return;
    CardBase* minCard = FindDeckMinCard(sites);
    for (CardAnchor* column : columns)
        if (SetPrepareList(column->cardStack, sites, minCard)) co_return;
    if (waste && SetPrepareList(waste->cardStack, sites, minCard)) co_return;
    // The chain is over: the foundations fly at their normal speed again.
    for (CardSite* site : sites) {
        const int i = site->anchorIndex();
        if (PileIndex::IsSite(i)) cardMoveAddSpeeds[static_cast<std::size_t>(i)] = -0.3f;
        site->SetCardMoveAddSpeed(0);
    }
}

// One empty foundation makes the result null, which SetPrepareList counts as rank 0. On equal
// ranks the first card found stays.
CardBase* CardFollow::FindDeckMinCard(const std::vector<CardSite*>& cardSiteList) {
    CardBase* lowest = nullptr;
    for (CardSite* site : cardSiteList) {
        CardBase* top = site->GetTopCard();
        if (!top) return nullptr;
        if (!lowest || top->rank < lowest->rank) lowest = top;
    }
    return lowest;
}

bool CardFollow::SetPrepareList(const std::vector<CardBase*>& cardStack, const std::vector<CardSite*>& cardSiteList,
                                CardBase* minCardBase) {
    if (cardStack.empty()) return false;
    CardBase* candidate = cardStack.back();
    for (CardSite* site : cardSiteList) {
        CardBase* top = site->GetTopCard();
        // An empty foundation counts as rank 0 and skips the suit test, so it accepts just an Ace.
        const int topRank = top ? top->rank : 0;
        if (top && top->suit != candidate->suit) continue;
        if (candidate->rank != topRank + 1) continue;
        // Holds back cards that may still be needed in the columns. If the lowest foundation shows
        // a 4, cards up to 6 may go, since a 5 that could have lain on that 6 fits its own
        // foundation directly. While a foundation is empty, only Aces and Twos go.
        if (candidate->rank - (minCardBase ? minCardBase->rank : 0) < 3) {
            engine::Routines::Start(Owner(), CardMove(candidate->slot, candidate, site));
            return true;
        }
    }
    return false;
}

engine::Routine CardFollow::CardMove(CardSlot* fromCardSlot, CardBase* cardBase, CardSite* cardSite) {
    engine::WeakRef<CardSlot> from(fromCardSlot);
    engine::WeakRef<CardBase> card(cardBase);
    engine::WeakRef<CardSite> site(cardSite);
    co_await engine::Wait::NextFrame();
    // Past this check the raw pointers can be used, because nothing below suspends again.
    if (!from || !card || !site) co_return;
    GamePlayControl& ctrl = GamePlayControl::Instance();
    if (ClientManager::Instance().mGameEventData.completeDeals != 0 || ctrl.autoPlaying) {
        const int i = cardSite->anchorIndex();
        if (PileIndex::IsSite(i)) {
            float& s = cardMoveAddSpeeds[static_cast<std::size_t>(i)];
            // Grows from -0.3 by 0.03 a step and stops at 0.4: the first step gives -0.27 and the
            // 24th reaches the cap. CardSite::SmartMove subtracts the offset from the speed it
            // passes on.
            s = std::min(s + 0.03f, 0.4f);
            cardSite->SetCardMoveAddSpeed(s);
        }
    }
    if (ctrl.autoPlaying || ctrl.isWin) co_return;
    // The card may have left its pile meanwhile (another chain or the player's move).
    if (cardBase->slot != fromCardSlot || fromCardSlot->GetTopCard() != cardBase) co_return;
    // Never take a card from a run the player is holding.
    for (CardBase* c : fromCardSlot->cardStack) {
        if (c->state == CardBase::State::drag) co_return;
    }
    // The tap names no target: cardSite serves just for the speed offset and the existence check.
    fromCardSlot->OnTapCard(cardBase);
}

// slotIndex picks the group and localIndex counts from 0 within it; other groups and indexes out
// of range give null.
CardSlot* CardFollow::GetCardSlot(int slotIndex, int localIndex) {
    if (slotIndex == PileIndex::firstAnchor) {
        auto columns = MoveRule::Instance().GetCardAnchor();
        return localIndex >= 0 && localIndex < static_cast<int>(columns.size())
                   ? columns[static_cast<std::size_t>(localIndex)]
                   : nullptr;
    }
    if (slotIndex == PileIndex::firstSite) {
        auto sites = MoveRule::Instance().GetCardSites();
        return localIndex >= 0 && localIndex < static_cast<int>(sites.size())
                   ? sites[static_cast<std::size_t>(localIndex)]
                   : nullptr;
    }
    return nullptr;
}

}  // namespace SolitaireMarlune
