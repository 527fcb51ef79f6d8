// A foundation: takes an Ace when empty, then the same suit one rank higher;
// shows its arrival effect when a card lands and asks for follow-up moves.
#pragma once

#include "solitaire/cards/CardSlot.h"

namespace SolitaireMarlune {

class CardSite : public CardSlot {
public:
    std::vector<engine::GameObject*> particleList;

    void Init(GamePlayControl* ctrl, int index) override;
    void Refresh() override;
    std::vector<engine::Vector3> GetEmptyPosition(int num) override;
    void SmartMove(const CardList& cards, CardSlot* source, std::function<void()> onMoveComplete, bool big,
                   engine::Ease ease, float speed) override;
    void DropCard(const CardList& cardList) override;
    bool CanDropCard(CardBase* card) override;

    void PlayOnSiteAnimation(CardSuit suit);
    void DoPlayOnSiteAnimation(CardSuit suit);
};

}  // namespace SolitaireMarlune
