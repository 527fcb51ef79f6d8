/*
 * Moves a group of cards for the pile in sourceSlot and reports the end through one callback. The
 * starting methods store the cards, their targets and the callback, then set the state; OnUpdate
 * looks each frame whether the cards have arrived. In smart and reverse moves the cards fly by
 * their own MoveTo and are only watched here, while drags and hints are stepped by this class.
 * Weak references stand beside the raw pointers so that the frame steps can notice a card that is
 * gone.
 */
#include "solitaire/moves/MoveCardCtrl.h"

#include "engine/time/Time.h"
#include "framework/helpers/Utils.h"
#include "solitaire/cards/CardBase.h"
#include "solitaire/cards/CardSlot.h"
#include "solitaire/control/GamePlayControl.h"

namespace SolitaireMarlune {

using engine::Vector3;

// Drops the callback without calling it, so a new move silences the report of the one before.
// Starting methods must therefore store their callback after Clear or Set.
void MoveCardCtrl::Clear() {
    cardList.clear();
    cardRefs.clear();
    movePosition.clear();
    hintSpeed = 0;
    state = State::none;
    finCallback = nullptr;
}

// `cards` must not be the list from Cards(), because Clear empties it before the loop reads it.
void MoveCardCtrl::Set(const std::vector<CardBase*>& cards) {
    Clear();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        CardBase* c = cards[i];
        const int d = depth + static_cast<int>(i);
        if (c->moving) c->transform()->SetSiblingIndex(d);
        else c->SetDepth(d);
        cardList.push_back(c);
        cardRefs.emplace_back(c);
    }
}

// Only gathers the shift; several calls between two frames add up and are applied together in
// OnNormalMove.
void MoveCardCtrl::Move(Vector3 move) {
    if (!cardList.empty()) moveDelta += move;
}

// Unlike SmartMove, takes the targets from the caller and leaves the cards' depth alone. `value`
// divides the 0.55 base, so 2 hands 0.275 to MoveTo; it must not be 0.
void MoveCardCtrl::MoveCards(const std::vector<CardBase*>& cards, const std::vector<Vector3>& positions,
                             Callback callback, float value, engine::Ease ease, bool refresh, bool big) {
    Clear();
    finCallback = std::move(callback);
    cardList = cards;
    for (CardBase* c : cards) cardRefs.emplace_back(c);
    movePosition = positions;
    for (std::size_t i = 0; i < cards.size() && i < positions.size(); ++i)
        cards[i]->MoveTo(positions[i], speedRate / value, ease, refresh, big);
    state = State::smart_move;
}

void MoveCardCtrl::SmartMove(const std::vector<CardBase*>& cards, Callback callback, int index, float value,
                             engine::Ease ease, bool big) {
    Set(cards);
    finCallback = std::move(callback);
    movePosition = sourceSlot->GetEmptyPosition(static_cast<int>(cards.size()));
    if (index != -1) {
        // Back to a given place in the pile: every card flies to the card now at that
        // place (the first card when the index lies past the end; the pile's own
        // empty position when it has no card at all).
        const auto& stack = sourceSlot->cardStack;
        Vector3 target = movePosition.empty() ? sourceSlot->GetPosition() : movePosition.front();
        if (!stack.empty()) {
            // In a pile of five, index 2 picks the third card and index 7 falls back to the first.
            const std::size_t at = index >= 0 && static_cast<std::size_t>(index) < stack.size() ? index : 0;
            target = stack[at]->GetPosition();
        }
        for (auto& p : movePosition) p = target;
    }
    for (std::size_t i = 0; i < cards.size() && i < movePosition.size(); ++i)
        cards[i]->MoveTo(movePosition[i], speedRate / value, ease, true, big);
    state = State::smart_move;
}

void MoveCardCtrl::PutawayMove(const std::vector<CardBase*>& cards, Callback callback, float value, engine::Ease ease) {
    // Index -1 sends the cards to the pile's empty places instead of to one given card.
    SmartMove(cards, std::move(callback), -1, value, ease, true);
}

void MoveCardCtrl::HintMove(const std::vector<CardBase*>& cards, engine::GameObject* hint, Callback callback) {
    Set(cards);
    finCallback = std::move(callback);
    hintGo = hint;
    movePosition = sourceSlot->GetEmptyPosition(static_cast<int>(cards.size()));
    if (!movePosition.empty()) {
        const Vector3 first = movePosition.front();
        const Vector3 last = movePosition.back();
        hintMovePosition = {first.x, first.y + (first.y - last.y) / 2, 0};
    }
    state = State::hint_move;
}

