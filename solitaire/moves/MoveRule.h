// Owner of the card table's 14 piles (index = the pile's anchorIndex, named in
// PileIndex.h: 0-3 foundations, 4 a spare pile that never holds cards, 5 waste,
// 6 stock, 7-13 columns) and the answer to where cards may go: the target of a tap, the
// target of a drop, the next card for auto-complete, and card lookups.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/singleton/Singleton.h"
#include "solitaire/cards/CardBase.h"
#include "solitaire/cards/PileIndex.h"

namespace SolitaireMarlune {

class CardSlot;
class CardDraw;
class CardDeck;
class CardSite;
class CardAnchor;

class MoveRule : public engine::Singleton<MoveRule> {
public:
    static constexpr int siteIndex = PileIndex::firstSite;
    static constexpr int drawIndex = PileIndex::draw;
    static constexpr int deckIndex = PileIndex::deck;
    static constexpr int anchorIndex = PileIndex::firstAnchor;

    // Creates and initialises the 14 piles (without a parent yet).
    void Init();
    // The pile of an index, or null (no table, or an index outside 0-13).
    CardSlot* Slot(int index) const;
    std::vector<CardSlot*> AllCardSlot() const;

    CardDraw* GetCardDraw() const;
    CardDeck* GetCardDeck() const;
    std::vector<CardSite*> GetCardSites() const;
    std::vector<CardAnchor*> GetCardAnchor() const;

    bool TestSmartMove(const std::vector<CardBase*>& cardList, CardSlot* sourceSlot, CardSlot*& targetSlot) const;
    bool TestSmartMoveSite(CardBase* card, CardSlot* sourceSlot, CardSlot*& targetSlot) const;
    bool Release(const std::vector<CardBase*>& cardList, CardSlot*& targetSlot) const;
    static engine::Vector3 OffsetPosition(const engine::Transform* t, engine::Vector3 delta);

    CardBase* FindCard(int rank, CardSuit suit) const;
    CardBase* FindNextFinishCard() const;
    CardBase* FindNextCollectCard(CardSlot*& siteSlot) const;
    CardBase* FindMagicCard(CardSlot*& siteSlot) const;
    void SetSlotSize() {}

private:
    std::vector<engine::WeakRef<CardSlot>> allCardSlot;
};

}  // namespace SolitaireMarlune
