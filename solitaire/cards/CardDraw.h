// The waste: the cards drawn from the stock, fanned over three positions (left,
// centre, right; the top card on the right and the only one that takes touches).
// A second move controller slides the fan when cards arrive or leave; recycling
// hands every card back to the stock.
#pragma once

#include "solitaire/cards/CardSlot.h"

namespace SolitaireMarlune {

class CardDraw : public CardSlot {
public:
    static constexpr int moveSpace = 90;
    static constexpr float baseSpeed = 0.43f;

    engine::Vector3 leftSlot{}, centerSlot{}, rightSlot{};
    CardList tempCardBaseList;

    void Init(GamePlayControl* ctrl, int index) override;
    void SetParent(engine::Transform* parent) override;
    void AddCards(const CardList& cards, int index) override;
    void FromJsonString(const std::string& data, const CardList& deck) override;
    void Refresh() override;
    std::vector<engine::Vector3> GetEmptyPosition(int num) override;
    void OnReverseMove(const CardList& cards, bool flip, int index, bool cardFlip) override;
    void ReverseMove(const Move& move) override;
    void SmartMove(const CardList& cards, CardSlot* source, std::function<void()> onMoveComplete, bool big,
                   engine::Ease ease, float speed) override;
    void OnPrepareSmartMove(const CardList& cards, CardSlot* target) override;
    bool OnTapCard(CardBase* card) override;
    bool OnDropCard(CardBase* card) override;

    void CollapseCards(int num);
    void ExpandCards();
    void RecycleCards();
    MoveCardCtrl& StackMove() { return *stackMove; }

    CardDraw();
    ~CardDraw() override;
    void Update() override;

private:
    void ComputeSlots();
    std::unique_ptr<MoveCardCtrl> stackMove;
};

}  // namespace SolitaireMarlune
