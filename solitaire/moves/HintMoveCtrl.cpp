/*
 * Flies the copies of a hinted run to the target pile as a small state machine that OnUpdate
 * advances by one step per call. HintMove fixes the targets and enters show_frame; 20 ms later
 * hint_move carries the copies and the frame, and 500 ms after arrival hide_all clears everything
 * and calls the callback. sourceSlot has to be set before HintMove, which reads the target places
 * from it.
 */
#include "solitaire/moves/HintMoveCtrl.h"

#include <cmath>

#include "engine/time/Time.h"
#include "solitaire/cards/CardBase.h"
#include "solitaire/cards/CardSlot.h"

namespace SolitaireMarlune {

using engine::Vector3;

namespace {

// Lands exactly on the target once the rest is no longer than the step: over 10 units with step 4
// it stands at 4, 8, then 10.
Vector3 MoveTowards(Vector3 from, Vector3 to, float step) {
    const Vector3 d = to - from;
    const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (len <= step || len == 0) return to;
    return from + d * (step / len);
}

// Compares the squared distance, so the limit is about 0.03 units.
bool VeryClose(Vector3 a, Vector3 b) {
    const Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < 0.001f;
}

}  // namespace

void HintMoveCtrl::Clear() {
    cardList.clear();
    cardRefs.clear();
    movePosition.clear();
    allDistance.clear();
    speed = 0;
    state = State::none;
    delayState = State::none;
}

// `cards` must not be the list that Cards() returns, since Clear empties that one first.
void HintMoveCtrl::Set(const std::vector<CardBase*>& cards) {
    Clear();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        cards[i]->SetDepth(depth + static_cast<int>(i));
        cardList.push_back(cards[i]);
        cardRefs.emplace_back(cards[i]);
    }
}

void HintMoveCtrl::SetState(State s, int delay) {
    if (delay > 0) {
        state = State::delay;
        delayState = s;
        tickCount = GetTickCount() + delay;
    } else {
        state = s;
    }
}

std::int64_t HintMoveCtrl::GetTickCount() {
    return static_cast<std::int64_t>(std::llround(engine::Time::unscaledTime() * 1000.0));
}

void HintMoveCtrl::Move(Vector3 move) {
    if (!cardList.empty()) moveDelta = moveDelta + move;
}

void HintMoveCtrl::HintMove(const std::vector<CardBase*>& cards, engine::GameObject* hint, Callback callback) {
    Set(cards);
    finCallback = std::move(callback);
    hintGo = engine::WeakRef<engine::GameObject>(hint);
    if (sourceSlot) movePosition = sourceSlot->GetEmptyPosition(static_cast<int>(cards.size()));
    // Pads missing places with the first card's position, so every card has a target at its own
    // index.
    movePosition.resize(cards.size(), cards.empty() ? Vector3{} : cards.front()->GetPosition());
    for (std::size_t i = 0; i < cards.size(); ++i)
        allDistance.push_back(Vector3::Distance(cards[i]->GetPosition(), movePosition[i]));
    if (!movePosition.empty()) {
        // The frame ends centred on the copies: half a run lower than the first place.
        const Vector3 first = movePosition.front(), last = movePosition.back();
        // With the first place at y 2 and the last at y -1, the centre is 2 - 1.5 = 0.5.
        hintMovePosition = {first.x, first.y - 0.5f * std::fabs(first.y - last.y), 0};
    }
    state = State::show_frame;
}

void HintMoveCtrl::OnUpdate() {
    switch (state) {
        case State::delay:
            if (GetTickCount() >= tickCount) state = delayState;
            break;
        case State::show_frame: SetState(State::hint_move, 20); break;
        case State::hint_move: OnHintMove(); break;
        case State::hide_all: {
            // Copied and called after Clear, because the callback may start a new hint that a
            // later Clear would wipe.
            Callback cb = finCallback;
            Clear();
            if (cb) cb(State::hint_move);
            break;
        }
        case State::none: break;
    }
}

void HintMoveCtrl::OnHintMove() {
    if (cardList.empty()) {
        Clear();
        return;
    }
    // The raw pointers in cardList are used only after every weak reference has proved alive.
    // Stopping here does not call the callback.
    for (auto& ref : cardRefs) {
        if (!ref) {  // a copy was removed under the animator
            Clear();
            return;
        }
    }
    const float dt = engine::Time::deltaTime();
    // Measured once, from the first card: 6 units give 18 per second, about a third of a second of
    // flight. The other copies and the frame share this speed.
    if (speed == 0) speed = Vector3::Distance(cardList.front()->GetPosition(), movePosition.front()) * 3;
    bool arrived = true;
    for (std::size_t i = 0; i < cardList.size(); ++i) {
        CardBase* c = cardList[i];
        c->SetPosition(MoveTowards(c->GetPosition(), movePosition[i], speed * dt));
        if (!VeryClose(c->GetPosition(), movePosition[i])) arrived = false;
    }
    if (engine::GameObject* frame = hintGo.Get()) {
        engine::Transform* t = frame->transform();
        t->SetPosition(MoveTowards(t->position(), hintMovePosition, speed * dt));
    }
    if (arrived) SetState(State::hide_all, 500);
}

}  // namespace SolitaireMarlune
