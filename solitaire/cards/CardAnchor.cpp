/*
 * Implements a tableau column: where its cards lie, where arriving cards should fly to, which card
 * it accepts and when its top card turns. The stack runs from the bottom card to the top one, and
 * offsets grow downwards, so y values are negative. Refresh lays out the whole stack, while
 * GetEmptyPosition and GetDealPosition predict places without moving anything.
 */
#include "solitaire/cards/CardAnchor.h"

#include "data/SoundDefine.h"
#include "engine/audio/AudioManager.h"

#include "solitaire/moves/MoveRule.h"

namespace SolitaireMarlune {

using engine::Vector3;

void CardAnchor::Init(GamePlayControl* ctrl, int index) {
    CardSlot::Init(ctrl, index);
    type_ = "CardAnchor_" + std::to_string(index);
    flipCardSpace_ = kFlipSpace;
    unflipCardSpace_ = kUnflipSpace;
}

void CardAnchor::Refresh() {
    Refactory();
    float sum = 0;
    for (std::size_t i = 0; i < cardStack.size(); ++i) {
        CardBase* c = cardStack[i];
        // Each card's spacing depends on the face of the card before it: after two face-down cards
        // and one face-up, the offsets are 0, 23, 46, and a fourth card lies at 136.
        c->SetPosition(MoveRule::OffsetPosition(transform(), {0, -sum, 0}));
        c->SetDepth(static_cast<int>(i) + baseDepth);
        if (c->flip) c->clickable = true;
        sum += c->flip ? flipCardSpace_ : unflipCardSpace_;
    }
}

std::vector<Vector3> CardAnchor::GetEmptyPosition(int num) {
    float skipped = 0;
    const CardBase* anchor = nullptr;
    // Cards still in flight have no usable position yet, so the search goes down to the topmost
    // card at rest and reserves a face-up gap for each card skipped.
    for (auto it = cardStack.rbegin(); it != cardStack.rend(); ++it) {
        if ((*it)->moving) {
            skipped += flipCardSpace_;
            continue;
        }
        anchor = *it;
        break;
    }
    std::vector<Vector3> out;
    for (int i = 0; i < num; ++i) {
        if (anchor) {
            // With a face-up anchor, one card in flight and num = 2, the offsets are 180 and 270
            // below the anchor; a face-down anchor makes the first 23 + 90 = 113.
            const float first = (anchor->flip ? flipCardSpace_ : unflipCardSpace_) + skipped;
            out.push_back(MoveRule::OffsetPosition(anchor->transform(), {0, -(first + flipCardSpace_ * i), 0}));
        } else {
            out.push_back(MoveRule::OffsetPosition(transform(), {0, -(skipped + flipCardSpace_ * i), 0}));
        }
    }
    return out;
}

void CardAnchor::FlipTopCard(bool flip) {
    CardBase* top = GetTopCard();
    if (!top || top->flip == flip) return;
    top->Flip(flip, 1);
    top->clickable = flip;
    // A card turned face up after a move is heard as well as seen.
    if (flip) engine::AudioManager::Get().PlaySound(SoundDefine::CardFlip);
}

bool CardAnchor::CanDropCard(CardBase* card) {
    const CardBase* top = GetTopCard();
    // The card must not be null. Only ranks and colours are compared, not whether the top card is
    // face up.
    if (!top) return card->rank == 13;
    return top->rank - card->rank == 1 && !card->IsSameColor(*top);
}

void CardAnchor::InitAnchor(const CardList& cards) {
    cardStack.clear();
    AddCards(cards, -1);
    // Flip with ani 0 sets the face at once, without the turning animation or the sound of
    // FlipTopCard.
    if (CardBase* top = GetTopCard()) top->Flip(true, 0);
    SetRefresh();
}

Vector3 CardAnchor::GetDealPosition() {
    // Counts every card already dealt as face down: three cards put the next one 69 below the
    // column's origin.
    return MoveRule::OffsetPosition(transform(), {0, -kUnflipSpace * static_cast<float>(cardStack.size()), 0});
}

bool CardAnchor::HaveUnflipCard() const {
    for (const CardBase* c : cardStack)
        if (!c->flip) return true;
    return false;
}

CardList CardAnchor::GetFlippedCards() const {
    CardList out;
    for (CardBase* c : cardStack)
        if (c->flip) out.push_back(c);
    return out;
}

}  // namespace SolitaireMarlune
