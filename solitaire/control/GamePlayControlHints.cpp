/*
 * Finds a move to suggest and shows it as a frame around the cards, with copies of them flying to
 * their target when the player asked. A request starts a repeating timer, while a separate routine
 * polls once a second for idleness and asks for automatic hints. Both go through DoShowHint, which
 * refuses while a frame is still showing, then through the move search to one of the two animation
 * methods. The frame, the list of copies and the time of last input are shared state, and
 * ResetHintCards must clear a finished hint before the next one can appear.
 */
#include "solitaire/control/GamePlayControl.h"
#include "solitaire/control/GamePlayControlTimers.h"

#include <algorithm>
#include <cstdio>

#include "data/records/ClientManager.h"
#include "data/CommonEvent.h"
#include "data/GameEvent.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "framework/ScheduleManager.h"
#include "framework/helpers/Utils.h"
#include "engine/input/Input.h"
#include "framework/ui/UIManager.h"
#include "solitaire/cards/DealCardsAni.h"
#include "solitaire/control/GameReason.h"
#include "solitaire/moves/SmartMoveSearch.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "services/TAEvent.h"
#include "solitaire/cards/CardBase.h"
#include "solitaire/cards/CardDeck.h"
#include "solitaire/cards/CardDraw.h"
#include "solitaire/control/GameManager.h"
#include "solitaire/moves/MoveHistory.h"

