/*
 * Gives a card its face, position, movement and pointer handling, and leaves the rules of play to
 * the slot that holds it. Create, Init and SetCard run in that order, since Init finds the child
 * components that the later calls use. Pointer events pass checks on clickable, state and the
 * controller's Clickable before the tap, drag or drop goes to the slot. MoveTo animates the card
 * and keeps the controller's count of moving cards, and its completion asks the slot for a
 * refresh. While moving is set, SetPosition only records its target.
 */
#include "solitaire/cards/CardBase.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "data/records/ClientManager.h"
#include "data/GameEvent.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "effects/EffectPool.h"
#include "effects/UICardScoreEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/routine/Routine.h"
#include "engine/template/Template.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/StateAnimator.h"
#include "framework/ui/UIManager.h"
#include "solitaire/cards/NonDrawingGraphic.h"
#include "framework/helpers/Utils.h"
#include "solitaire/cards/CardSlot.h"
#include "solitaire/cards/CardStyleInGame.h"
#include "solitaire/control/GamePlayControl.h"
#include "solitaire/cards/PileIndex.h"

namespace SolitaireMarlune {

using Assets::Scripts::Utilities::Event::GameEvent;
using engine::Vector3;

CardBase* CardBase::Create(engine::Transform* parent, bool isFake) {
    engine::GameObject* go = engine::Template::Instantiate(kTemplate, parent);
    CardBase* card = go ? go->GetComponent<CardBase>() : nullptr;
    if (!card) {
        engine::Log::Error("CardBase: the card template \"", kTemplate, "\" has no card");
        // A template without a card component leaves no stray object behind; the caller gets null.
        if (go) engine::GameObject::DestroyImmediate(go);
        return nullptr;
    }
    if (isFake) {
        // A fake card is for show, so its touch surface is switched off.
        if (auto* touch = go->GetComponent<NonDrawingGraphic>()) touch->SetEnabled(false);
    }
    // The new card waits far off the board and inactive until the caller positions and shows it.
    go->transform()->SetLocalPosition({0, 9999, 0});
    go->transform()->SetLocalScale({1, 1, 1});
    go->SetActive(false);
    return card;
}

// Must run before SetCard: without styleGo and anim, flipping changes no picture and loading a
// front does nothing. The card stays unclickable until a finished move or its pile enables it.
void CardBase::Init() {
    _content = transform()->Find("Content");
    _puzzlePos = transform()->Find("Content/PuzzlePos");
    _puzzleUpPos = transform()->Find("Content/PuzzleUpPos");
    mCanvasGroup = GetComponent<engine::CanvasGroup>();
    anim = GetComponent<engine::StateAnimator>();
    styleGo = GetComponent<CardStyleInGame>();
    if (styleGo) styleGo->Init();
    myPosition = transform()->localPosition();
    clickable = false;
    state = State::ide;
    style = ClientManager::Instance().cardStyleData.index;
    // The pointer is converted to world units by the interface camera, so a drag
    // moves the card by exactly the finger's movement: the card stays under it.
    scaleDiff = 1;
}

void CardBase::Show(bool show) { gameObject()->SetActive(show); }

void CardBase::SetCard(CardSuit s, int r, bool f) {
    suit = s;
    rank = r;
    Flip(f, 0);
    // This is a reference to the shared settings, so each SetCard call writes these skin values
    // for the whole game, not for one card.
    auto& skin = ClientManager::Instance().mSettingData.skin;
    skin.rank = "1";
    skin.suit = "1";
    skin.pattern = "1";
    skin.cardBack = "Card-Back-BG-02";
    // Comes last because the front's name is built from suit and rank. The back is not loaded
    // here; callers use LoadCardBack.
    LoadCardFront();
}

void CardBase::LoadCardBack() {
    if (styleGo) styleGo->LoadCardBack();
}

void CardBase::LoadCardFront() {
    if (styleGo) styleGo->LoadCardFront(*this);
}

// The face objects are swapped at once and ani only picks the trigger: 0 goes straight to the
// resting pose, 1 and 2 play a turn, and a negative value sends none.
void CardBase::Flip(bool f, int ani) {
    flip = f;
    if (styleGo) {
        if (styleGo->uiCardFront) styleGo->uiCardFront->SetActive(f);
        if (styleGo->uiCardBack) styleGo->uiCardBack->SetActive(!f);
    }
    if (auto* shadow = frontShadow()) shadow->transform()->SetLocalEulerAngles({0, f ? 180.0f : 0.0f, 0});
    if (f) {
        if (ani < 0) return;
        if (ani == 0) {
            SetTrigger("front");
            return;
        }
        if (ani == 1) SetTrigger("flip_front");
        if (ani == 2) SetTrigger("deck_righthand_front");
        // Turning face up holds state at flip for 0.15 seconds, during which taps and drags are
        // refused. The weak reference covers a card destroyed in that time. Turning face down
        // leaves state alone.
        state = State::flip;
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
    // The running tween owns the transform. The position recorded here is replaced by the tween's
    // own target when it completes.
    if (moving) return;
    auto* t = transform();
    t->SetLocalScale({1, 1, 1});
    t->SetPosition(position);
    t->SetRotation(engine::Quaternion::Identity());
    if (mCanvasGroup) mCanvasGroup->alpha = 1;
}

Vector3 CardBase::GetPosition() const {
    auto* go = gameObject();
    return go && !go->IsDestroyed() ? transform()->position() : Vector3{};
}

void CardBase::SetDepth(int d) {
    auto* go = gameObject();
    if (!go || go->IsDestroyed()) return;
    // A flying card keeps its place in the drawing order, except when it belongs to the draw pile.
    if (moving && !(slot && slot->anchorIndex() == PileIndex::draw)) return;
    transform()->SetSiblingIndex(d);
}

int CardBase::GetDepth() const { return transform()->GetSiblingIndex(); }

// Goes through SetDepth, so outside the draw pile it has no effect once the card is moving; raise
// the card before calling MoveTo.
void CardBase::SetHighestDepth() { SetDepth(GamePlayControl::Instance().GetDeckCount()); }

void CardBase::MoveTo(Vector3 position, float speed, engine::Ease ease, bool refresh, bool big) {
    // A speed of 1.5 gives about 0.13 seconds; speed must be above zero.
    const float duration = 0.2f / speed;
    auto& ctrl = GamePlayControl::Instance();
    // Only a card at rest raises the count, so redirecting a card in mid-flight still counts as
    // one move for the single completion to take off.
    if (!moving) ++ctrl.cardIsMovingCount;
    // Has to come before ToBigAnim, whose scale and tilt tweens run on the same transform and
    // would be killed too.
    engine::DOKill(transform());
    moving = true;
    clickable = false;
    if (big) ToBigAnim(duration, position, ease);
    // Moves share an id per pile: instance id 42 gives "42MoveAnim", and a card without a slot
    // gives "nullMoveAnim".
    const std::string tag = (slot ? std::to_string(slot->GetInstanceID()) : std::string("null")) + "MoveAnim";
    engine::WeakRef<CardBase> self(this);
    engine::DOMove(transform(), position, duration).SetEase(ease).SetId(tag).OnComplete([self, position, refresh] {
        CardBase* c = self.Get();
        if (!c) return;
        // Listeners run while this card is still marked as moving and still included in
        // cardIsMovingCount.
        engine::Messenger::Broadcast(GameEvent::CardMoveFinished);
        auto& gpc = GamePlayControl::Instance();
        --gpc.cardIsMovingCount;
        if (c->slot && PileIndex::IsSite(c->slot->anchorIndex())) {
            engine::Log::Debug("card put in ", c->slot->type());
            gpc.CardPutInSite(c);
        }
        c->myPosition = position;
        c->moving = false;
        c->clickable = true;
        // The refresh comes after moving is cleared, since SetPosition would otherwise leave the
        // card where it is.
        if (refresh && c->slot) c->slot->SetRefresh();
    });
}

void CardBase::ToBigAnim(float duration, Vector3 position, engine::Ease ease) {
    auto* t = transform();
    // The three parts add up to the move's length: for 0.2 seconds, 0.07 to grow, 0.011 to hold
    // and 0.119 to shrink back.
    const float up = 0.35f * duration;
    const float wait = 0.055f * duration;
    const float down = duration - up - wait;
    engine::DOScale(t, 1.15f, up).SetEase(ease).OnComplete([t, down, wait] {
        engine::DOScale(t, 1.0f, down).SetDelay(wait);
    });
    // A target to the right tilts the card by -3.5 degrees; one to the left or straight above or
    // below tilts it by +3.5.
    const float tilt = t->position().x < position.x ? -3.5f : 3.5f;
    engine::DORotate(t, {0, 0, tilt}, up).SetEase(ease).OnComplete([t, down, wait] {
        engine::DORotate(t, {0, 0, 0}, down).SetDelay(wait);
    });
}

void CardBase::ShakeCard() {
    state = State::shake;
    SetTrigger("shake");
    PlayShakeMotion();
    // state is back at ide before the call returns, so input is not held up while the swing plays
    // on.
    state = State::ide;
    SetHighlight(false);
}

// The refusal shake: the card's drawing swings sideways three times, dying away,
// over the length of the template's "shake" state, and ends where it started.
// Only the drawn content moves, so the card's own position (and any move tween
// on it) is untouched.
void CardBase::PlayShakeMotion() {
    if (!_content) return;
    engine::Transform* content = _content;
    // A shake still running is finished first, so the content is back at rest before its position
    // is sampled; otherwise a half-swung offset would become the new rest position.
    engine::Tween::Kill(content, true);
    float length = 0.3f;
    if (anim)
        for (const auto& st : anim->states)
            if (st.name == "shake" && st.length > 0) length = st.length;
    constexpr float kAmplitude = 14, kSwings = 3;
    const Vector3 rest = content->localPosition();
    // Both tween callbacks hold this value, which keeps it alive as long as the tween.
    auto phase = std::make_shared<float>(0.0f);
    engine::Tween::To([phase] { return *phase; },
                      [content, rest, phase](float t) {
                          *phase = t;
                          // Three full sine waves shrink linearly: the first peak, at t = 1/12, is
                          // 14 * 11/12, about 12.8, and t = 1 gives 0.
                          const float x = kAmplitude * std::sin(t * kSwings * 2 * 3.14159265f) * (1 - t);
                          content->SetLocalPosition({rest.x + x, rest.y, rest.z});
                      },
                      1.0f, length)
        .SetEase(engine::Ease::Linear)
        .SetTarget(content)
        .OnKill([content, rest] { content->SetLocalPosition(rest); });
}

void CardBase::ShakeStop() {
    state = State::ide;
    SetHighlight(false);
}

// Puts the card back at its last recorded position; if it is moving, the tween carries on instead.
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

void CardBase::SetHighlight(bool show) {
    auto& ctrl = GamePlayControl::Instance();
    if (show && slot) {
        // The slot names the cards that go with this one, and the hint is placed on the first.
        // There is one hint for the table, so hiding it from any card hides it for all.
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

void CardBase::ShowScore(int num) {
    engine::GameObject* go = EffectPool::Instance().PopEffect(EffectPool::SCORE_IN, 2.0f, "eff_prefab");
    if (!go) return;
    engine::Transform* panel = GameScreenHooks::Get().GamePanel();
    if (!panel) panel = transform()->parent();
    go->transform()->SetParent(panel, false);
    // The effect hangs under the panel, so the card's world position is converted to the panel's
    // space before the 200-unit lift.
    const Vector3 local = panel ? panel->InverseTransformPoint(GetPosition()) : GetPosition();
    go->transform()->SetLocalPosition(local + Vector3{0, 200, 0});
    if (auto* effect = go->GetComponent<UICardScoreEffect>()) effect->Init(num);
}

CardBase* CardBase::Duplicate(bool isFake) {
    CardBase* copy = Create(transform()->parent(), isFake);
    copy->Init();
    copy->transform()->SetPosition(GetPosition());
    copy->SetCard(suit, rank, flip);
    // The copy points to the same slot but is not added to that slot's stack here.
    copy->slot = slot;
    copy->style = style;
    copy->LoadCardBack();
    copy->Show(true);
    // SetCard already flipped the copy while it was inactive; this repeats the trigger now that it
    // is shown.
    copy->Flip(flip, 0);
    return copy;
}

std::string CardBase::ToString() const {
    static constexpr const char* kSuitNames[] = {"SPADE", "HEART", "CLUB", "DIAMOND", "ALL"};
    const int si = static_cast<int>(suit);
    // A suit value outside 0 to 4 prints as "?" instead of reading past the table.
    return "Card suit = " + std::string(si >= 0 && si <= 4 ? kSuitNames[si] : "?") +
           ", rank = " + std::to_string(rank) + ", flip = " + (flip ? "True" : "False");
}

Vector3 CardBase::PointerWorld(const engine::PointerEventData& e) const {
    engine::Camera* cam = GamePlayControl::Instance().gameCamera;
    if (!cam) return {e.position.x, e.position.y, 0};
    // The pointer has no depth of its own, so it borrows the card's; the world point then lies
    // level with the card. Without a camera, raw screen coordinates are returned.
    const float depth = cam->WorldToScreenPoint(GetPosition()).z;
    Vector3 w = cam->ScreenToWorldPoint({e.position.x, e.position.y, depth});
    return {w.x, w.y, GetPosition().z};
}

void CardBase::OnPointerDown(engine::PointerEventData&) {
    engine::Messenger::Broadcast(GameEvent::TapCard);
    auto& ctrl = GamePlayControl::Instance();
    if (flip && clickable && state == State::ide && ctrl.Clickable()) {
        engine::WeakRef<CardBase> self(this);
        // The highlight waits 0.2 seconds under a tag that OnPointerUp stops, so a quick tap does
        // not flash the hint.
        engine::Routines::Start(this,
                                QuorlyGame::Utils::DoWaitFor(0.2f,
                                                             [self] {
                                                                 if (auto* c = self.Get()) c->SetHighlight(true);
                                                             }),
                                "dragable");
    }
    // Runs for any press, even on a card that cannot be played, because it still counts as player
    // activity.
    ctrl.ResetAutoHintCardTimer();
    ctrl.longTimeNoOperateFlag = false;
    engine::Messenger::Broadcast(GameEvent::OperateInGame);
}

void CardBase::OnPointerUp(engine::PointerEventData&) {
    engine::Routines::StopTag(this, "dragable");
    SetHighlight(false);
}

void CardBase::OnPointerClick(engine::PointerEventData&) {
    if (!clickable || state != State::ide || !GamePlayControl::Instance().Clickable() || !slot) return;
    // While the slot handles the tap, state is click, so other pointer handlers refuse the card;
    // afterwards it is ide, whatever the slot set.
    state = State::click;
    slot->OnTapCard(this);
    state = State::ide;
    SetHighlight(false);
}

void CardBase::OnBeginDrag(engine::PointerEventData& e) {
    auto& ctrl = GamePlayControl::Instance();
    if (clickable) {
        if (state != State::ide || !ctrl.Clickable() || !slot) return;
        // The grip is where the finger went down, not where the drag threshold was
        // passed: the card then stays under the finger from the first drag step.
        engine::PointerEventData atPress = e;
        atPress.position = e.pressPosition;
        const Vector3 w = PointerWorld(atPress);
        const Vector3 p = GetPosition();
        // Distance from finger to card origin: a card at (100, 50) pressed at (90, 40) stores (10,
        // 10). state is not set to drag here, and OnDrag and OnEndDrag do nothing unless it is by
        // then.
        offset = {p.x - w.x, p.y - w.y};
        slot->OnDragCard(this);
    } else if (flip && ctrl.Clickable()) {
        // A face-up card that cannot be dragged only swells and tilts; the pointer position just
        // picks the side.
        ToBigAnim(0.3f, PointerWorld(e), engine::Ease::Linear);
    }
}

void CardBase::OnDrag(engine::PointerEventData& e) {
    if (state != State::drag || !slot) return;
    const Vector3 w = PointerWorld(e);
    const Vector3 p = GetPosition();
    // The step still missing from the card's current place: with that grip, a finger at (95, 40)
    // gives (95 - 100 + 10, 40 - 50 + 10) = (5, 0), and once the card has moved the next step is
    // zero.
    const engine::Vector2 delta{scaleDiff * (w.x - p.x + offset.x), scaleDiff * (w.y - p.y + offset.y)};
    slot->OnDraging(this, delta);
}

void CardBase::OnEndDrag(engine::PointerEventData&) {
    if (state != State::drag || !slot) return;
    slot->OnDropCard(this);
}

void CardBase::SetTrigger(const std::string& name) {
    if (anim) anim->SetTrigger(name);
    // The trigger history is bounded: at 64 entries the oldest 32 go before the new one is added.
    // Names are recorded even without an animator.
    if (triggers_.size() >= 64) triggers_.erase(triggers_.begin(), triggers_.begin() + 32);
    triggers_.push_back(name);
}

void CardBase::OnDestroy() {
    // The tweens hold plain transform pointers, so they must end before the transforms do.
    engine::DOKill(transform());
    if (_content) engine::Tween::Kill(_content);
}

}  // namespace SolitaireMarlune
