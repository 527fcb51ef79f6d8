// The dealing animation of a new deal: lays the prepared cards into the seven
// columns as the deal names them (in passes that alternate direction, or column
// by column for a replay), fills the stock, turns each column's top card face up
// and then raises `finish`. The deal controller waits for `finish`.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "solitaire/cards/CardBase.h"
#include "solitaire/selection/CardSolvableRound.h"

namespace SolitaireMarlune {

class CardDeck;
class CardAnchor;

class DealCardsAni : public engine::Component {
public:
    std::vector<CardBase*> deck;  // cards still to place
    CardDeck* cardDeck = nullptr;
    std::vector<CardAnchor*> cardAnchorList;
    std::optional<CardSolvableRound> round;
    engine::Transform* dealTrans = nullptr;  // where a new deal's cards fly from (the stock when unset)
    int startType = 0;                       // 0 a new deal, 1 a replay of the same deal

    bool finish() const { return finish_; }

    void StartDeal(std::vector<CardBase*> cards, CardDeck* stock, std::vector<CardAnchor*> columns,
                   std::optional<CardSolvableRound> dealRound, int type);
    // Flies the card to the column's next deal place and adds it to the column at once.
    void MoveCard(CardAnchor* sourceSlot, CardBase* card, float speed, engine::Ease ease);

    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine DoDeal();
    engine::Routine CardDeal();
    void FillStock();
    // The first card still to place with that suit and rank, removed from `deck`; null when none.
    CardBase* TakeCard(const CardSolvableItem& item);
    bool finish_ = true;
    engine::RoutineId dealRoutine_ = 0;
};

}  // namespace SolitaireMarlune
