// The game screen's side coin label (it slides in from the screen edge only while coins
// fly to it), the reward lists it queues on the fly-icon queue, the arrivals of flown
// items, the caged-fish rescue's mask and the fish-hint frame.
#include <algorithm>

#include "data/GameEvent.h"
#include "data/ItemGetAnimInfo.h"
#include "effects/CoinBar.h"
#include "effects/HelperFlyIcon.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StateAnimator.h"
#include "engine/ui/TextMetrics.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/FlyItemAnim.h"
#include "screens/GameUI.h"
#include "screens/GameUINodes.h"

namespace {
using Assets::Scripts::Utilities::Event::GameEvent;
using namespace GameUINodes;

// A coin reward slides the label out, aims the coins at the spot where its icon will come to rest,
// and queues the flight; arrivals then raise the label's counter, and the end of the coin arrivals
// slides it back. Showing, aiming and fitting all depend on the label's width, which
// FindSideLabelNodes records and must prepare once beforehand. Show and hide both tween the same
// label and kill the running tween before starting theirs. The rescue mask and the fish-hint frame
// are independent of the label and only share the node lookup.
constexpr const char* kSideLabelPath = "Content/BottomPart/Side/CoinSide/SideLabel";
constexpr const char* kCoinPosPath = "Content/BottomPart/Side/CoinSide/CoinPos";

}  // namespace

// The coin counter of a label node: its "Icon" and "Num" children, counting for `panel`.
CoinBar* PrepareCoinBar(engine::GameObject* go, UIPanelType panel) {
    if (!go) return nullptr;
    auto* bar = go->GetComponent<CoinBar>();
    if (!bar) bar = go->AddComponent<CoinBar>();
    // Fills only the fields that are still empty, so references already set are kept and a
    // repeated call is harmless; the panel type is overwritten each time.
    if (!bar->icon) bar->icon = go->transform()->Find("Icon");
    if (!bar->coinEffectTrans) bar->coinEffectTrans = go->transform()->Find("Icon");
    if (!bar->txtCoin)
        if (engine::Transform* num = go->transform()->Find("Num"))
            bar->txtCoin = num->gameObject()->GetComponent<engine::Text>();
    bar->panelType = panel;
    return bar;
}

// Must run once per panel, because each run widens the label by _extraWidth. The casts give null
// for a missing node or one without a RectTransform.
void GameUI::FindSideLabelNodes() {
    engine::Transform* root = transform();
    sideLabelRect = dynamic_cast<engine::RectTransform*>(Node(root, kSideLabelPath));
    coinPosRect = dynamic_cast<engine::RectTransform*>(Node(root, kCoinPosPath));
    engine::RectTransform* label = sideLabelRect.Get();
    if (label) {
        sideHolder = label->parent() ? label->parent()->gameObject() : nullptr;
        // This point is the label's resting place off the table. Without it neither ShowSideLabel
        // nor HideSideLabelTask moves the label.
        sideStart = label->parent() ? dynamic_cast<engine::RectTransform*>(label->parent()->Find("start")) : nullptr;
        if (!sideStart) engine::Log::Error("GameUI: the side coin label's holder has no \"start\" point");
        sideLabelAnim = label->gameObject()->GetComponent<engine::StateAnimator>();
        coinBar = label->gameObject();
        PrepareCoinBar(label->gameObject(), UIPanelType::Game);
        sideLabelCoinRect = dynamic_cast<engine::RectTransform*>(Node(label, "Num"));
        txtCoin = NodeText(label, "Num");
        // The designed width, with the extra room added once; every fit starts from it.
        engine::Vector2 size = label->sizeDelta();
        // With a template width of 200 and 40 extra, the designed width becomes 240.
        size.x += _extraWidth;
        label->SetSizeDelta(size);
        designedSideLabelWidth = size.x;
    }
    // Kept because GetCoinPos moves this node; working from the original x stops the shift from
    // adding up over several rewards.
    if (auto* pos = coinPosRect.Get()) _originCoinPos = pos->anchoredPosition();
    if (engine::Text* t = txtCoin.Get()) coinFlyItem = std::make_shared<FlyItemAnim>(t->gameObject(), ItemType::coin);
    hintFrameAnim = NodeGo(root, "Content/BottomPart/GuideClickHint");
    hintFrameArrow = Node(root, "Content/BottomPart/GuideClickHint/Bar/arrow");
}

