/*
 * Builds the table's piles and picks the pile or the card for a tap, a drop, auto-complete and
 * lookups. Init has to run first, because each query finds its piles by their position in the one
 * list it fills. Whether a card fits is left to the pile's own CanDropCard; the code here decides
 * which piles are asked, in what order, and which fit wins. The searches only report a target or a
 * card, so the caller has to do the moving.
 */
#include "solitaire/moves/MoveRule.h"

#include <algorithm>

#include "data/EventDefine.h"
#include "engine/core/GameObject.h"
#include "engine/events/Messenger.h"
#include "solitaire/cards/CardAnchor.h"
#include "solitaire/cards/CardDeck.h"
#include "solitaire/cards/CardDraw.h"
#include "solitaire/cards/CardSite.h"
#include "solitaire/control/GamePlayControl.h"

namespace SolitaireMarlune {

using engine::Vector3;

// The order of the make calls is the contract: a pile's place in the list becomes the index Slot
// looks up, so the calls must follow the numbers in PileIndex without a gap.
void MoveRule::Init() {
    allCardSlot.clear();
    GamePlayControl* ctrl = &GamePlayControl::Instance();
    auto make = [&](CardSlot::Type kind, int index) {
        engine::GameObject* go = CardSlot::Create(kind);
        auto* slot = go ? go->GetComponent<CardSlot>() : nullptr;
        if (slot) slot->Init(ctrl, index);
        // A pile that could not be created is still entered, as a null reference, so that the
        // piles after it keep their index.
        allCardSlot.emplace_back(slot);
        return slot;
    };
    for (int i = PileIndex::firstSite; i <= PileIndex::lastSite; ++i) make(CardSlot::Type::site, i);
    make(CardSlot::Type::empty, PileIndex::empty);
    make(CardSlot::Type::draw, PileIndex::draw);
    make(CardSlot::Type::deck, PileIndex::deck);
    for (int i = PileIndex::firstAnchor; i <= PileIndex::lastAnchor; ++i) {
        // Capacity grows by one per column: the first gets 1 and the seventh gets 7.
        if (auto* column = dynamic_cast<CardAnchor*>(make(CardSlot::Type::anchor, i)))
            column->capacity = i - PileIndex::firstAnchor + 1;
    }
    // The registration under this object is dropped before it is made again, so a second Init does
    // not stack a second listener.
    engine::Messenger::RemoveListener(QuorlyGame::EventDefine::CARD_FRONT_CHANGED, this);
    engine::Messenger::AddListener<>(
        QuorlyGame::EventDefine::CARD_FRONT_CHANGED, [] { MoveRule::Instance().SetSlotSize(); }, this);
}

CardSlot* MoveRule::Slot(int index) const {
    if (index < 0 || index >= static_cast<int>(allCardSlot.size())) return nullptr;
    return allCardSlot[index].Get();
}

// Missing piles stay in the result as null, so a position here is still the pile's index.
// GetCardSites and GetCardAnchor leave missing piles out, and there the positions can shift.
std::vector<CardSlot*> MoveRule::AllCardSlot() const {
    std::vector<CardSlot*> out;
    for (auto& s : allCardSlot) out.push_back(s.Get());
    return out;
}

CardDraw* MoveRule::GetCardDraw() const { return dynamic_cast<CardDraw*>(Slot(drawIndex)); }
CardDeck* MoveRule::GetCardDeck() const { return dynamic_cast<CardDeck*>(Slot(deckIndex)); }

std::vector<CardSite*> MoveRule::GetCardSites() const {
    std::vector<CardSite*> out;
    for (int i = PileIndex::firstSite; i <= PileIndex::lastSite; ++i)
        if (auto* s = dynamic_cast<CardSite*>(Slot(i))) out.push_back(s);
    return out;
}

std::vector<CardAnchor*> MoveRule::GetCardAnchor() const {
    std::vector<CardAnchor*> out;
    for (int i = anchorIndex; i <= PileIndex::lastAnchor; ++i)
        if (auto* s = dynamic_cast<CardAnchor*>(Slot(i))) out.push_back(s);
    return out;
}

namespace {

// A pile's bottom card sent to an empty pile of the same kind (a king that already
// lies at the bottom of its column, an ace alone on a foundation) would count a
// move and change nothing a player can see: a tap never takes it there.
bool ChangesNothing(const CardBase* card, const CardSlot* source, const CardSlot* target) {
    // Only a card at the very bottom of its source counts, since then the whole pile would travel.
    // A king with cards beneath it may still go to an empty column, because that uncovers
    // something.
    if (!source || target->Count() != 0 || source->cardStack.empty() || source->cardStack.front() != card) return false;
    auto kind = [](const CardSlot* s) {
        // 0 is a foundation, 1 a column and 2 the piles between them. Kind 2 is excluded below, so
        // a lone waste card can still go to an empty column or foundation.
        return s->anchorIndex() <= PileIndex::lastSite ? 0 : s->anchorIndex() >= PileIndex::firstAnchor ? 1 : 2;
    };
    return kind(source) == kind(target) && kind(source) != 2;
}

}  // namespace

// The first card of the list stands for the whole run, as it is the one that has to fit.
// Foundations come first but take single cards only; then the columns are tried in index order and
// the first fit wins, not the best one. The target is written only on success, so the caller must
// check the result before using it.
bool MoveRule::TestSmartMove(const std::vector<CardBase*>& cardList, CardSlot* sourceSlot,
                             CardSlot*& targetSlot) const {
    if (cardList.empty()) return false;
    CardBase* card = cardList.front();
    if (cardList.size() == 1 && TestSmartMoveSite(card, sourceSlot, targetSlot)) return true;
    for (int i = anchorIndex; i <= PileIndex::lastAnchor; ++i) {
        CardSlot* s = Slot(i);
        if (s && s != sourceSlot && s->CanDropCard(card) && !ChangesNothing(card, sourceSlot, s)) {
            targetSlot = s;
            return true;
        }
    }
    return false;
}

bool MoveRule::TestSmartMoveSite(CardBase* card, CardSlot* sourceSlot, CardSlot*& targetSlot) const {
    for (int i = siteIndex; i <= PileIndex::lastSite; ++i) {
        CardSlot* s = Slot(i);
        if (s && s != sourceSlot && s->CanDropCard(card) && !ChangesNothing(card, sourceSlot, s)) {
            targetSlot = s;
            return true;
        }
    }
    return false;
}

// Unlike a tap, a drop considers only piles the card overlaps, and it does not apply
// ChangesNothing: a player may drag a king from one empty column's bottom to another. The source
// is read from the card itself.
bool MoveRule::Release(const std::vector<CardBase*>& cardList, CardSlot*& targetSlot) const {
    if (cardList.empty()) return false;
    CardBase* card = cardList.front();
    CardSlot* source = card->slot;
    std::vector<CardSlot*> candidates;
    auto consider = [&](int i) {
        CardSlot* s = Slot(i);
        if (s && s != source && s->IsOverlap(card) && s->CanDropCard(card)) candidates.push_back(s);
    };
    if (cardList.size() == 1)
        for (int i = siteIndex; i <= PileIndex::lastSite; ++i) consider(i);
    for (int i = anchorIndex; i <= PileIndex::lastAnchor; ++i) consider(i);
    if (candidates.empty()) return false;
    const Vector3 p = card->GetPosition();
    CardSlot* best = candidates.front();
    float bestDistance = Vector3::Distance(best->GetPosition(), p);
    // The nearest pile wins. The comparison is strict, so at equal distance the earlier candidate
    // stays, which puts foundations before columns and lower indexes before higher ones.
    for (CardSlot* s : candidates) {
        const float d = Vector3::Distance(s->GetPosition(), p);
        if (d < bestDistance) {
            best = s;
            bestDistance = d;
        }
    }
    targetSlot = best;
    return true;
}

// The delta is in the parent's local space, so it is added before the conversion to world space
// and scales with the parent. Without a parent the local position already is the world position.
Vector3 MoveRule::OffsetPosition(const engine::Transform* t, Vector3 delta) {
    const Vector3 local = t->localPosition() + delta;
    return t->parent() ? t->parent()->TransformPoint(local) : local;
}

CardBase* MoveRule::FindCard(int rank, CardSuit suit) const {
    for (const auto& ref : allCardSlot) {
        CardSlot* s = ref.Get();
        if (!s) continue;
        for (CardBase* c : s->cardStack)
            if (c->rank == rank && c->suit == suit) return c;
    }
    return nullptr;
}

// Ranks form the outer loop, so the lowest card still off the foundations comes first, whatever
// its suit. With one suit built to five and the others to three, the answer is a four. The card
// may be covered or face down; nothing here checks that it can be played.
CardBase* MoveRule::FindNextFinishCard() const {
    for (int rank = 1; rank <= 13; ++rank) {
        for (int s = 0; s < 4; ++s) {
            CardBase* c = FindCard(rank, static_cast<CardSuit>(s));
            if (c && c->slot && c->slot->anchorIndex() > PileIndex::lastSite) return c;
        }
    }
    return nullptr;
}

// Looks at the first foundation whose top is below a king and goes no further. Empty foundations
// are skipped, so an ace is never returned. The foundation is written before the lookup, so it can
// be set even when the result is null.
CardBase* MoveRule::FindNextCollectCard(CardSlot*& siteSlot) const {
    for (int i = PileIndex::firstSite; i <= PileIndex::lastSite; ++i) {
        CardSlot* s = Slot(i);
        CardBase* top = s ? s->GetTopCard() : nullptr;
        if (top && top->rank < 13) {
            siteSlot = s;
            return FindCard(top->rank + 1, top->suit);
        }
    }
    return nullptr;
}

// Gathers the next card each suit needs: the aces not yet on a foundation, and the successor of
// each foundation's top card.
CardBase* MoveRule::FindMagicCard(CardSlot*& siteSlot) const {
    std::vector<CardBase*> collected;
    for (int s = 0; s < 4; ++s) {
        CardBase* ace = FindCard(1, static_cast<CardSuit>(s));
        if (ace && ace->slot && ace->slot->anchorIndex() > PileIndex::lastSite) collected.push_back(ace);
    }
    for (int i = PileIndex::firstSite; i <= PileIndex::lastSite; ++i) {
        CardSlot* s = Slot(i);
        CardBase* top = s ? s->GetTopCard() : nullptr;
        if (top && top->rank <= 12)
            if (CardBase* next = FindCard(top->rank + 1, top->suit)) collected.push_back(next);
    }
    std::stable_sort(collected.begin(), collected.end(), [](auto* a, auto* b) { return a->rank < b->rank; });
    if (collected.empty()) return nullptr;
    auto at = [](CardBase* c) { return c->slot ? c->slot->anchorIndex() : -1; };
    CardBase* chosen = nullptr;
    // The list is sorted by rank, so each pass keeps the lowest match. Face-down column cards are
    // preferred, then waste and stock cards, then the lowest card of all: of a face-up three, a
    // stock four and a face-down six, the six is chosen.
    for (CardBase* c : collected)
        if (!chosen && PileIndex::IsAnchor(at(c)) && !c->flip) chosen = c;
    for (CardBase* c : collected)
        if (!chosen && (at(c) == PileIndex::draw || at(c) == PileIndex::deck)) chosen = c;
    if (!chosen) chosen = collected.front();
    // A card above an ace was gathered as the successor of a foundation's top, so the card one
    // rank below it marks the foundation: a five goes where the four lies. An ace has no such card
    // and takes the first empty foundation.
    if (chosen->rank > 1) {
        CardBase* below = FindCard(chosen->rank - 1, chosen->suit);
        siteSlot = below ? below->slot : nullptr;
    } else {
        for (int i = PileIndex::firstSite; i <= PileIndex::lastSite; ++i) {
            CardSlot* s = Slot(i);
            if (s && s->Count() == 0) {
                siteSlot = s;
                break;
            }
        }
    }
    return chosen;
}

}  // namespace SolitaireMarlune
