/*
 * Keeps the waste as a stack with its top card last and lays the top cards out in a fan of three
 * slots. Arrivals call CollapseCards to push the old top two left before the flight starts;
 * departures call ExpandCards to slide the remaining two back. Flights and the fan run on separate
 * controllers, moveCtrl and stackMove, both stepped in Update. Refresh sets the resting layout,
 * with tempCardBaseList telling it which cards came last.
 */
#include "solitaire/cards/CardDraw.h"

#include <algorithm>

#include "data/records/ClientManager.h"
#include "solitaire/cards/CardDeck.h"
#include "solitaire/control/GamePlayControl.h"
#include "solitaire/moves/Move.h"
#include "solitaire/moves/MoveCardCtrl.h"
#include "solitaire/moves/MoveHistory.h"
#include "solitaire/moves/MoveRule.h"
#include "solitaire/cards/PileIndex.h"

namespace SolitaireMarlune {

using engine::Vector3;

void CardDraw::Init(GamePlayControl* ctrl, int index) {
    CardSlot::Init(ctrl, index);
    type_ = "CardDraw";
    stackMove = std::make_unique<MoveCardCtrl>(this);
    baseDepth = 100;
    tempCardBaseList.clear();
}

void CardDraw::SetParent(engine::Transform* parent) { CardSlot::SetParent(parent); }

void CardDraw::AddCards(const CardList& cards, int index) {
    CardSlot::AddCards(cards, index);
    for (CardBase* c : cards) c->clickable = false;
}

void CardDraw::FromJsonString(const std::string& data, const CardList& deck) {
    CardSlot::FromJsonString(data, deck);
    ComputeSlots();
    for (CardBase* c : cardStack) c->SetPosition(leftSlot);
    const std::size_t n = cardStack.size();
    if (n >= 2) cardStack[n - 2]->SetPosition(centerSlot);
    if (n >= 1) cardStack[n - 1]->SetPosition(rightSlot);
}

// With moveSpace 90 the offsets are 0, -90 and -180 from the pile's own position. They are
// computed again before a layout, so the slots follow the pile if it has been moved.
void CardDraw::ComputeSlots() {
    rightSlot = GetPosition();
    centerSlot = MoveRule::OffsetPosition(transform(), {-static_cast<float>(moveSpace), 0, 0});
    leftSlot = MoveRule::OffsetPosition(transform(), {-2.0f * moveSpace, 0, 0});
}

void CardDraw::Refresh() {
    ComputeSlots();
    const std::size_t n = cardStack.size();
    for (std::size_t i = 0; i < n; ++i) {
        CardBase* c = cardStack[i];
        c->SetDepth(static_cast<int>(i));
        if (n >= 4 && i + 3 < n) c->HideShadows();
        else c->ShowShadows();
        const bool recent = std::find(tempCardBaseList.begin(), tempCardBaseList.end(), c) != tempCardBaseList.end();
        c->SetPosition(recent ? rightSlot : leftSlot);
        c->clickable = false;
        c->Flip(true, 0);
    }
    if (n == 1) {
        cardStack[0]->SetPosition(rightSlot);
    } else if (n == 2) {
        cardStack[0]->SetPosition(centerSlot);
        cardStack[1]->SetPosition(rightSlot);
    } else if (n >= 3) {
        // With four or more cards in draw-one mode, the third card from the top keeps the place
        // the loop gave it.
        if (n == 3 || gameCtrl->DealDraw3()) cardStack[n - 3]->SetPosition(leftSlot);
        cardStack[n - 2]->SetPosition(centerSlot);
        cardStack[n - 1]->SetPosition(rightSlot);
    }
    if (CardBase* top = GetTopCard()) top->clickable = true;
}

// Gives one target per arriving card, in list order, with the last on the right: 3 gives left,
// centre, right, and 5 gives left three times before centre and right.
std::vector<Vector3> CardDraw::GetEmptyPosition(int num) {
    ComputeSlots();
    if (num <= 0) return {};
    if (num == 1) return {rightSlot};
    std::vector<Vector3> out(static_cast<std::size_t>(num - 2), leftSlot);
    out.push_back(centerSlot);
    out.push_back(rightSlot);
    return out;
}

// Shifts are relative to where the top two cards are now, so the fan should be at rest. For one
// arrival the top card goes 90 left to the centre and the one below goes 90 to the left slot. For
// two or more the top card goes 180, so both end on the left slot.
void CardDraw::CollapseCards(int num) {
    const std::size_t n = cardStack.size();
    CardList cards;
    std::vector<Vector3> positions;
    if (n >= 1) {
        CardBase* top = cardStack[n - 1];
        cards.push_back(top);
        positions.push_back(top->GetPosition() - Vector3{num > 1 ? 2.0f * moveSpace : 1.0f * moveSpace, 0, 0});
    }
    if (n >= 2) {
        CardBase* below = cardStack[n - 2];
        cards.push_back(below);
        positions.push_back(below->GetPosition() - Vector3{static_cast<float>(moveSpace), 0, 0});
    }
    if (cards.empty()) return;
    stackMove->MoveCards(cards, positions, nullptr, baseSpeed, engine::Ease::OutQuad, true, false);
}

void CardDraw::ExpandCards() {
    ComputeSlots();
    const std::size_t n = cardStack.size();
    CardList cards;
    std::vector<Vector3> positions;
    if (n >= 1) {
        cards.push_back(cardStack[n - 1]);
        positions.push_back(rightSlot);
    }
    if (n >= 2) {
        cards.push_back(cardStack[n - 2]);
        positions.push_back(centerSlot);
    }
    if (cards.empty()) return;
    stackMove->MoveCards(
        cards, positions, [](MoveCardCtrl::State) {}, baseSpeed, engine::Ease::Linear, true, false);
}

// The slide comes before the base call because it picks the last two of cardStack, which must
// still be the old cards. The caller's ease and speed are ignored in favour of OutQuad and
// baseSpeed.
void CardDraw::SmartMove(const CardList& cards, CardSlot* source, std::function<void()> onMoveComplete, bool big,
                         engine::Ease /*ease*/, float /*speed*/) {
    tempCardBaseList = cards;
    CollapseCards(static_cast<int>(cards.size()));
    CardSlot::SmartMove(cards, source, std::move(onMoveComplete), big, engine::Ease::OutQuad, baseSpeed);
    for (CardBase* c : cards) c->Flip(true, 2);
}

void CardDraw::OnPrepareSmartMove(const CardList& cards, CardSlot* target) {
    CardSlot::OnPrepareSmartMove(cards, target);
    ExpandCards();
}

bool CardDraw::OnTapCard(CardBase* card) {
    if (card == GetTopCard()) CardSlot::OnTapCard(card);
    return false;
}

bool CardDraw::OnDropCard(CardBase* card) {
    const bool moved = CardSlot::OnDropCard(card);
    if (moved) ExpandCards();
    return moved;
}

void CardDraw::OnReverseMove(const CardList& cards, bool /*flip*/, int index, bool /*cardFlip*/) {
    // The cards of the last draw are no longer the ones on top.
    tempCardBaseList.clear();
    CollapseCards(static_cast<int>(cards.size()));
    for (CardBase* c : cards) c->Flip(true, 2);
    moveCtrl->SmartMove(cards, nullptr, -1, 0.8f, engine::Ease::OutCirc, false);
    AddCards(cards, index);
    gameCtrl->CheckGamePoint();
}

void CardDraw::ReverseMove(const Move& move) {
    tempCardBaseList.clear();
    CardSlot::ReverseMove(move);
    ExpandCards();
}

void CardDraw::RecycleCards() {
    CardSlot* deck = MoveRule::Instance().GetCardDeck();
    // The order is kept from bottom to top: a waste of A, B, C with C on top becomes a stock with
    // A in front, so the cards come out in the same order again.
    for (CardBase* c : cardStack) {
        c->SetSlot(deck);
        c->clickable = false;
        deck->cardStack.push_back(c);
    }
    // Recorded before cardStack is cleared, because Count() supplies the number of cards for the
    // history entry.
    MoveHistory::Instance().Add(Move::CreateMove(PileIndex::draw, PileIndex::deck, Count(), false, 0, false, -1, true));
    cardStack.clear();
    tempCardBaseList.clear();
}

// Defined here, where MoveCardCtrl is a complete type, because destroying the unique_ptr stackMove
// needs one.
CardDraw::CardDraw() = default;
CardDraw::~CardDraw() = default;

void CardDraw::Update() {
    if (needRefresh) {
        // Cleared before the call, so a refresh requested during Refresh is kept for the next
        // frame.
        needRefresh = false;
        Refresh();
    }
    moveCtrl->OnUpdate();
    stackMove->OnUpdate();
}

}  // namespace SolitaireMarlune