// Works on the cards of an earlier Set: Count() says how many to pop, and AllArrived watches the
// references stored then. Calling Clear here would lose both.
void MoveCardCtrl::ReverseMove(Callback callback) {
    finCallback = std::move(callback);
    // Popped before the empty places are asked for, so the places found are those the cards left.
    // They are added again at once, and the pile is complete while they still fly.
    std::vector<CardBase*> cards = sourceSlot->PopCards(Count());
    movePosition = sourceSlot->GetEmptyPosition(static_cast<int>(cards.size()));
    for (std::size_t i = 0; i < cards.size() && i < movePosition.size(); ++i)
        cards[i]->MoveTo(movePosition[i], 0.37f, engine::Ease::OutCirc, true, true);
    sourceSlot->AddCards(cards, -1);
    state = State::reverse_move;
}

void MoveCardCtrl::OnUpdate() {
    switch (state) {
        case State::normal_move: OnNormalMove(); break;
        case State::smart_move:
            if (AllArrived()) Finish(State::smart_move);
            break;
        case State::reverse_move:
            if (AllArrived()) Finish(State::reverse_move);
            break;
        case State::hint_move: OnHintMove(); break;
        case State::none: break;
    }
}

void MoveCardCtrl::OnNormalMove() {
    if (moveDelta == Vector3{}) return;
    for (auto& ref : cardRefs) {
        if (CardBase* c = ref.Get()) c->transform()->SetPosition(c->transform()->position() + moveDelta);
    }
    // The hint frame gets the same shift and so keeps its place relative to the dragged cards.
    if (auto* hint = GamePlayControl::Instance().uiHint) {
        hint->transform()->SetPosition(hint->transform()->position() + moveDelta);
    }
    // Used up; otherwise the same shift would be applied again in the next frame.
    moveDelta = {};
}

bool MoveCardCtrl::AllArrived() {
    // With nothing to watch the answer is false, so an empty group does not report an arrival.
    if (cardRefs.empty() || movePosition.empty()) return false;
    for (std::size_t i = 0; i < cardRefs.size(); ++i) {
        CardBase* c = cardRefs[i].Get();
        if (!c) return false;
        // A card without a target of its own does not hold up the others.
        if (i < movePosition.size() && !QuorlyGame::Utils::IsVeryClose(c->GetPosition(), movePosition[i])) return false;
    }
    return true;
}

void MoveCardCtrl::OnHintMove() {
    const float dt = engine::Time::deltaTime();
    bool all = !cardRefs.empty();
    for (std::size_t i = 0; i < cardRefs.size() && i < movePosition.size(); ++i) {
        CardBase* c = cardRefs[i].Get();
        if (!c) return;
        const Vector3 pos = c->GetPosition();
        const Vector3 to = movePosition[i];
        // Set by the first card that still has a way to go, since a distance of 0 leaves it unset
        // for the next one. 6.4 units give 5 per second, thus 1.28 seconds for that card.
        if (hintSpeed == 0) hintSpeed = Vector3::Distance(pos, to) * 100 / 128;
        const Vector3 d = to - pos;
        const float step = hintSpeed * dt;
        // The last step lands on the target itself, so a long frame cannot overshoot.
        c->SetPosition(d.Magnitude() <= step ? to : pos + d.Normalized() * step);
        if (!QuorlyGame::Utils::IsVeryClose(c->GetPosition(), to)) all = false;
    }
    if (auto* h = hintGo.Get()) {
        const Vector3 pos = h->transform()->localPosition();
        const Vector3 d = hintMovePosition - pos;
        const float step = hintSpeed * dt;
        h->transform()->SetLocalPosition(d.Magnitude() <= step ? hintMovePosition : pos + d.Normalized() * step);
    }
    // A finished hint is reported as smart_move, not as hint_move.
    if (all) Finish(State::smart_move);
}

void MoveCardCtrl::Finish(State reported) {
    // Taken out first because Clear drops the stored callback. It is called last, so that a move
    // it starts is not wiped by this Clear.
    Callback cb = std::move(finCallback);
    Clear();
    if (cb) cb(reported);
}

}  // namespace SolitaireMarlune
