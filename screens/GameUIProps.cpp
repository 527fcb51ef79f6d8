// The undo and hint props of the game screen: their badges (count, "Add" when none is
// left, the infinity mark in free play), the undo lock of the early deals, the two
// buttons, the purchase panel when a prop is missing, and the bought icons flying back
// to their button one by one.
#include <memory>

#include "data/CommonEvent.h"
#include "data/GameEvent.h"
#include "data/ItemGetAnimInfo.h"
#include "data/records/ClientManager.h"
#include "effects/CurveController.h"
#include "effects/HelperFlyIcon.h"
#include "effects/HelperVisuals.h"
#include "engine/audio/AudioManager.h"
#include "engine/events/Messenger.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/platform/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/StateAnimator.h"
#include "framework/GameController.h"
#include "framework/ViewManager.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/DisplayWidgets.h"
#include "screens/GameUI.h"
#include "screens/GameUINodes.h"
#include "solitaire/control/GameManager.h"
#include "solitaire/control/GamePlayControl.h"

namespace {
using Assets::Scripts::Game::Logic::GameManager;
using Assets::Scripts::Utilities::Event::GameEvent;
using namespace GameUINodes;

// The badges can be written in two ways: UpdateGamePropUI sets them from the counts GameManager
// holds, while AddHint and AddUndo add to the number the badge already shows. Both button handlers
// follow one order: announce the click, offer a purchase if the prop is missing, stop if the table
// takes no clicks, then spend and act. PropFlyAnim sends a pack to its button as single icons and
// reports each landing with ItemGetAnimFinish, closing its queue ticket at the last one.
// FindPropNodes has to run first, after btnHint and btnUndo are set, because the rest works
// through the references it stores.
constexpr const char* kPropItemPath = "UIPrefab/FlyItemPrefab/PropItem";
// The infinity sign shown on the badges in free play.
constexpr const char* kInfinity = "\u221e";

// The timings of a prop flight, taken from its curve set when the flight starts.
struct PropFlight {
    // Held by value because the flight routine goes on after PropFlyAnim has returned. `time` is
    // one icon's travel and `internalTime` the gap between two departures: with 0.8 and 0.1, three
    // icons leave at 0, 0.1 and 0.2 s and the last lands at about 1.0 s.
    float originSize, minSize, time, internalTime;
    engine::AnimationCurve curve, minCurve;
};

int CompleteDeals() { return ClientManager::Instance().mGameEventData.completeDeals; }

// Does nothing for an empty reference, so a badge node the template lacks needs no check at the
// call.
void SetActive(const engine::WeakRef<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

// The number on a badge, or 0 when there is no text or it does not start with a number; std::stoi
// throws on those and on values too large for an int.
int ParseShown(const engine::Text* text) {
    if (!text) return 0;
    try {
        return std::stoi(text->text);
    } catch (...) {
        return 0;
    }
}

}  // namespace

// A button that was not found skips its whole block and leaves those references empty, which the
// users of these fields check for.
void GameUI::FindPropNodes() {
    engine::Transform* hint = btnHint.Get();
    engine::Transform* undo = btnUndo.Get();
    if (hint) {
        hintNumTrans = NodeGo(hint, "Bg/Num");
        hintNumText = NodeText(hint, "Bg/Num/Text");
        hintInfinityObj = NodeGo(hint, "Bg/Num/Alpha");
        hintAddTrans = NodeGo(hint, "Bg/Add");
        // This animator's node is also the one PropFlyAnim puts a canvas on during a flight, so
        // both paths must change together.
        hintAnim = NodeComponent<engine::StateAnimator>(hint, "Bg/Eff_IconTools_tips");
        hintPropLock = NodeGo(hint, "Bg/Eff_IconTools_tips/Content/lock");
        hintPropNormal = NodeGo(hint, "Bg/Eff_IconTools_tips/Content/Icon");
        effectBtnHint = NodeComponent<engine::ParticleSystem>(hint, "effects_gametoolsgx1/eff_0");
    }
    if (undo) {
        // Unlike the hint, the undo has its number, "Add" and infinity marks under one parent,
        // which lets CheckPropState hide them all with a single switch.
        undoCornerMark = NodeGo(undo, "Bg/CornerMark");
        undoNumTrans = NodeGo(undo, "Bg/CornerMark/Num");
        undoNumText = NodeText(undo, "Bg/CornerMark/Num/Text");
        undoInfinityObj = NodeGo(undo, "Bg/CornerMark/Num/Alpha");
        undoAddTrans = NodeGo(undo, "Bg/CornerMark/Add");
        undoAnim = NodeComponent<engine::StateAnimator>(undo, "Bg/Eff_IconTools_return");
        undoPropLock = NodeGo(undo, "Bg/Eff_IconTools_return/Content/lock");
        undoPropNormal = NodeGo(undo, "Bg/Eff_IconTools_return/Content/Icon");
        effectBtnUndo = NodeComponent<engine::ParticleSystem>(undo, "effects_gametoolsgx1/eff_0");
    }
    SetActive(hintInfinityObj, false);
    SetActive(undoInfinityObj, false);
    // The infinity marks say so whatever the template's text.
    for (auto* go : {hintInfinityObj.Get(), undoInfinityObj.Get()})
        if (auto* t = go ? go->GetComponent<engine::Text>() : nullptr) t->text = kInfinity;

    // The fly paths, in hierarchy order: each child of "path" is one path whose own
    // children are its waypoints.
    tweenPathItems.clear();
    // Order matters here: PropFlyAnim picks path 0 for undo in the left-handed layout, 1 for hint
    // and 2 for undo otherwise.
    if (engine::Transform* paths = transform()->Find("path")) {
        for (int i = 0; i < paths->childCount(); ++i) {
            engine::Transform* p = paths->GetChild(i);
            auto* item = p->gameObject()->GetComponent<TweenPathItem>();
            // Waypoints are collected only when the component is new, so running this again does
            // not append them twice.
            if (!item) {
                item = p->gameObject()->AddComponent<TweenPathItem>();
                for (int k = 0; k < p->childCount(); ++k) item->paths.push_back(p->GetChild(k)->localPosition());
            }
            tweenPathItems.emplace_back(item);
        }
    }
    if (tweenPathItems.size() < 3)
        engine::Log::Error("GameUI: the template has ", tweenPathItems.size(), " fly paths under \"path\", 3 needed");
}

// Switches all six marks off first, then turns on what applies. With 3 hints and 0 undos, the hint
// button shows "3" and the undo button shows "Add".
void GameUI::UpdateGamePropUI() {
    for (auto* go : {hintAddTrans.Get(), undoAddTrans.Get(), hintNumTrans.Get(), undoNumTrans.Get(),
                     hintInfinityObj.Get(), undoInfinityObj.Get()})
        if (go) go->SetActive(false);
    // The free-play branch below hides the number texts, so they have to be switched back on for
    // normal play.
    for (auto* t : {hintNumText.Get(), undoNumText.Get()})
        if (t) t->gameObject()->SetActive(true);
    GameManager& gm = GameManager::Instance();
    // The infinity mark is a child of the number badge, so the badge must be active for the mark
    // to show; only the number text is hidden.
    if (gm.InfiniteProps()) {
        for (auto* go : {hintNumTrans.Get(), undoNumTrans.Get(), hintInfinityObj.Get(), undoInfinityObj.Get()})
            if (go) go->SetActive(true);
        for (auto* t : {hintNumText.Get(), undoNumText.Get()})
            if (t) t->gameObject()->SetActive(false);
        return;
    }
    const int hints = gm.GetHintPropNum(), undos = gm.GetUndoPropNum();
    // The text is written even when the count is 0 and "Add" covers for it. AddToBadge later reads
    // that hidden "0" as its starting point.
    if (auto* t = hintNumText.Get()) t->text = std::to_string(hints);
    if (auto* t = undoNumText.Get()) t->text = std::to_string(undos);
    SetActive(hints >= 1 ? hintNumTrans : hintAddTrans, true);
    SetActive(undos >= 1 ? undoNumTrans : undoAddTrans, true);
}

// With 0 or 1 completed deals the lock replaces the icon and the badge; from 2 on the undo is
// open. OnBtnUndoClick relies on canUndo, so this must run before the button is used in a deal.
void GameUI::CheckPropState() {
    canUndo = CompleteDeals() > 1;
    SetActive(undoPropLock, !canUndo);
    SetActive(undoPropNormal, canUndo);
    SetActive(undoCornerMark, canUndo);
}

// The panel is shown before the message goes out, so a listener it adds while opening can still
// receive which prop is wanted.
void GameUI::OpenBuyProp(const char* kind) {
    UIManager::Instance().Show(UIPanelType::BuyProp);
    engine::Messenger::Broadcast<std::string>(GameEvent::OpenBuyPropUI, kind);
}

void GameUI::OnBtnUndoClick() {
    if (!canUndo) return;  // locked: no message, nothing spent
    // Sent before the checks, so the hint button's idle animation and the fish-hint frame stop
    // even when the click ends at the purchase panel.
    engine::Messenger::Broadcast(GameEvent::OperateInGame);
    GameManager& gm = GameManager::Instance();
    auto* ctrl = GamePlayControl();
    // Tested before Clickable, so a player without undos gets the purchase panel whatever state
    // the table is in.
    if (!gm.UndoEnough() && !gm.InfiniteProps()) {
        OpenBuyProp("undo");
        return;
    }
    if (ctrl && !ctrl->Clickable()) return;               // a won or auto-playing deal takes nothing back
    if (!gm.InfiniteProps()) gm.AddUndoProp(-1, "coin");  // it refreshes the prop badges itself
    if (ctrl) ctrl->ResetAutoHintCardTimer();
    engine::Messenger::Broadcast(GameEvent::OnBtnUndoClick);
    if (ctrl) ctrl->UndoMove();
}

// Takes the same steps as the undo button, but without a lock check and with a particle burst on
// the button.
void GameUI::OnBtnHintClick() {
    engine::Messenger::Broadcast(GameEvent::OperateInGame);
    GameManager& gm = GameManager::Instance();
    auto* ctrl = GamePlayControl();
    if (!gm.HintEnough() && !gm.InfiniteProps()) {
        OpenBuyProp("hint");
        return;
    }
    // Has to come before the spending below, otherwise a click on a table that takes none would
    // cost a hint.
    if (ctrl && !ctrl->Clickable()) return;
    if (!gm.InfiniteProps()) gm.AddHintProp(-1, "coin");
    if (ctrl) ctrl->ResetAutoHintCardTimer();
    if (auto* e = effectBtnHint.Get()) e->Play();
    engine::Messenger::Broadcast(GameEvent::OnBtnHintClick);
    if (ctrl) ctrl->ShowHint();
}

// --- arrivals ---

namespace {

// One landed icon on a badge: the shown count goes up by `num` (the saved count was
// raised at once at the purchase).
void AddToBadge(engine::StateAnimator* anim, engine::GameObject* addBadge, engine::GameObject* numBadge,
                engine::Text* numText, engine::GameObject* infinity, int num) {
    engine::AudioManager::Get().PlaySound("021_hint");
    if (anim) anim->SetTrigger("Add");
    // Both marks go off first, and the exits below each turn one of them back on, so "Add" and the
    // number do not show together.
    if (addBadge) addBadge->SetActive(false);
    if (numBadge) numBadge->SetActive(false);
    if (GameManager::Instance().InfiniteProps()) {
        if (numBadge) numBadge->SetActive(true);
        if (numText) numText->gameObject()->SetActive(false);
        if (infinity) infinity->SetActive(true);
        return;
    }
    // Counts up from the label, not from the saved count, which already includes the whole pack. A
    // pack of 3 bought at zero reads 1, 2, 3 as its icons land.
    const int shown = ParseShown(numText) + num;
    if (shown <= 0) {
        if (addBadge) addBadge->SetActive(true);
        return;
    }
    if (numText) {
        numText->text = std::to_string(shown);
        numText->gameObject()->SetActive(true);
    }
    if (infinity) infinity->SetActive(false);
    if (numBadge) numBadge->SetActive(true);
}

}  // namespace

// GetItemAnim calls this with the amount of one arrival: 1 for a landed icon, or the full pack
// when nothing could fly.
void GameUI::AddHint(int num) {
    AddToBadge(hintAnim.Get(), hintAddTrans.Get(), hintNumTrans.Get(), hintNumText.Get(), hintInfinityObj.Get(), num);
}

// While the undo is locked its corner mark is off, so the number changes unseen and is right once
// the lock opens.
void GameUI::AddUndo(int num) {
    AddToBadge(undoAnim.Get(), undoAddTrans.Get(), undoNumTrans.Get(), undoNumText.Get(), undoInfinityObj.Get(), num);
}

// Item types other than hint are handled as undo. The name and ticket identify the flight to the
// fly-icon queue, and both ways out of here must finish it.
void GameUI::PropFlyAnim(const ItemGetAnimInfo& info, std::uint64_t ticket) {
    const bool isHint = info.itemType == ItemType::hint;
    const std::string name = isHint ? "hint" : "back";
    CurveParams* curve = CurveController::Instance().GetCurveParams(CurveName::GetGameProp);
    const int n = info.value;
    const std::size_t pathIndex = isHint ? 1 : (ClientManager::Instance().mSettingData.leftHand == 1 ? 0 : 2);
    TweenPathItem* path = pathIndex < tweenPathItems.size() ? tweenPathItems[pathIndex].Get() : nullptr;
    engine::Transform* target = isHint ? btnHint.Get() : btnUndo.Get();
    if (!curve || !path || !target || n <= 0) {
        // Nothing can fly: the badges catch up at once and the queue moves on.
        if (!curve) engine::Log::Error("GameUI: no curve set GetGameProp for the prop flight");
        // The whole pack is reported in one message: 5 props give a single arrival of 5 instead of
        // five arrivals of 1.
        if (n > 0)
            engine::Messenger::Broadcast<ItemType, int>(
                Assets::Scripts::Utilities::Event::CommonEvent::ItemGetAnimFinish, info.itemType, n);
        Helper::FinishFlyIconAction(name, ticket);
        return;
    }
    engine::Transform* iconNode = target->Find(isHint ? "Bg/Eff_IconTools_tips" : "Bg/Eff_IconTools_return");
    // Stays on the button's icon for the whole flight; the last landing removes it again.
    if (iconNode) Helper::SetCanvas(iconNode->gameObject(), true);
    const PropFlight params{curve->originSize,   curve->minSize, curve->time,
                            curve->internalTime, curve->curve,   curve->minCurve};
    // Not owned by the panel: a flight that has started always lands and finishes its message.
    engine::Routines::Start(
        nullptr,
        [](engine::WeakRef<GameUI> self, ItemGetAnimInfo info, PropFlight params,
           engine::WeakRef<TweenPathItem> pathRef, engine::WeakRef<engine::Transform> targetRef,
           engine::WeakRef<engine::Transform> iconRef, std::string name,
           std::uint64_t ticket) -> engine::Routine {
            // What the routine needs comes in as parameters, which are copied into the coroutine's
            // own frame. Lambda captures would be lost with the temporary lambda at the first
            // wait.
            const int n = info.value;
            // Shared because the landing callbacks outlive the loop: the last icon is still in the
            // air when the routine ends.
            auto landed = std::make_shared<int>(0);
            const std::string sprite = info.itemType == ItemType::hint ? "img_hint" : "img_return";
            for (int i = 0; i < n; ++i) {
                // Looked up again in each round, since the panel, path or button can disappear
                // during the wait between icons.
                GameUI* ui = self.Get();
                TweenPathItem* p = pathRef.Get();
                engine::Transform* tgt = targetRef.Get();
                ViewNormal* view = ui && p && tgt ? ViewManager::Instance().CreateView(kPropItemPath) : nullptr;
                // Runs once per icon. The picture vanishes on landing, while the view itself is
                // released half a second later.
                auto arrive = [landed, n, info, iconRef, name, ticket](engine::WeakRef<ViewNormal> v) {
                    ++*landed;
                    if (ViewNormal* vv = v.Get())
                        if (vv->trans()->childCount() > 0) vv->trans()->GetChild(0)->gameObject()->SetActive(false);
                    engine::Messenger::Broadcast<ItemType, int>(
                        Assets::Scripts::Utilities::Event::CommonEvent::ItemGetAnimFinish, info.itemType, 1);
                    engine::Routines::Start(nullptr, [](engine::WeakRef<ViewNormal> v) -> engine::Routine {
                        co_await engine::Wait::Seconds(0.5);
                        if (ViewNormal* vv = v.Get()) ViewManager::Instance().ReleaseView(vv);
                    }(v));
                    // Goes by the number landed, not by the icon's index, so the order of landing
                    // does not matter. It follows the broadcast, so the last arrival is announced
                    // before the queue moves on.
                    if (*landed == n) {
                        if (engine::Transform* icon = iconRef.Get()) Helper::RemoveCanvas(icon->gameObject());
                        Helper::FinishFlyIconAction(name, ticket);
                    }
                };
                // This also covers a panel, path or button that has gone meanwhile. Counting the
                // icon as landed keeps the total reaching n, without which the ticket would stay
                // open.
                if (!view) {
                    // A missing icon template still lands its share.
                    engine::Log::Error("GameUI: cannot make the prop icon \"", kPropItemPath, "\"");
                    arrive({});
                } else {
                    engine::Transform* t = view->trans();
                    if (t->childCount() > 0)
                        if (auto* img = t->GetChild(0)->gameObject()->GetComponent<engine::Image>())
                            img->sprite = {"UI_New/Reward", sprite};
                    // Placed in the panel's own space first, so the icon starts at the panel's
                    // origin and in its scale. The second SetParent keeps the world placement, so
                    // changing parents causes no jump.
                    t->SetParent(ui->transform(), false);
                    t->SetLocalPosition({0, 0, 0});
                    t->SetLocalScale(engine::Vector3::One() * params.originSize);
                    t->SetLocalRotation(engine::Quaternion::Identity());
                    engine::GameObject* flyPart = GameController::Instance().FlyItemPart.Get();
                    t->SetParent(flyPart ? flyPart->transform() : ui->transform(), true);
                    t->SetAsFirstSibling();
                    engine::DOScale(t, params.minSize, params.time).SetEase(params.minCurve);
                    // The icons of one flight share this path object, so the timer and curve are
                    // set before SetMove starts the icon.
                    p->tweenTimer = params.time;
                    p->curve = params.curve;
                    engine::WeakRef<ViewNormal> vref(view);
                    p->SetMove(t, t->position(), tgt->position(), [arrive, vref] { arrive(vref); });
                }
                // There is no wait after the last icon: 3 icons mean 2 gaps.
                if (i + 1 < n) co_await engine::Wait::Seconds(params.internalTime);
            }
        }(engine::WeakRef<GameUI>(this), info, params, engine::WeakRef<TweenPathItem>(path),
                                 engine::WeakRef<engine::Transform>(target),
                                 engine::WeakRef<engine::Transform>(iconNode), name, ticket));
}

// --- idle attention of the hint button ---

void GameUI::PlayHintAnim() {
    // Until a first deal has been completed the button does not call for attention.
    if (CompleteDeals() == 0) return;
    // Dropping the earlier listener first keeps a single one however often the animation is
    // started.
    engine::Messenger::RemoveOwner(&stopHintListener_);
    engine::Messenger::AddListener<>(
        GameEvent::OperateInGame, [this] { StopHintAnim(); }, &stopHintListener_);
    stopPlayHintAnim = false;
    if (auto* a = hintAnim.Get()) a->SetTrigger("Active");
}

// May run from inside the OperateInGame broadcast, in which case it removes its own listener while
// that message is being delivered.
void GameUI::StopHintAnim() {
    engine::Messenger::RemoveOwner(&stopHintListener_);
    stopPlayHintAnim = true;
    if (auto* a = hintAnim.Get()) a->SetTrigger("Idle");
}