// --- the side label ---

void GameUI::ShowSideLabel() {
    engine::RectTransform* label = sideLabelRect.Get();
    engine::RectTransform* start = sideStart.Get();
    if (!label || !start) return;
    if (engine::GameObject* holder = sideHolder.Get()) holder->SetActive(true);
    // Moves left from the start point by the label's scaled width, less _bounceBack, which leaves
    // room for the OutBack overshoot. With start 0, width 240, scale 1 and _bounceBack 100, the
    // label stops at -140.
    const float x = start->anchoredPosition().x - label->sizeDelta().x * label->localScale().x + _bounceBack;
    // A slide still running in either direction would otherwise fight this one over x.
    engine::Tween::Kill(label);
    engine::WeakRef<engine::RectTransform> ref(label);
    engine::Tween::To([ref] { return ref ? ref->anchoredPosition().x : 0.f; },
                      [ref](float v) {
                          if (ref) ref->SetAnchoredPosition({v, ref->anchoredPosition().y});
                      },
                      x, 0.5f)
        .SetTarget(label)
        .SetEase(engine::Ease::OutBack)
        .SetLink([ref] { return static_cast<bool>(ref); });
    // Clears an "Out" left pending by an earlier hide, which could otherwise play on the label
    // just shown.
    if (auto* a = sideLabelAnim.Get()) a->ResetTrigger("Out");
}

void GameUI::HideSideLabel() { engine::Routines::Start(this, HideSideLabelTask(), "sideLabel"); }

engine::Routine GameUI::HideSideLabelTask() {
    if (auto* a = sideLabelAnim.Get()) {
        a->SetEnabled(true);
        a->SetTrigger("Out");
    }
    // Gives the "Out" animation 0.4 s before the label slides for 0.5 s, so the holder goes off
    // about 0.9 s after the call. The nodes are fetched after the wait because they may be gone by
    // then.
    co_await engine::Wait::Seconds(0.4);
    engine::RectTransform* label = sideLabelRect.Get();
    engine::RectTransform* start = sideStart.Get();
    if (!label || !start) co_return;
    engine::Tween::Kill(label);
    engine::WeakRef<GameUI> self(this);
    // Goes to the start point's world x, so the label's width plays no part on the way back.
    engine::DOMoveX(label, start->position().x, 0.5f).SetTarget(label).SetEase(engine::Ease::InBack).OnComplete([self] {
        GameUI* ui = self.Get();
        if (!ui) return;
        // The coin effects are cleared while the holder is still active, just before it is
        // switched off.
        if (CoinBar* bar = ui->SideCoinBar() ? ui->SideCoinBar()->GetComponent<CoinBar>() : nullptr) bar->ClearEffect();
        if (engine::GameObject* holder = ui->sideHolder.Get()) holder->SetActive(false);
    });
}

// Gives the world position where the coins should land once the label is fully out, so they can be
// aimed while it is still sliding. It moves the CoinPos node to get it, and returns the zero
// vector when that node is missing.
engine::Vector3 GameUI::GetCoinPos() {
    engine::RectTransform* pos = coinPosRect.Get();
    engine::RectTransform* label = sideLabelRect.Get();
    if (!pos) return {};
    const float width = label ? label->sizeDelta().x * label->localScale().x : 0;
    // The same shift as in ShowSideLabel, so the two must change together. With an original x of
    // 50, width 240 and _bounceBack 100, the result is 50 + (100 - 240) = -90.
    pos->SetAnchoredPosition({_originCoinPos.x + (_bounceBack - width), pos->anchoredPosition().y});
    return pos->position();
}

