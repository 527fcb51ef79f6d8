// The home overlay's unlock tip and key bar: the bubble over the caged fish's button
// that offers to spend the keys, the bar that grows as won keys land in it, and the
// keys that fly from the top bar into the lock when the player frees the fish.
#include <algorithm>
#include <memory>
#include <string>

#include "data/CommonEvent.h"
#include "data/HomeEvent.h"
#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "effects/FlightParts.h"
#include "effects/HelperTips.h"
#include "engine/audio/AudioManager.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/random/Random.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/ViewManager.h"
#include "framework/ui/UIManager.h"
#include "home/HomeFuncBarUI.h"
#include "home/HomeTipBubble.h"
#include "home/HomeUI.h"
#include "home/HomeUnlockCalls.h"

using Assets::Scripts::Utilities::Event::CommonEvent;
using Assets::Scripts::Utilities::Event::HomeEvent;
using M = engine::Messenger;

namespace {

engine::Text* TextAt(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
}

// The row is looked up afresh on each call, so the answer moves to the next cage as soon as
// saveFishIndex does. It is null when the table has no row for that index, and callers test for
// that.
const UnlockFishInfo* CagedFish() {
    return DataManager::Instance().GetUnlockFishInfo(ClientManager::Instance().unlockFishData.saveFishIndex);
}

// Zero means either a free fish or an empty cage; code that must tell the two apart asks
// CagedFish() as well, as AddKeyProgress does.
int CagedFishNeed() {
    const UnlockFishInfo* next = CagedFish();
    return next ? std::max(0, next->KeyNum) : 0;
}

// The lesson of the fourth deal speaks for itself; the first caged fish is freed by
// its own lesson.
bool MayAutoShowTip() {
    // An unplugged call counts as −1, the same as an empty cage, so the tip stays away in both
    // cases.
    const auto& calls = HomeUnlockCalls::Get();
    const int caged = calls.cagedFishId ? calls.cagedFishId() : -1;
    return caged > 1 && ClientManager::Instance().mGameEventData.completeDeals != 4;
}

// The id is the one the tip had when this timer started. If the tip has been shown again since,
// lastShowTipID has flipped and this timer leaves the newer tip to its own; offAutoHide calls it
// off when a press or the overlay's hiding has already dealt with the tip.
engine::Routine AutoHideTipLater(engine::WeakRef<HomeUI> home, int id) {
    co_await engine::Wait::Seconds(HomeUI::kUnlockTipSeconds);
    HomeUI* self = home.Get();
    if (!self || self->lastShowTipID != id || self->offAutoHide) co_return;
    self->HideUnlockTip();
}

// The path is relative to the unlock button. A null home is accepted so that routines can pass
// home.Get() straight in after a wait.
engine::RectTransform* KeyBarPart(HomeUI* home, const std::string& path) {
    engine::Button* button = home ? home->btnUnlockFish.Get() : nullptr;
    return button ? dynamic_cast<engine::RectTransform*>(button->transform()->Find(path)) : nullptr;
}

// The width starts from whatever it is now and the height is kept. An earlier tween on the same
// rect is killed first, otherwise both would write the width on every step.
void TweenWidth(engine::RectTransform* rect, float width, float seconds) {
    if (!rect) return;
    engine::Tween::Kill(rect);
    engine::WeakRef<engine::RectTransform> r(rect);
    engine::Tween::To([r] { return r ? r->sizeDelta().x : 0.0f; },
                      [r](float w) {
                          if (r) r->SetSizeDelta({w, r->sizeDelta().y});
                      },
                      width, seconds)
        .SetTarget(rect)
        .SetLink([r] { return static_cast<bool>(r); });
}

// The key bar's closing: a highlight sweeps over the whole bar, the bar shrinks away,
// and the fish is freed once the bar has closed.
engine::Routine SweepThenFree(engine::WeakRef<HomeUI> home) {
    // The overlay may go away during either wait, so each step asks the weak reference again
    // instead of keeping a pointer across co_await.
    engine::AudioManager::Get().PlaySound("023_fishcage_bar");
    TweenWidth(KeyBarPart(home.Get(), "KeyProgress/Bar/ProgressHighLight"), HomeUI::keyProgressMaxWidth,
               HomeUI::kUnlockSweepSeconds);
    // This wait has the same length as the sweep, so the bar begins to shrink only when the
    // highlight has reached full width.
    co_await engine::Wait::Seconds(HomeUI::kUnlockSweepSeconds);
    if (engine::RectTransform* bar = KeyBarPart(home.Get(), "KeyProgress")) {
        engine::DOKill(bar);
        engine::DOScale(bar, 0.0f, HomeUI::kKeyBarCloseSeconds).SetEase(engine::Ease::InBack);
    }
    co_await engine::Wait::Seconds(HomeUI::kKeyBarCloseSeconds);
    if (HomeUI* self = home.Get()) {
        if (engine::RectTransform* bar = KeyBarPart(self, "KeyProgress")) {
            engine::DOKill(bar);
            // The same bar serves the next fish, so the scale that the closing took to 0 goes back
            // to 1 before the refresh. The refresh then draws the next fish's price and empties
            // the highlight, or hides the button when no fish is left.
            bar->SetLocalScale({1, 1, 1});
        }
        self->RefreshUnlockFish();
    }
    M::Broadcast("UnlockFish");
}

// A key that reaches the lock makes the bar's key icon jump.
void PunchKeyIcon(engine::Transform* icon) {
    if (!icon) return;
    // A key may land while the icon is still settling from the one before; the old tween is
    // dropped and the scale set outright, so the jumps restart and do not add up.
    engine::DOKill(icon);
    icon->SetLocalScale({HomeUI::kKeyLandScale, HomeUI::kKeyLandScale, 1});
    engine::DOScale(icon, 1.0f, HomeUI::kKeyLandSeconds);
}

}  // namespace

