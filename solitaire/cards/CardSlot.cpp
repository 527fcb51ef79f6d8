/*
 * Keeps an ordered stack of cards and moves runs between piles. A tap or drop copies the run from
 * the touched card upward, asks MoveRule for a target and passes both to CarryOut, which removes
 * the run here, records the move and calls SmartMove on the target. Undo goes the other way:
 * ReverseMove pops the cards from the pile that received them and hands them to OnReverseMove of
 * the pile they left. Layout is deferred through needRefresh, which LateUpdate turns into one
 * Refresh. Init must come before moves and drags, because it creates moveCtrl.
 */
#include "solitaire/cards/CardSlot.h"

#include <algorithm>
#include <cmath>

#include "data/codec/RecordJson.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/template/Template.h"
#include "engine/tween/Tween.h"
#include "services/TAEvent.h"
#include "solitaire/cards/CardAnchor.h"
#include "solitaire/cards/CardDeck.h"
#include "solitaire/cards/CardDraw.h"
#include "solitaire/cards/CardSite.h"
#include "solitaire/control/GamePlayControl.h"
#include "solitaire/moves/Move.h"
#include "solitaire/moves/MoveCardCtrl.h"
#include "solitaire/moves/MoveHistory.h"
#include "solitaire/moves/MoveRule.h"
#include "solitaire/cards/PileIndex.h"