namespace SolitaireMarlune {

using Assets::Scripts::Game::Logic::GameManager;
using Assets::Scripts::Utilities::Event::CommonEvent;
using Assets::Scripts::Utilities::Event::GameEvent;

namespace {

// Gives the object its own canvas on a sorting layer, so that it draws (and, when
// asked, takes touches) above a guide's mask; returns what was added.
std::vector<engine::Component*> AddCanvas(engine::GameObject* go, const std::string& layer, int order, bool touches) {
    std::vector<engine::Component*> added;
    if (!go) return added;
    auto* canvas = go->GetComponent<engine::Canvas>();
    if (!canvas) {
        canvas = go->AddComponent<engine::Canvas>();
        // Only a canvas created here is recorded, so the later cleanup does not destroy one the
        // object already had.
        added.push_back(canvas);
    }
    canvas->overrideSorting = true;
    canvas->sortingLayerName = layer;
    canvas->sortingOrder = order;
    if (touches && !go->GetComponent<engine::GraphicRaycaster>())
        added.push_back(go->AddComponent<engine::GraphicRaycaster>());
    return added;
}
}  // namespace

// ---------------------------------------------------------------------------
// Hints and the idle timer

void GamePlayControl::ShowHint() {
    // Marks the next card hint as asked for by the player. PlayShowHintAni consumes the flag, so
    // timed repeats of the same hint are not taken for new requests.
    newHint = true;
    StopHintAnimation();
    StartHintAnimation();
    DoShowHint(false);
}

void GamePlayControl::StartHintAnimation() {
    // Starts at 1 to count the showing that ShowHint makes itself. With a maximum of 3, two timer
    // calls follow: the count goes to 2, then 3, and the loop stops.
    curHintAnimationLoopTimes = 1;
    hintAnimLoop = true;
    if (auto* sm = ScheduleManager::Instance())
        sm->On(hintAnimationInternal,
               ScheduleUpdateHandler::Keyed(this, kHintLoopTimerId, [this](float secs) { LoopHintAnimation(secs); }),
               2147483647);
}

void GamePlayControl::StopHintAnimation() {
    hintAnimLoop = false;
    // The callback is null because removal needs only the owner and the timer id.
    if (auto* sm = ScheduleManager::Instance()) sm->Off(ScheduleUpdateHandler::Keyed(this, kHintLoopTimerId, nullptr));
}

void GamePlayControl::LoopHintAnimation(float /*seconds*/) {
    DoShowHint(false);
    ++curHintAnimationLoopTimes;
    // A maximum of -1 means no limit, which the prop guide uses to keep the hint going.
    if (maxHintAnimationLoopTimes != -1 && curHintAnimationLoopTimes >= maxHintAnimationLoopTimes) StopHintAnimation();
}

void GamePlayControl::DoShowHint(bool isAuto) {
    // A visible frame means the previous hint is still running, so a timer call that comes too
    // early shows nothing, though LoopHintAnimation still counts it.
    if (uiHint && uiHint->gameObject()->activeSelf()) return;
    if (autoPlaying) return;
    ShowSmartMoveHint(isAuto, false);
}

// Returns true only when the search finds a move; suggesting the stock as a fallback still returns
// false. With onlyForTest the answer is given without showing anything.
bool GamePlayControl::ShowSmartMoveHint(bool isAuto, bool onlyForTest) {
    QuorlyGame::TAEvent::SendHintEvent();
    const bool draw3 = dealDraw3_;
    if (auto found = SmartMoveSearch::Find(draw3)) {
        if (onlyForTest) return true;
        if (found->shineStock) {
            const auto at = cardDeck->GetEmptyPosition(1).front();
            PlayShiningHintAni(CardBase::width, CardBase::height, at.x, at.y, at.z, draw3 ? isAuto : true);
        } else {
            PlayShowHintAni(found->cards, found->target, isAuto);
        }
        return true;
    }
    if (onlyForTest) return false;
    // No move was found, so the stock is the next choice: its top card is shown going to cardDraw.
    // With an empty stock and cards left in cardDraw, the frame marks the empty stock place
    // instead.
    if (cardDeck->Count() > 0) {
        PlayShowHintAni({cardDeck->GetTopCard()}, cardDraw, isAuto);
    } else if (cardDraw->Count() > 0) {
        const auto at = cardDeck->GetEmptyPosition(1).front();
        PlayShiningHintAni(CardBase::width, CardBase::height, at.x, at.y, at.z, false);
    } else if (!isAuto) {
        // Reached with both piles empty. An idle check stays silent here; only a player's request
        // reports that no move is left.
        NoMoreMove(false);
    }
    return false;
}

void GamePlayControl::PlayShiningHintAni(float width, float height, float x, float y, float z, bool isAuto) {
    if (!uiHint) return;
    // Sized for this hint: the frame would otherwise keep the size of the previous one.
    uiHint->SetSize(width, height);
    uiHint->SetPosition({x, y, z});
    uiHint->Show(true, isAuto);
    uiHint->SetHintGuideTxt({}, nullptr);
}

void GamePlayControl::SetAutoHintSwitch(bool isOn) {
    StopHintTimer();
    // Turning the switch off also removes a hint that is on screen, unless auto-play is running.
    if (isOn) RestartHintTimer();
    else ResetAutoHintCardTimer();
}

void GamePlayControl::SettingAutoHintSwitch(bool isOn) {
    SetAutoHintSwitch(isOn);
    QuorlyGame::TAEvent::SendUserProps(QuorlyGame::TAEventType::SET, "auto_hint", isOn);
}

void GamePlayControl::OnContinueGame() { RestartHintTimer(); }

void GamePlayControl::StopHintTimer() { engine::Routines::StopTag(this, kHintTimerTag); }

void GamePlayControl::RestartHintTimer() {
    // Stopping by tag first keeps a single polling routine per control, and the new one reads its
    // delay afresh.
    StopHintTimer();
    engine::Routines::Start(this, CheckHintTimer(), kHintTimerTag);
}

engine::Routine GamePlayControl::CheckHintTimer() {
    bool first = true;
    auto& client = ClientManager::Instance();
    // Compared strictly below, so with a delay of 3 a difference of 3 is not enough and 4 is the
    // first that passes.
    const std::int64_t delay = client.mGameEventData.completeDeals != 0 ? 4 : 3;
    lastInputTimeStamp = QuorlyGame::Utils::GetUnixTime();
    while (true) {
        const bool active = !GameManager::Instance().pause() && !autoPlaying;
        // Until play has been active once, the idle branch may run even while the game is paused;
        // after that it needs an unpaused game without auto-play.
        if (active) first = false;
        const bool busy = !(UIManager::Instance().OnlyGameUI() && cardIsMovingCount == 0 && !hintAnimLoop) ||
                          GameScreenHooks::Get().DoingGuide();
        const std::int64_t now = QuorlyGame::Utils::GetUnixTime();
        if (busy) {
            // An open panel, a moving card, a repeating hint or a guide counts as activity, so the
            // idle time starts over once it ends.
            lastInputTimeStamp = now;
            longTimeNoOperateFlag = false;
        } else if ((first || active) && now - lastInputTimeStamp > delay) {
            // Restarting the clock spaces automatic hints by the same delay. They are given only
            // while no deal has been completed.
            lastInputTimeStamp = now;
            if (client.mGameEventData.completeDeals == 0) DoShowHint(true);
            // The flag limits the broadcast to once per idle stretch; the busy branch arms it
            // again.
            if (!longTimeNoOperateFlag) {
                longTimeNoOperateFlag = true;
                engine::Messenger::Broadcast(GameEvent::LongTimeNoOperateInGame);
            }
        }
        co_await engine::Wait::Seconds(1);
    }
}

// ---------------------------------------------------------------------------
// The hint animation

void GamePlayControl::PlayShowHintAni(const std::vector<CardBase*>& cards, CardSlot* target, bool isAuto) {
    // The first card is read right below, so an empty list must end here.
    if (cards.empty()) return;
    CardBase* first = cards.front();
    // 1. The frame covers the cards: a card's size, 90 taller and 45 lower for each further card.
    const float extra = static_cast<float>(cards.size() - 1);
    engine::Vector3 local = first->transform()->localPosition();
    // 45 is half of 90, so a frame placed by its middle grows downward and keeps its top edge. For
    // three cards extra is 2: 180 taller and 90 lower.
    local.y -= 45.0f * extra;
    auto* parent = first->transform()->parent();
    const engine::Vector3 at = parent ? parent->TransformPoint(local) : local;
    if (uiHint) {
        uiHint->Show(true, isAuto);
        // The frame is sized in table units, so it takes the table's scale (which the
        // table's layout sets for the screen).
        if (engine::Transform* hintParent = uiHint->transform()->parent()) {
            const float parentScale = hintParent->lossyScale().x;
            // Dividing by the parent's scale cancels it: a table scale of 0.5 under a parent scale
            // of 2 gives a local scale of 0.25. A zero parent scale would divide by zero and is
            // skipped.
            if (parentScale != 0) uiHint->transform()->SetLocalScale(transform()->lossyScale() / parentScale);
        }
        uiHint->SetSize(CardBase::width, CardBase::height + 90.0f * extra);
        uiHint->SetHintGuideTxt(cards, target);
    }
    if (target && newHint) {
        // 2. A player's request: asking again for the same hint gives the spent prop back.
        newHint = false;
        CardBase* to = target->GetTopCard();
        // Must be compared before the two fields are overwritten. UndoMove clears them, so a hint
        // asked for after an undo counts as new.
        const bool same = hintFrom == first && hintTo == to;
        hintFrom = first;
        hintTo = to;
        auto& gm = GameManager::Instance();
        if (same && !gm.InfiniteProps()) {
            gm.AddHintProp(1, "coin");
            engine::Messenger::Broadcast(GameEvent::UpdatePropUI);
        }
        // 3. During the prop guide the frame and the cards show above the guide's mask,
        // and the hint repeats until the player taps a card.
        const auto panels = UIManager::Instance().ActivePanels();
        if (std::find(panels.begin(), panels.end(), UIPanelType::PropGuide) != panels.end()) {
            auto lift = [this](engine::GameObject* go, int order, bool touches) {
                for (engine::Component* c : AddCanvas(go, "UI2", order, touches)) liftedCanvases_.emplace_back(c);
            };
            if (uiHint) lift(uiHint->gameObject(), 2, true);
            lift(first->gameObject(), 2, true);
            if (to) lift(to->gameObject(), 1, false);
            // A second request during the guide finds -1 here; without this test it would
            // overwrite the limit that FinishHintGuide has to restore.
            if (maxHintAnimationLoopTimes != -1) defaultMaxHintTimes = maxHintAnimationLoopTimes;
            maxHintAnimationLoopTimes = -1;
            // Removing the old listener first avoids two of them after a repeated request. The
            // field's address serves just as an owner key, separate from the control itself.
            engine::Messenger::RemoveOwner(&defaultMaxHintTimes);
            engine::Messenger::AddListener<>(
                GameEvent::TapCard, [this] { FinishHintGuide(); }, &defaultMaxHintTimes);
        }
    }
    // 4. Place the frame; an automatic hint only frames the cards.
    if (uiHint) uiHint->SetPosition(at);
    if (isAuto || !target) return;
    // 5. Copies of the cards fly to where they would go, the frame with them.
    const bool guide = maxHintAnimationLoopTimes == -1;
    for (CardBase* card : cards) {
        CardBase* copy = card->Duplicate(true);
        // Only the copy is turned face up; the real card stays as it is.
        if (target == cardDraw) copy->Flip(true, 0);
        // Order 3 puts the copies above the originals, which were lifted to order 2.
        if (guide)
            for (engine::Component* c : AddCanvas(copy->gameObject(), "UI2", 3, true)) liftedCanvases_.emplace_back(c);
        hintCards.push_back(copy);
    }
    hintCtrl.sourceSlot = target;
    // The flight can outlast the control, so the callback holds a weak reference and does nothing
    // once the control is gone.
    engine::WeakRef<GamePlayControl> self(this);
    hintCtrl.HintMove(hintCards, uiHint ? uiHint->gameObject() : nullptr, [self](HintMoveCtrl::State) {
        if (auto* c = self.Get()) c->ResetHintCards();
    });
}

void GamePlayControl::ResetHintCards() {
    // While the move controller reports protection, nothing is cleared, neither copies nor frame.
    if (hintCtrl.IsProtect()) return;
    try {
        // The copies fade out and go; the frame hides at once.
        for (CardBase* copy : hintCards) {
            engine::WeakRef<CardBase> ref(copy);
            if (!ref) continue;
            engine::CanvasGroup* group = copy->canvasGroup();
            if (!group) group = copy->gameObject()->AddComponent<engine::CanvasGroup>();
            engine::WeakRef<engine::CanvasGroup> g(group);
            engine::Tween::To([g] { return g ? g->alpha : 0.0f; },
                              [g](float a) {
                                  if (g) g->alpha = a;
                              },
                              0.0f, 0.25f);
            // The destroy waits 0.3 seconds, slightly longer than the 0.25 second fade, so a copy
            // does not vanish half faded.
            QuorlyGame::Utils::WaitFor(0.3f, [ref] {
                if (CardBase* c = ref.Get()) engine::GameObject::Destroy(c->gameObject());
            });
        }
        // Cleared at once, while the copies are still fading; their delayed destruction relies on
        // its own weak references, not on this list.
        hintCards.clear();
        hintCtrl.Clear();
        if (uiHint) uiHint->Show(false, true);
    } catch (const std::exception& e) {
        engine::Log::Error("error!!! ", e.what());
        if (uiHint) uiHint->Show(false, true);
    }
}

engine::Task<void> GamePlayControl::FinishHintGuide() {
    // If the endless loop has already counted past the restored limit, its next call stops it.
    maxHintAnimationLoopTimes = defaultMaxHintTimes;
    engine::Messenger::RemoveOwner(&defaultMaxHintTimes);
    engine::WeakRef<GamePlayControl> self(this);
    co_await engine::Wait::Seconds(0.3);
    // The control may be destroyed during the wait, so no member is touched before this check.
    if (!self) co_return;
    for (auto& ref : liftedCanvases_)
        if (engine::Component* c = ref.Get()) engine::GameObject::Destroy(c);
    liftedCanvases_.clear();
}

void GamePlayControl::ResetAutoHintCardTimer() {
    lastInputTimeStamp = QuorlyGame::Utils::GetUnixTime();
    // Moving the time forward restarts the idle wait; during auto-play only that happens.
    if (!autoPlaying) ResetHintCards();
}

}  // namespace SolitaireMarlune
