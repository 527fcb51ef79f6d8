/*
 * Models one card on the table: its suit, rank and face, its place, and the tweens that move it. A
 * card from Create is hidden and needs Init, SetCard and Show, the order Duplicate follows. While
 * MoveTo runs, the moving flag makes SetPosition and SetDepth hold back, and the controller's
 * cardIsMovingCount includes the card. Looks are left to styleGo, which may be null.
 */
#include "solitaire/CardBase.h"

#include "data/ClientManager.h"
#include "data/GameEvent.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/tween/TransformTweens.h"
#include "framework/Utils.h"
#include "solitaire/CardSlot.h"
#include "solitaire/CardStyleInGame.h"
#include "solitaire/GamePlayControl.h"

namespace SolitaireMarlune {

using Assets::Scripts::Utilities::Event::GameEvent;
using engine::Vector3;

// The child names have to match the paths Init searches for. The card starts inactive and far off
// the table at y 9999.
CardBase* CardBase::Create(engine::Transform* parent, bool isFake) {
    auto* go = engine::GameObject::Create("CardBaseNew", parent);
    auto* content = engine::GameObject::Create("Content", go->transform());
    engine::GameObject::Create("PuzzlePos", content->transform());
    engine::GameObject::Create("PuzzleUpPos", content->transform());
    (void)isFake;
    auto* card = go->AddComponent<CardBase>();
    go->transform()->SetLocalPosition({0, 9999, 0});
    go->transform()->SetLocalScale({1, 1, 1});
    go->SetActive(false);
    return card;
}

void CardBase::Init() {
    _puzzlePos = transform()->Find("Content/PuzzlePos");
    _puzzleUpPos = transform()->Find("Content/PuzzleUpPos");
    myPosition = transform()->localPosition();
    clickable = false;
    state = State::ide;
    style = ClientManager::Instance().cardStyleData.index;
    scaleDiff = 1;
}

void CardBase::Show(bool show) { gameObject()->SetActive(show); }

void CardBase::SetCard(CardSuit s, int r, bool f) {
    suit = s;
    rank = r;
    Flip(f, 0);
    auto& skin = ClientManager::Instance().mSettingData.skin;
    skin.rank = "1";
    skin.suit = "1";
    skin.pattern = "1";
    skin.cardBack = "Card-Back-BG-02";
    LoadCardFront();
}

void CardBase::LoadCardBack() {
    if (styleGo) styleGo->LoadCardBack();
}

void CardBase::LoadCardFront() {
    if (styleGo) styleGo->LoadCardFront(*this);
}

// ani picks the trigger: 0 sets the face at once, 1 turns the card, 2 turns it as a deck card, and
// a negative value records none. Only a turn to the front with ani above 0 enters State::flip; a
// turn to the back leaves state alone.
void CardBase::Flip(bool f, int ani) {
    flip = f;
    if (auto* shadow = frontShadow()) shadow->transform()->SetLocalEulerAngles({0, f ? 180.0f : 0.0f, 0});
    if (f) {
        if (ani < 0) return;
        if (ani == 0) {
            SetTrigger("front");
            return;
        }
        if (ani == 1) SetTrigger("flip_front");
        if (ani == 2) SetTrigger("deck_righthand_front");
        state = State::flip;
        // The card may be destroyed within the 0.15 s, so the timer holds a weak reference.
        engine::WeakRef<CardBase> self(this);
        QuorlyGame::Utils::WaitFor(0.15f, [self] {
            if (auto* c = self.Get()) c->FlipStop();
        });
        return;
    }
    if (ani == 0) SetTrigger("back");
    if (ani == 1) SetTrigger("flip_back");
    if (ani == 2) SetTrigger("deck_righthand_back");
}

void CardBase::SetPosition(Vector3 position) {
    myPosition = position;
    // The running tween owns the transform; only the stored position changes.
    if (moving) return;
    auto* t = transform();
    t->SetLocalScale({1, 1, 1});
    t->SetPosition(position);
    t->SetRotation(engine::Quaternion::Identity());
}

Vector3 CardBase::GetPosition() const {
    auto* go = gameObject();
    return go && !go->IsDestroyed() ? transform()->position() : Vector3{};
}

void CardBase::SetDepth(int d) {
    auto* go = gameObject();
    if (!go || go->IsDestroyed()) return;
    // A card in flight keeps its drawing order, except in a slot with anchorIndex 5.
    // SetHighestDepth passes through here too, so it has to be called before MoveTo.
    if (moving && !(slot && slot->anchorIndex() == 5)) return;
    transform()->SetSiblingIndex(d);
}

int CardBase::GetDepth() const { return transform()->GetSiblingIndex(); }

void CardBase::SetHighestDepth() { SetDepth(GamePlayControl::Instance().GetDeckCount()); }

void CardBase::MoveTo(Vector3 position, float speed, engine::Ease ease, bool refresh, bool big) {
    // speed must be above zero; 1 gives 0.2 s and 2 gives 0.1 s.
    const float duration = 0.2f / speed;
    auto& ctrl = GamePlayControl::Instance();
    // A card redirected in flight is already counted; its old tween is killed and the new one's
    // completion takes the count down.
    if (!moving) ++ctrl.cardIsMovingCount;
    // Must come before ToBigAnim, whose tweens run on the same transform and would be killed too.
    engine::DOKill(transform());
    moving = true;
    clickable = false;
    if (big) ToBigAnim(duration, position, ease);
    const std::string tag = (slot ? std::to_string(slot->GetInstanceID()) : std::string("null")) + "MoveAnim";
    engine::WeakRef<CardBase> self(this);
    engine::DOMove(transform(), position, duration).SetEase(ease).SetId(tag).OnComplete([self, position, refresh] {
        CardBase* c = self.Get();
        if (!c) return;
        // Listeners run while this card still counts as moving; the counter and the flags change
        // only afterwards.
        engine::Messenger::Broadcast(GameEvent::CardMoveFinished);
        auto& gpc = GamePlayControl::Instance();
        --gpc.cardIsMovingCount;
        if (c->slot && c->slot->anchorIndex() <= 3) {
            engine::Log::Debug("card put in ", c->slot->type());
            gpc.CardPutInSite(c);
        }
        c->myPosition = position;
        c->moving = false;
        c->clickable = true;
        // Comes last, so the slot's refresh finds the card settled and SetPosition can place it
        // again.
        if (refresh && c->slot) c->slot->SetRefresh();
    });
}

// Swells and tilts the card, then settles it as the move ends. For 0.2 s: up 0.07, wait 0.011,
// down 0.119.
void CardBase::ToBigAnim(float duration, Vector3 position, engine::Ease ease) {
    auto* t = transform();
    const float up = 0.35f * duration;
    const float wait = 0.055f * duration;
    const float down = duration - up - wait;
    engine::DOScale(t, 1.15f, up).SetEase(ease).OnComplete([t, down, wait] {
        engine::DOScale(t, 1.0f, down).SetDelay(wait);
    });
    // Leans by the direction of travel: -3.5 degrees when moving right, otherwise 3.5, also when x
    // is equal.
    const float tilt = t->position().x < position.x ? -3.5f : 3.5f;
    engine::DORotate(t, {0, 0, tilt}, up).SetEase(ease).OnComplete([t, down, wait] {
        engine::DORotate(t, {0, 0, 0}, down).SetDelay(wait);
    });
}

void CardBase::ShakeCard() {
    state = State::shake;
    SetTrigger("shake");
    state = State::ide;
    SetHighlight(false);
}

void CardBase::ShakeStop() {
    state = State::ide;
    SetHighlight(false);
}

void CardBase::StopShaking() {
    state = State::ide;
    SetPosition(myPosition);
}

void CardBase::FlipStop() {
    state = State::ide;
    SetHighlight(false);
}

void CardBase::SetIdle() {
    state = State::ide;
    SetHighlight(false);
}

// Hiding resets the controller's hint cards, not just this card, so FlipStop and SetIdle do that
// as well. Showing does nothing for a card without a slot.
void CardBase::SetHighlight(bool show) {
    auto& ctrl = GamePlayControl::Instance();
    if (show && slot) {
        ctrl.PlayShowHintAni(slot->PopTapCards(this, false), nullptr, true);
    } else if (!show) {
        ctrl.ResetHintCards();
    }
}

engine::GameObject* CardBase::frontShadow() const { return styleGo ? styleGo->uiShadow : nullptr; }
engine::GameObject* CardBase::highlight() const { return styleGo ? styleGo->uiLight : nullptr; }

void CardBase::ShowShadows() {
    if (auto* s = frontShadow()) s->SetActive(true);
}

void CardBase::HideShadows() {
    if (auto* s = frontShadow()) s->SetActive(false);
}

void CardBase::ShowScore(int num) { (void)num; }

CardBase* CardBase::Duplicate(bool isFake) {
    CardBase* copy = Create(transform()->parent(), isFake);
    copy->Init();
    copy->transform()->SetPosition(GetPosition());
    copy->SetCard(suit, rank, flip);
    copy->slot = slot;
    // Set after Init, which would overwrite it with the current setting.
    copy->style = style;
    copy->LoadCardBack();
    copy->Show(true);
    copy->Flip(flip, 0);
    return copy;
}

std::string CardBase::ToString() const {
    static constexpr const char* kSuitNames[] = {"SPADE", "HEART", "CLUB", "DIAMOND", "ALL"};
    const int si = static_cast<int>(suit);
    return "Card suit = " + std::string(si >= 0 && si <= 4 ? kSuitNames[si] : "?") + ", rank = " + std::to_string(rank) +
           ", flip = " + (flip ? "True" : "False");
}

void CardBase::SetTrigger(const std::string& name) {
    // Keeps the record bounded: at 64 entries the oldest 32 go, leaving 33 after the push.
    if (triggers_.size() >= 64) triggers_.erase(triggers_.begin(), triggers_.begin() + 32);
    triggers_.push_back(name);
}

// ToBigAnim's callbacks hold a bare transform pointer, so its tweens must not outlive the card.
void CardBase::OnDestroy() { engine::DOKill(transform()); }

}  // namespace SolitaireMarlune