void GameUI::UpdateSideLabel() { engine::Routines::Start(this, UpdateSideLabelTask(), "sideLabelFit"); }

engine::Routine GameUI::UpdateSideLabelTask() {
    // The number text has been laid out after two frames.
    co_await engine::Wait::EndOfFrame();
    co_await engine::Wait::NextFrame();
    co_await engine::Wait::EndOfFrame();
    engine::RectTransform* label = sideLabelRect.Get();
    engine::Text* text = txtCoin.Get();
    if (!label || !text) co_return;
    // Fitted from the designed width at every show, so the label never drifts.
    const float textWidth = engine::TextMetrics::LineWidth(text->text, text->fontSize, text->bold);
    engine::Vector2 size = label->sizeDelta();
    // The designed width suits a number _originSideLabelWidth wide, and the label grows or shrinks
    // by the difference. With 240 designed for 155, a number 175 wide gives 260 and one 135 wide
    // gives 220.
    size.x = designedSideLabelWidth + (textWidth - _originSideLabelWidth);
    label->SetSizeDelta(size);
    // Held to at least 1, so an empty number does not leave the text box without width.
    if (auto* num = sideLabelCoinRect.Get()) num->SetSizeDelta({std::max(textWidth, 1.f), num->sizeDelta().y});
}

void GameUI::CoinChangeAnim(int num, float timer, bool /*isAD*/) {
    if (auto* a = sideLabelAnim.Get()) a->ResetTrigger("Out");
    // The counter animation exists only if the label's number text was found.
    if (coinFlyItem) coinFlyItem->ChangeAnim(num, timer);
}

// --- reward lists and arrivals ---

void GameUI::PrepareItemFly(const std::vector<ItemGetAnimInfo>& infos) {
    UIBase::PrepareItemFly(infos);
    if (infos.empty()) return;
    // The list is passed by value because the routine outlives the caller's vector. It has no
    // owner, so it is not tied to the panel and the queue still gets its items.
    engine::Routines::Start(nullptr, PrepareItemFlyTask(infos));
}

engine::Routine GameUI::PrepareItemFlyTask(std::vector<ItemGetAnimInfo> infos) {
    engine::WeakRef<GameUI> self(this);
    for (ItemGetAnimInfo& info : infos) {
        if (info.itemType == ItemType::coin) {
            // The label comes out first, and the target is worked out a frame later from its
            // current width.
            if (GameUI* ui = self.Get()) ui->ShowSideLabel();
            co_await engine::Wait::EndOfFrame();
            // Fetched again after the wait; if the panel has gone, the coins get the zero vector
            // as target.
            GameUI* ui = self.Get();
            info.target = ui ? ui->GetCoinPos() : engine::Vector3{};
        } else {
            info.target = {};  // props find their own button
        }
        Helper::AddFlyIconMsg(info);
    }
    // Started only after the whole list is queued, so the items keep their order and their targets
    // are set before the first one flies.
    Helper::RunFlyIconHead();
}

void GameUI::GetItemAnim(ItemType itemType, int num) {
    switch (itemType) {
        case ItemType::back: AddUndo(num); break;
        case ItemType::hint: AddHint(num); break;
        case ItemType::coin: {
            engine::GameObject* go = SideCoinBar();
            CoinBar* bar = go ? go->GetComponent<CoinBar>() : nullptr;
            // Coins count up here only while the label is really on screen; with its holder
            // switched off, the arrival leaves the counter alone.
            if (bar && go->activeInHierarchy()) bar->AddCoin(num);
            break;
        }
        default: break;
    }
}

// Only coins have a label to put away; the props land on buttons that stay where they are.
void GameUI::GetItemAllAnim(ItemType itemType) {
    if (itemType == ItemType::coin) HideSideLabel();
}

// --- the caged-fish rescue's mask and the fish-hint frame ---