void HomeUI::InitUnlockTip() {
    engine::Transform* tip = transform()->Find("Content/UnlockTip");
    unlockTip = tip ? tip->gameObject() : nullptr;
    if (!tip) {
        engine::Log::Error("HomeUI: the template has no unlock tip \"Content/UnlockTip\"");
        return;
    }
    tip->gameObject()->SetActive(false);
    engine::Transform* b = tip->Find("btnUnlock");
    if (auto* button = b ? b->gameObject()->GetComponent<engine::Button>() : nullptr) {
        engine::WeakRef<HomeUI> self(this);
        button->onClick.AddListener([self] {
            if (HomeUI* h = self.Get()) h->OnUnlockFishBtnClick();
        });
    } else {
        engine::Log::Error("HomeUI: the unlock tip has no button \"btnUnlock\"");
    }
    // A new fish in the cage: its bar is drawn from its own price.
    M::AddListener<>(
        "NextFishPrefabUpdateFinished", [this] { RefreshUnlockFish(); }, this);
}

// With autoClose false no timer is started and the tip stays until something hides it.
void HomeUI::ShowUnlockTip(bool autoClose) {
    engine::GameObject* tip = unlockTip.Get();
    if (!tip) return;
    lastShowTipID ^= 1;
    if (engine::Text* num = TextAt(tip->transform(), "btnUnlock/Num")) num->text = std::to_string(CagedFishNeed());
    // A tip reopened while it was shrinking counts as open again, so UnlockTipShown() reports it
    // and its button takes presses.
    unlockTipClosing_ = false;
    HomeTipBubble::Open(tip);
    if (!autoClose) return;
    // An earlier rescue or OnHide() may have left this set, which would stop the new timer from
    // closing the tip.
    offAutoHide = false;
    engine::Routines::Start(nullptr, AutoHideTipLater(engine::WeakRef<HomeUI>(this), lastShowTipID));
}

void HomeUI::HideUnlockTip() {
    engine::GameObject* tip = unlockTip.Get();
    // A tip that is hidden or already closing is left alone, so repeated calls do not start a
    // second close or announce it twice.
    if (!tip || !tip->activeSelf() || unlockTipClosing_) return;
    // The tip counts as closed from here on; its close is announced once it has shrunk away.
    unlockTipClosing_ = true;
    engine::WeakRef<HomeUI> self(this);
    HomeTipBubble::Close(tip, [self] {
        if (HomeUI* h = self.Get()) h->unlockTipClosing_ = false;
        M::Broadcast(HomeEvent::HideUnlockTip);
    });
}

bool HomeUI::UnlockTipShown() const {
    const engine::GameObject* tip = unlockTip.Get();
    return tip && tip->activeInHierarchy() && !unlockTipClosing_;
}

// Waits for the pop-ups to finish, then fires once. Removing before adding keeps a single listener
// however many keys land meanwhile, and the separate owner lets OnHide() drop this listener
// without touching those registered under this. The keys are compared again when it fires, because
// they may have been spent in between.
void HomeUI::ArmAutoUnlockTip() {
    if (!MayAutoShowTip()) return;
    M::RemoveListener(CommonEvent::PopUIFinished, &autoTipOwner_);
    M::AddListener<>(
        CommonEvent::PopUIFinished,
        [this] {
            M::RemoveListener(CommonEvent::PopUIFinished, &autoTipOwner_);
            if (CanUnlockNow()) ShowUnlockTip(true);
        },
        &autoTipOwner_);
}

