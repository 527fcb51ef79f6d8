// The animator of a player's hint: copies of the hinted cards fly from the cards
// to the empty places of the target pile, taking the hint frame along, rest there
// a moment and report the end. The deal controller owns the single instance and
// steps it every frame. Its delays run on the engine's unscaled clock (real time
// in a window, the stepped clock in headless runs).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

namespace SolitaireMarlune {

class CardBase;
class CardSlot;

class HintMoveCtrl {
public:
    enum class State { none = 0, delay = 1, show_frame = 2, hint_move = 3, hide_all = 4 };
    using Callback = std::function<void(State)>;

    // The hint's target pile, set by the deal controller before each hint.
    CardSlot* sourceSlot = nullptr;

    State GetState() const { return state; }
    const std::vector<CardBase*>& Cards() const { return cardList; }
    const std::vector<engine::Vector3>& Positions() const { return movePosition; }
    float Speed() const { return speed; }

    void Set(const std::vector<CardBase*>& cards);
    // Forgets the copies and stops (the callback stays set).
    void Clear();
    // True in the short pause between showing the frame and moving the copies.
    bool IsProtect() const { return state == State::delay && delayState == State::hint_move; }
    // Enters `state`, or after `delay` milliseconds when it is positive.
    void SetState(State s, int delay);
    // Milliseconds of the engine's unscaled clock.
    static std::int64_t GetTickCount();
    void Move(engine::Vector3 move);
    void HintMove(const std::vector<CardBase*>& cards, engine::GameObject* hint, Callback callback);
    void OnUpdate();

    static constexpr int depth = 1000;

private:
    void OnHintMove();

    std::vector<CardBase*> cardList;
    std::vector<engine::WeakRef<CardBase>> cardRefs;
    std::vector<engine::Vector3> movePosition;
    std::vector<float> allDistance;
    float speed = 0;
    engine::Vector3 moveDelta{};
    State state = State::none;
    State delayState = State::none;
    Callback finCallback;
    engine::WeakRef<engine::GameObject> hintGo;
    engine::Vector3 hintMovePosition{};
    std::int64_t tickCount = 0;
};

}  // namespace SolitaireMarlune