namespace SolitaireMarlune {

using engine::Vector3;

const char* CardSlot::TemplateOf(Type kind) {
    switch (kind) {
        case Type::empty: return "GamePrefab/CardSlotNew";
        case Type::deck: return "GamePrefab/CardDeckNew";
        case Type::draw: return "GamePrefab/CardDrawNew";
        case Type::site: return "GamePrefab/CardSiteNew";
        case Type::anchor: return "GamePrefab/CardAnchorNew";
    }
    // Reached only by a value outside the enum, since each named kind returns above; Create passes
    // the null on.
    return nullptr;
}

engine::GameObject* CardSlot::Create(Type kind) {
    const char* path = TemplateOf(kind);
    if (!path) return nullptr;
    engine::GameObject* go = engine::Template::Instantiate(path);
    // An instance without a pile component is of no use to callers, so it is destroyed at once and
    // no stray object stays behind. Callers must expect null.
    if (go && !go->GetComponent<CardSlot>()) {
        engine::Log::Error("CardSlot: the pile template \"", path, "\" has no pile");
        engine::GameObject::DestroyImmediate(go);
        return nullptr;
    }
    return go;
}

void CardSlot::Init(GamePlayControl* ctrl, int index) {
    type_ = "CardSlot";
    placeCardSound = "CardMove";
    dropCardSound = "CardFly";
    flyCardSound = "CardFly";
    gameCtrl = ctrl;
    anchorIndex_ = index;
    moveCtrl = std::make_unique<MoveCardCtrl>(this);
    mCardMoveAddSpeed = 0;
}

// Cards are written from the bottom up, the order FromJsonString needs to rebuild the same stack.
std::string CardSlot::ToJsonString() const {
    CardSlotData data;
    data.anchorIndex = anchorIndex_;
    for (const CardBase* c : cardStack) data.cards.push_back(c->ToCardData());
    return RecordJson::Write(data, JsonForm::TypedConverter);
}

// Restores the stack from a saved record by looking up the existing card objects in deck by suit
// and rank; no card is created here. The pile keeps the index Init gave it, as the record's
// anchorIndex is not applied.
void CardSlot::FromJsonString(const std::string& data, const CardList& deck) {
    CardSlotData record;
    std::string error;
    if (!RecordJson::Read(data, record, JsonForm::TypedConverter, error)) {
        engine::Log::Error("CardSlot ", type_, ": unreadable pile record: ", error);
        return;
    }
    // Cleared only after the record has been read, so an unreadable record leaves the present
    // stack as it was.
    cardStack.clear();
    CardList collected;
    for (const auto& cd : record.cards) {
        auto it = std::find_if(deck.begin(), deck.end(),
                               [&](const CardBase* c) { return c->suit == cd.suit && c->rank == cd.rank; });
        // A saved card that the deck lacks is logged and skipped, and the remaining cards keep
        // their relative order.
        if (it == deck.end()) {
            engine::Log::Error("CardSlot ", type_, ": saved card ", static_cast<int>(cd.suit), "-", cd.rank,
                               " is not in the deck");
            continue;
        }
        (*it)->Flip(cd.flip, 0);
        collected.push_back(*it);
    }
    AddCards(collected, -1);
    SetRefresh();
}

void CardSlot::SetParent(engine::Transform* parent) {
    transform()->SetParent(parent, false);
    transform()->SetLocalScale({1, 1, 1});
    transform()->SetLocalPosition({});
    needRefresh = true;
}

// The index counts from the bottom. With five cards, index 2 puts a card below the former third
// one; -1 or an index of 5 or more appends it, and other negative values are clamped to 0.
// Ownership does not change: the stack holds plain pointers, and SetSlot tells the card which pile
// it now belongs to.
void CardSlot::AddCards(const CardList& cards, int index) {
    for (CardBase* c : cards) {
        c->SetSlot(this);
        if (index == -1 || index >= static_cast<int>(cardStack.size())) cardStack.push_back(c);
        else cardStack.insert(cardStack.begin() + std::max(0, index), c);
    }
}

// The base layout puts the cards on one spot and tells them apart by depth alone: with baseDepth
// 10 the third card gets depth 12. State and highlight are reset too, so a refresh also ends a
// card's drag look.
void CardSlot::Refresh() {
    const Vector3 p = GetPosition();
    for (std::size_t i = 0; i < cardStack.size(); ++i) {
        CardBase* c = cardStack[i];
        c->SetPosition(p);
        c->state = CardBase::State::ide;
        c->SetHighlight(false);
        c->SetDepth(static_cast<int>(i) + baseDepth);
    }
}

CardBase* CardSlot::GetTopCard() { return cardStack.empty() ? nullptr : cardStack.back(); }
CardBase* CardSlot::GetLastCard() { return cardStack.empty() ? nullptr : cardStack.front(); }

void CardSlot::FlipTopCard(bool /*flip*/) {}

void CardSlot::OnDenySmartMove(const CardList& cards) {
    engine::AudioManager::Get().PlaySound("CardErro");
    PlayShakingAni(cards);
}

void CardSlot::PlayShakingAni(const CardList& cards) {
    for (CardBase* c : cards) c->ShakeCard();
}

void CardSlot::OnReverseMove(const CardList& cards, bool flip, int index, bool cardFlip) {
    // The uncovered card must turn back down before the returning cards are added, because
    // afterwards the top card would be one of those.
    if (flip) FlipTopCard(false);
    if (!cardFlip) {
        for (CardBase* c : cards) c->Flip(false, 0);
    }
    moveCtrl->SmartMove(cards, nullptr, index, 1.0f, engine::Ease::OutCirc, true);
    AddCards(cards, index);
    gameCtrl->CheckGamePoint();
}

// Called on the pile that received the cards, since it pops them from its own end. A move recorded
// with reverse set has its cards put in the opposite order before they go back.
void CardSlot::ReverseMove(const Move& move) {
    CardList cards = PopCards(move.count);
    if (move.reverse) std::reverse(cards.begin(), cards.end());
    CardSlot* from = MoveRule::Instance().Slot(move.from);
    if (!from) return;
    from->OnReverseMove(cards, move.flip, move.stackIndex, move.cardFlip);
}

void CardSlot::SmartMove(const CardList& cards, CardSlot* /*source*/, std::function<void()> onMoveComplete, bool big,
                         engine::Ease ease, float speed) {
    // The landing callback is wrapped so that an empty one is accepted. The pile's
    // mCardMoveAddSpeed is subtracted from the requested speed, so 1.0 with 0.2 set flies at 0.8.
    moveCtrl->SmartMove(
        cards,
        [cb = std::move(onMoveComplete)](MoveCardCtrl::State) {
            if (cb) cb();
        },
        -1, speed - mCardMoveAddSpeed, ease, big);
    // The cards join the stack now, not on landing, so win and point checks made right after the
    // move already see the new table.
    AddCards(cards, -1);
}

// The run is popped first so that GetTopCard returns the card it uncovered. If five cards lose a
// run of two and the third is face down, that card is turned and the move records it, which lets
// undo turn it down again. An empty pile or a face-up top card records false.
Move CardSlot::TakeRunAndRecord(int count, CardSlot* target) {
    PopCards(count);
    bool turned = false;
    if (CardBase* top = GetTopCard(); top && !top->flip) {
        FlipTopCard(true);
        turned = true;
        if (dynamic_cast<CardAnchor*>(this)) QuorlyGame::TAEvent::SendFunnelNewPlayerEvent("level1_cardflip_{0}");
    }
    MoveHistory::Instance().Add(
        Move::CreateMove(anchorIndex_, target->anchorIndex(), count, turned, 0, false, -1, true));
    return MoveHistory::Instance().Get().back();
}

// Precondition: cards is not empty, as its front card is used for the lookup and for the score.
// The cases differ in where the cards sit in this stack and what undo needs to know. The move is
// read back from the history after Add, and that stored entry supplies the score shown on landing.
Move CardSlot::CarryOut(const CardList& cards, CardSlot* target, const MoveWay& way) {
    Move m;
    const int count = static_cast<int>(cards.size());
    switch (way.take) {
        case MoveWay::Take::endRun: m = TakeRunAndRecord(count, target); break;
        case MoveWay::Take::oneCard: {
            auto it = std::find(cardStack.begin(), cardStack.end(), cards.front());
            if (it != cardStack.end()) cardStack.erase(it);
            MoveHistory::Instance().Add(Move::CreateMove(anchorIndex_, target->anchorIndex(), 1, false, 0, false,
                                                         way.stackIndex, way.cardFlip));
            m = MoveHistory::Instance().Get().back();
            break;
        }
        case MoveWay::Take::stockTop:
            // The stock deals from the front of its vector: taking 3 from a, b, c, d, e leaves d,
            // e. The caller must pass cards that match these first entries, because only their
            // number is used here.
            cardStack.erase(cardStack.begin(), cardStack.begin() + count);
            MoveHistory::Instance().Add(
                Move::CreateMove(anchorIndex_, target->anchorIndex(), count, false, 0, true, -1, way.cardFlip));
            m = MoveHistory::Instance().Get().back();
            break;
    }
    // The landing code runs later, when the card may already be gone, so it holds a weak reference
    // and shows the score only if the card still exists.
    engine::WeakRef<CardBase> card(cards.front());
    GamePlayControl* ctrl = gameCtrl;
    const int score = m.score;
    target->SmartMove(
        cards, this,
        [card, ctrl, score, check = way.checkDeadOnLanding, then = way.onLanded] {
            if (score != 0) {
                if (CardBase* c = card.Get()) c->ShowScore(score);
            }
            // The test for a dead table waits for the landing, so the no-more-moves reaction does
            // not start while the cards are still flying.
            if (check && !ctrl->CheckHaveNextMove()) ctrl->NoMoreMove(false);
            if (then) then();
        },
        way.big, way.ease, way.speed);
    if (way.refreshSource) SetRefresh();
    return m;
}

void CardSlot::OnPrepareSmartMove(const CardList& cards, CardSlot* target) {
    MoveWay way;
    way.ease = engine::Ease::OutQuad;
    way.speed = gameCtrl->cardFlySpeedValue;
    way.checkDeadOnLanding = true;
    CarryOut(cards, target, way);
}

// Returns false on each path, even after a successful move, so the result does not tell whether
// cards moved.
bool CardSlot::OnTapCard(CardBase* card) {
    if (!card->flip) return false;
    CardList run = PopTapCards(card, false);
    // Cards caught in the middle of a shake or drag go back to their stored position first, so the
    // flight or the refusal shake starts from there.
    ResetCards(run);
    if (run.empty()) return false;
    CardSlot* target = nullptr;
    if (!MoveRule::Instance().TestSmartMove(run, this, target)) {
        ++gameCtrl->errorTapTimes;
        OnDenySmartMove(run);
        return false;
    }
    OnPrepareSmartMove(run, target);
    if (PileIndex::IsSite(target->anchorIndex())) {
        gameCtrl->PlayComboSound(target, card);
    } else {
        gameCtrl->errorTapTimes = 0;
        engine::AudioManager::Get().PlaySound(target->anchorIndex() == PileIndex::Anchor(1) ? flyCardSound
                                                                                            : placeCardSound);
    }
    // The point check is left out once the game is won.
    if (!gameCtrl->CheckGameWin()) gameCtrl->CheckGamePoint();
    return false;
}

void CardSlot::OnDragCard(CardBase* card) {
    // Running moves of this pile are finished first, so the drag does not compete with a tween for
    // the same cards.
    engine::Tween::CompleteById(MoveTag());
    if (!card->Dragable()) return;
    CardList run = PopTapCards(card, false);
    ResetCards(run);
    if (run.empty()) return;
    moveCtrl->Set(run);
    moveCtrl->SetState(MoveCardCtrl::State::normal_move);
    card->state = CardBase::State::drag;
    if (HintFrame* hint = gameCtrl->uiHint) {
        // The hint frame goes level with the last card of the run: a run of three puts it 100
        // units below the dragged card. The empty check above also keeps size() - 1 from wrapping
        // around.
        const Vector3 local = card->transform()->localPosition() - Vector3{0, 50.0f * (run.size() - 1), 0};
        auto* parent = card->transform()->parent();
        hint->SetPosition(parent ? parent->TransformPoint(local) : local);
    }
}

void CardSlot::OnDraging(CardBase* card, engine::Vector2 delta) {
    moveCtrl->Move({delta.x, delta.y, 0});
    CardList run = PopTapCards(card, false);
    // Depths start at the controller's drag depth and rise by one per card, which keeps the
    // overlap inside the run.
    for (std::size_t i = 0; i < run.size(); ++i) run[i]->SetDepth(MoveCardCtrl::depth + static_cast<int>(i));
}

void CardSlot::DropCard(const CardList& cardList) {
    AddCards(cardList, -1);
    needRefresh = true;
}

bool CardSlot::OnDropCard(CardBase* card) {
    engine::Log::Debug("OnDropCard card = ", card->ToString());
    CardList run = moveCtrl->Cards();
    for (CardBase* c : run) {
        c->state = CardBase::State::ide;
        c->SetHighlight(false);
    }
    // An automatic move may have taken some of the dragged cards meanwhile: the run
    // must still be the end of this pile, or dropping it would duplicate and lose cards.
    if (run.empty() || PopTapCards(run.front(), false) != run) {
        // The controller forgets the run and the refresh lays out whatever this pile still holds;
        // no card changes piles.
        moveCtrl->SetState(MoveCardCtrl::State::none);
        moveCtrl->Set({});
        SetRefresh();
        return false;
    }
    CardSlot* target = nullptr;
    if (!run.empty() && MoveRule::Instance().Release(run, target)) {
        // The drag ends before CarryOut, because from then on the target's controller moves these
        // cards.
        moveCtrl->SetState(MoveCardCtrl::State::none);
        MoveWay way;
        way.ease = engine::Ease::OutCubic;
        way.speed = 1.067f;
        way.checkDeadOnLanding = true;
        CarryOut(run, target, way);
        const int ti = target->anchorIndex();
        engine::AudioManager::Get().PlaySound(PileIndex::IsSite(ti) || ti == PileIndex::Anchor(1) ? flyCardSound
                                                                                                  : placeCardSound);
        if (!gameCtrl->CheckGameWin()) gameCtrl->CheckGamePoint();
        needRefresh = true;
        return true;
    }
    // Refused: the run flies back into this pile, with the error feedback a refused tap gives.
    engine::AudioManager::Get().PlaySound("CardErro");
    moveCtrl->ReverseMove([](MoveCardCtrl::State) {});
    return false;
}

// Measures against the top card, or the pile itself when empty. Offsets must stay below 40 across
// and 80 up or down: 39 and 79 overlap, while 40 across does not.
bool CardSlot::IsOverlap(CardBase* card) {
    const CardBase* top = GetTopCard();
    const Vector3 ref = top ? top->GetPosition() : GetPosition();
    const Vector3 p = card->GetPosition();
    return std::fabs(ref.x - p.x) < 40 && std::fabs(ref.y - p.y) < 80;
}

bool CardSlot::CanDropCard(CardBase* /*card*/) { return false; }

// Gives the world positions the next num face-up cards would take. With spacings of 23 face down
// and 90 face up, a pile at y 380 holding two face-down cards and one face-up gives 380 - 46 - 90
// = 244, then 154. The sums are done in the parent's space and converted at the end.
std::vector<Vector3> CardSlot::GetEmptyPosition(int num) {
    const auto* t = transform();
    float y = t->localPosition().y;
    for (const CardBase* c : cardStack) y -= c->flip ? flipCardSpace_ : unflipCardSpace_;
    std::vector<Vector3> out;
    const Vector3 lp = t->localPosition();
    for (int i = 0; i < num; ++i) {
        const Vector3 local{lp.x, y - flipCardSpace_ * i, lp.z};
        out.push_back(t->parent() ? t->parent()->TransformPoint(local) : local);
    }
    return out;
}

CardBase* CardSlot::PopTopCard(bool remove) {
    if (cardStack.empty()) return nullptr;
    CardBase* c = cardStack.back();
    if (remove) cardStack.pop_back();
    return c;
}

// A card that is not in this pile gives an empty list and removes nothing; OnDropCard relies on
// that to notice a run that has changed.
CardList CardSlot::PopTapCards(CardBase* card, bool removeCard) {
    auto it = std::find(cardStack.begin(), cardStack.end(), card);
    CardList out(it, cardStack.end());
    if (removeCard) cardStack.erase(it, cardStack.end());
    return out;
}

Vector3 CardSlot::GetPosition() const { return transform()->position(); }

void CardSlot::Clear() {
    cardStack.clear();
    mCardMoveAddSpeed = 0;
}

CardList CardSlot::PopCards(int num) {
    // Asking for zero cards is allowed and gives an empty list without an error.
    if (num < 0 || static_cast<int>(cardStack.size()) < num) {
        engine::Log::Error("CardSlot ", type_, ": asked for ", num, " cards of ", cardStack.size());
        return {};
    }
    CardList out(cardStack.end() - num, cardStack.end());
    cardStack.erase(cardStack.end() - num, cardStack.end());
    return out;
}

void CardSlot::ResetCards(const CardList& cards) {
    for (CardBase* c : cards) {
        c->state = CardBase::State::ide;
        c->SetPosition(c->myPosition);
    }
}

void CardSlot::LateUpdate() {
    if (needRefresh) {
        // The flag is cleared before the layout, so a request made during Refresh is kept for the
        // next frame.
        needRefresh = false;
        Refresh();
    }
    if (moveCtrl) moveCtrl->OnUpdate();
}

// Defined here, not in the header, because unique_ptr needs the complete MoveCardCtrl type to
// destroy it, and the header only declares that class.
CardSlot::CardSlot() = default;
CardSlot::~CardSlot() = default;

void CardSlot::OnDestroy() { engine::Tween::KillById(MoveTag()); }

// The instance id keeps the tags of different piles apart, so completing or killing one pile's
// moves leaves the others running.
std::string CardSlot::MoveTag() const { return std::to_string(GetInstanceID()) + "MoveAnim"; }

}  // namespace SolitaireMarlune