// Compares the saved keys, including those still flying to the bar. With a price of 5, 5 keys
// saved and 2 in flight, this is true while the bar still reads 3/5.
bool HomeUI::CanUnlockNow() const {
    const UnlockFishInfo* next = CagedFish();
    return next && ClientManager::Instance().unlockFishData.keyNum >= next->KeyNum;
}

void HomeUI::DrawKeyBar(int shown, bool animate) {
    engine::Button* button = btnUnlockFish.Get();
    if (!button) return;
    const int need = CagedFishNeed();
    // The count is stored without the cap that the label gets: 7 keys for a price of 5 read "5/5"
    // while shownKeys_ stays 7. AddKeyProgress relies on it to know whether the bar was already
    // full.
    shownKeys_ = std::max(0, shown);
    if (engine::Text* text = TextAt(button->transform(), "KeyProgress/Bar/Text"))
        text->text = std::to_string(std::min(shownKeys_, need)) + "/" + std::to_string(need);
    auto* fill = dynamic_cast<engine::RectTransform*>(button->transform()->Find("KeyProgress/Bar/Progress"));
    if (!fill) return;
    // The highlight goes back to zero width so that the next sweep in SweepThenFree has the whole
    // bar to cross.
    if (engine::RectTransform* glow = KeyBarPart(this, "KeyProgress/Bar/ProgressHighLight")) {
        engine::Tween::Kill(glow);
        glow->SetSizeDelta({0, glow->sizeDelta().y});
    }
    const float width = KeyProgressWidth(shownKeys_, need);
    // Killed for both branches: a growth still running would otherwise overwrite the width set at
    // once below.
    engine::Tween::Kill(fill);
    if (!animate) {
        fill->SetSizeDelta({width, fill->sizeDelta().y});
        return;
    }
    engine::WeakRef<engine::RectTransform> f(fill);
    engine::Tween::To([f] { return f ? f->sizeDelta().x : 0.0f; },
                      [f](float w) {
                          if (f) f->SetSizeDelta({w, f->sizeDelta().y});
                      },
                      width, kKeyBarGrowSeconds)
        .SetTarget(fill)
        .SetLink([f] { return static_cast<bool>(f); });
}

void HomeUI::AddKeyProgress(int num) {
    // Lowered before the early return, because RefreshUnlockFish() subtracts this count too and
    // landed keys must not stay hidden from later draws. A negative num counts as 0.
    keysInFlight_ = std::max(0, keysInFlight_ - std::max(0, num));
    if (!btnUnlockFish.Get() || !CagedFish()) return;
    const int need = CagedFishNeed();
    // The bar was full before this landing, so there is no growth to wait for and the news goes
    // out at once.
    if (shownKeys_ >= need) {
        ArmAutoUnlockTip();
        M::Broadcast("CanUnLockFish");
        return;
    }
    // With a price of 5, 6 keys saved and 3 in flight the bar shows 3; when 2 land, 1 is left in
    // flight and the bar grows to 5, which fills it.
    DrawKeyBar(ClientManager::Instance().unlockFishData.keyNum - keysInFlight_, true);
    // Not a repeat of the test above: DrawKeyBar has just updated shownKeys_.
    const bool filled = shownKeys_ >= need;
    engine::WeakRef<HomeUI> self(this);
    // The values go in as parameters because a coroutine copies those into its own frame, while
    // the captures of a temporary lambda would be gone after the first wait.
    engine::Routines::Start(nullptr, [](engine::WeakRef<HomeUI> home, bool full) -> engine::Routine {
        co_await engine::Wait::Seconds(HomeUI::kKeyBarGrowSeconds);
        HomeUI* h = home.Get();
        if (!h) co_return;
        if (!full) {
            M::Broadcast("FishShowEmojiWhenGetKey");
            co_return;
        }
        h->ArmAutoUnlockTip();
        M::Broadcast("CanUnLockFish");
    }(self, filled));
}