namespace {

// Fades from the current alpha, so reversing a fade halfway shows no jump. A running fade is
// killed first, and without an image nothing happens and `done` is not called.
void FadeImage(engine::GameObject* go, float target, float time, std::function<void()> done) {
    auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    engine::Tween::Kill(image);
    engine::WeakRef<engine::Image> ref(image);
    auto t = engine::Tween::To([ref] { return ref ? ref->color.a : 0.f; },
                               [ref](float a) {
                                   if (ref) ref->color.a = a;
                               },
                               target, time);
    t.SetTarget(image).SetLink([ref] { return static_cast<bool>(ref); });
    if (done) t.OnComplete(std::move(done));
}

}  // namespace

void GameUI::SaveFishMaskFadeIn(float target, float time) {
    // Switched on before the fade, since an inactive mask would not be seen fading in.
    if (engine::GameObject* mask = saveFishMask.Get()) mask->SetActive(true);
    FadeImage(saveFishMask.Get(), target, time, nullptr);
}

void GameUI::SaveFishMaskFadeOut(float target, float time) {
    engine::WeakRef<engine::GameObject> mask = saveFishMask;
    // The mask is switched off only when the fade has finished, so it stays active throughout.
    FadeImage(saveFishMask.Get(), target, time, [mask] {
        if (engine::GameObject* m = mask.Get()) m->SetActive(false);
    });
}

void GameUI::ShowHintFrame() {
    engine::GameObject* frame = hintFrameAnim.Get();
    if (!frame) return;
    hintFrameHide = false;
    // Showing the frame twice in a row still leaves one listener, and the player's next operation
    // hides it.
    engine::Messenger::RemoveOwner(&hintFrameListener_);
    engine::Messenger::AddListener<>(
        GameEvent::OperateInGame, [this] { HideHintFrame(); }, &hintFrameListener_);
    frame->SetActive(true);
    if (engine::Transform* arrow = hintFrameArrow.Get()) {
        auto& x = GameUIHooks::Get().unlockFishButtonX;
        // Only x follows the button; y and z stay as designed. If the hook is empty or knows no
        // position, the arrow stays where it is.
        if (std::optional<float> at = x ? x() : std::nullopt) {
            engine::Vector3 p = arrow->position();
            arrow->SetPosition({*at, p.y, p.z});
        }
    }
    if (auto* a = frame->GetComponent<engine::StateAnimator>()) a->SetTrigger("In");
    // From 0 the timer counts as running; -1, its initial value, means no frame is showing.
    hintFrameTimer = 0;
}

// The flag, timer and listener are reset before the frame is looked at, so they are right even
// when the template has no frame.
void GameUI::HideHintFrame() {
    hintFrameHide = true;
    hintFrameTimer = -1;
    engine::Messenger::RemoveOwner(&hintFrameListener_);
    engine::GameObject* frame = hintFrameAnim.Get();
    if (!frame) return;
    auto* a = frame->GetComponent<engine::StateAnimator>();
    // With no closing animation to wait for, the frame goes off at once.
    if (!a || !a->HasState("HintGuide_out")) {
        frame->SetActive(false);
        return;
    }
    a->SetTrigger("Out");
    a->Play("HintGuide_out");
    engine::WeakRef<engine::GameObject> ref(frame);
    // Read from the animator's own state list, so the wait below follows the closing animation if
    // its length changes.
    const float length = [&] {
        for (const auto& s : a->states)
            if (s.name == "HintGuide_out") return s.length;
        return 0.f;
    }();
    engine::Routines::Start(
        this,
        [](engine::WeakRef<engine::GameObject> f, float seconds) -> engine::Routine {
            // Switching the frame off earlier would cut the closing animation short. The weak
            // reference allows for the frame disappearing during the wait.
            co_await engine::Wait::Seconds(seconds);
            if (engine::GameObject* go = f.Get()) go->SetActive(false);
        }(ref, length),
        "hintFrame");
}
