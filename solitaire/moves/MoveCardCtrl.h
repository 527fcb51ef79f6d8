// Animates a group of cards for one pile: follows the finger during a drag,
// flies cards into the pile (tap, drop, draw, undo), sends a refused drop back,
// and reports once every card has arrived. Stepped once a frame by its pile.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"

namespace SolitaireMarlune {

class CardBase;
class CardSlot;

class MoveCardCtrl {
public:
    enum class State { none = 0, normal_move = 1, smart_move = 2, reverse_move = 3, hint_move = 4 };
    using Callback = std::function<void(State)>;

    explicit MoveCardCtrl(CardSlot* owner) : sourceSlot(owner) {}

    int Count() const { return static_cast<int>(cardList.size()); }
    const std::vector<CardBase*>& Cards() const { return cardList; }
    State GetState() const { return state; }
    void SetState(int s) { state = static_cast<State>(s); }
    void SetState(State s) { state = s; }

    void Set(const std::vector<CardBase*>& cards);
    void Clear();
    void Move(engine::Vector3 move);
    void MoveCards(const std::vector<CardBase*>& cards, const std::vector<engine::Vector3>& positions,
                   Callback callback, float value, engine::Ease ease, bool refresh, bool big);
    void SmartMove(const std::vector<CardBase*>& cards, Callback callback, int index, float value, engine::Ease ease,
                   bool big);
    void PutawayMove(const std::vector<CardBase*>& cards, Callback callback, float value, engine::Ease ease);
    void HintMove(const std::vector<CardBase*>& cards, engine::GameObject* hint, Callback callback);
    void ReverseMove(Callback callback);
    void OnUpdate();

    static constexpr float speedRate = 0.55f;
    static constexpr int depth = 1000;

private:
    void OnNormalMove();
    bool AllArrived();
    void OnHintMove();
    void Finish(State reported);

    std::vector<engine::WeakRef<CardBase>> cardRefs;
    std::vector<CardBase*> cardList;
    std::vector<engine::Vector3> movePosition;
    float hintSpeed = 0;
    engine::Vector3 moveDelta{};
    State state = State::none;
    CardSlot* sourceSlot = nullptr;
    Callback finCallback;
    engine::WeakRef<engine::GameObject> hintGo;
    engine::Vector3 hintMovePosition{};
};

}  // namespace SolitaireMarlune