void HomeUI::OnUnlockFishBtnClick() {
    // A tip on its way out no longer takes presses.
    if (unlocking_ || unlockTipClosing_) return;
    auto& calls = HomeUnlockCalls::Get();
    // Read before calls.unlock(), which moves on to the next cage; afterwards this would be the
    // next fish's price and the wrong number of keys would fly.
    const int need = CagedFishNeed();
    // The keys are checked again at the press; spending them, saving the freed fish and
    // moving to the next cage are one commit.
    if (!CanUnlockNow() || !calls.unlock || !calls.unlock()) {
        engine::Log::Error("HomeUI: the caged fish could not be freed; no key was spent");
        HideUnlockTip();
        RefreshUnlockFish();
        return;
    }
    // Holds off further presses while the keys fly; the finish step of UseKeyAnim clears it.
    unlocking_ = true;
    offAutoHide = true;
    M::Broadcast(HomeEvent::UseKey);  // ends the lesson's spotlight, if on
    // The screen stays blocked until the freed fish is in the tank.
    Helper::ShowTouchMask(0, false);
    if (HomeFuncBarUI* bar = UIManager::Instance().homeFuncBarUI.Get()) bar->UpdateKeyText();
    HideUnlockTip();
    UseKeyAnim(need);
}

void HomeUI::UseKeyAnim(int num) {
    using namespace Helper::flight;
    engine::WeakRef<HomeUI> self(this);
    // Runs once for each rescue, either directly when nothing can fly or from the last key to
    // land.
    auto finish = [self] {
        HomeUI* h = self.Get();
        if (!h) return;
        h->unlocking_ = false;
        engine::Routines::Start(nullptr, SweepThenFree(self));
    };
    HomeFuncBarUI* bar = UIManager::Instance().homeFuncBarUI.Get();
    engine::Button* button = btnUnlockFish.Get();
    engine::Transform* lock = button ? button->transform()->Find("KeyProgress/Bar/KeyIcon") : nullptr;
    engine::Transform* layer = FlyLayer();
    // A high price still sends at most kMaxFlyingKeys icons; the number spent was settled before
    // and does not depend on this.
    const int n = std::clamp(num, 0, kMaxFlyingKeys);
    if (!bar || !lock || !layer || n == 0) {
        finish();
        return;
    }
    const engine::Vector3 start = bar->GetKeyPos(), end = lock->position();
    // Shared by all the landing callbacks, which run after this function has returned. With 3 keys
    // it goes 3, 2, 1, 0, and the last one calls finish.
    auto left = std::make_shared<int>(n);
    for (int i = 0; i < n; ++i) {
        ViewNormal* icon = IconView("UIPrefab/FlyItemPrefab/KeyItem", layer, 0.4f);
        const float delay = static_cast<float>(i) * kKeyInterval;
        // A key lands when its flight ends or is cut short (its view vanished), once.
        auto once = std::make_shared<bool>(false);
        engine::WeakRef<ViewNormal> ref(icon);
        engine::WeakRef<engine::Transform> lockRef(lock);
        auto landed = [left, finish, ref, once, lockRef] {
            if (*once) return;
            *once = true;
            PunchKeyIcon(lockRef.Get());
            if (ViewNormal* v = ref.Get()) ViewManager::Instance().ReleaseView(v);
            if (--*left == 0) finish();
        };
        // A key without a view still has to be counted, or the total would never reach 0 and
        // unlocking_ would stay set. An empty sequence of the same length stands in for its
        // flight.
        if (!icon) {
            engine::Sequence wait = engine::Tween::NewSequence();
            wait.AppendInterval(delay + kKeyFlightSeconds).OnComplete(landed).OnKill(landed);
            continue;
        }
        SetOpaqueWhite(icon);
        icon->trans()->SetPosition(start);
        // The middle point is shifted at random, up to 60 to either side and up to 80 lower in y,
        // so the keys do not all follow one line.
        const engine::Vector3 mid{(start.x + end.x) / 2 + engine::Random::Range(-60.0f, 60.0f),
                                  (start.y + end.y) / 2 + engine::Random::Range(-80.0f, 0.0f), start.z};
        engine::Sequence seq = engine::Tween::NewSequence();
        seq.AppendInterval(delay);
        seq.Append(
            PathMove(icon, {start, mid, {end.x, end.y, start.z}}, kKeyFlightSeconds).SetEase(engine::Ease::InSine));
        // The icon swells from 0.4 to 0.6 over the first half of the flight and returns to 0.4
        // over the second, both offset by this key's own delay.
        seq.Insert(delay, ScaleTo(icon, 0.6f, kKeyFlightSeconds / 2));
        seq.Insert(delay + kKeyFlightSeconds / 2, ScaleTo(icon, 0.4f, kKeyFlightSeconds / 2));
        // The fade fills just the last kFrame of the flight, so the key stays visible until it
        // arrives.
        seq.Insert(delay + kKeyFlightSeconds - kFrame, FadeOut(icon, kFrame));
        seq.SetLink(Alive(icon));
        seq.OnComplete(landed).OnKill(landed);
    }
}
