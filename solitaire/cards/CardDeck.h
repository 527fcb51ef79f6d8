// The stock: face-down cards, top first (element 0 is drawn next). A tap on its
// top card draws one or three cards onto the waste by the player's setting; a
// click on the empty stock recycles the waste, without limit.
#pragma once

#include "solitaire/cards/CardSlot.h"

namespace SolitaireMarlune {

class CardDeck : public CardSlot, public engine::IPointerClickHandler {
public:
    static constexpr float baseSpeed = 0.48f;
    bool isCanTouch = true;

    void Init(GamePlayControl* ctrl, int index) override;
    void Refresh() override;
    CardBase* GetTopCard() override;
    std::vector<engine::Vector3> GetEmptyPosition(int num) override;
    void OnReverseMove(const CardList& cards, bool flip, int index, bool cardFlip) override;
    void AddCards(const CardList& cards, int index) override;
    bool OnTapCard(CardBase* card) override;
    void OnDragCard(CardBase* card) override;
    void OnDraging(CardBase* card, engine::Vector2 delta) override;
    bool OnDropCard(CardBase* card) override;

    void InitAnchor(const CardList& cards);
    // The click on the stock's own area.
    void OnPress();
    void OnPointerClick(engine::PointerEventData&) override { OnPress(); }
    void TouchTimer(float /*seconds*/) { isCanTouch = true; }
};

}  // namespace SolitaireMarlune
