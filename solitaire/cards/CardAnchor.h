// A tableau column: takes a King when empty, then a card one rank lower of the
// other colour; lays its cards out 90 units apart below a face-up card and 23
// below a face-down one, and turns its new top card when a run leaves.
#pragma once

#include "solitaire/cards/CardSlot.h"

namespace SolitaireMarlune {

class CardAnchor : public CardSlot {
public:
    static constexpr float kFlipSpace = 90;
    static constexpr float kUnflipSpace = 23;

    int capacity = 0;
    float defaultflipCardSpace = kFlipSpace;

    void Init(GamePlayControl* ctrl, int index) override;
    void Refresh() override;
    std::vector<engine::Vector3> GetEmptyPosition(int num) override;
    void FlipTopCard(bool flip) override;
    bool CanDropCard(CardBase* card) override;

    void InitAnchor(const CardList& cards);
    engine::Vector3 GetDealPosition();
    void Refactory() { flipCardSpace_ = kFlipSpace; }
    bool HaveUnflipCard() const;
    CardList GetFlippedCards() const;
};

}  // namespace SolitaireMarlune
