/*
 * Hiding runs in stages: the schedule timer calls PlayAnim, which starts the out state and a
 * one-frame routine; that routine sets mIsStartTimer, and Update then watches the animator and
 * deactivates the object at the end. Enabling starts the timer afresh, and disabling or destroying
 * cancels it.
 */
#include "framework/widgets/TipsItem.h"

#include "engine/core/GameObject.h"
#include "framework/ScheduleManager.h"

namespace {
constexpr const char* kOut = "BubblePart_out";

engine::Routine HideAfterAFrame(engine::WeakRef<TipsItem> self) {
    // Update leaves the animator alone until the frame after Play.
    co_await engine::Wait::NextFrame();
    if (self) self->mIsStartTimer = true;
}
}  // namespace

// The scheduled handler refers to this object, so it must not outlive it.
TipsItem::~TipsItem() { CancelTimer(); }

void TipsItem::Start() {
    if (!anim) anim = GetComponent<engine::StateAnimator>();
}

void TipsItem::CancelTimer() {
    if (ScheduleManager* s = ScheduleManager::Instance())
        s->Off(ScheduleUpdateHandler::Of(this, &TipsItem::OnHideTimer));
}

void TipsItem::StartTimer() {
    if (ScheduleManager* s = ScheduleManager::Instance())
        s->Once(timer, ScheduleUpdateHandler::Of(this, &TipsItem::OnHideTimer));
}

void TipsItem::OnEnable() {
    CancelTimer();
    if (mIsAutoHide) StartTimer();
    // Drops a hide that was being watched when the object was last disabled.
    mIsStartTimer = false;
}

void TipsItem::OnDisable() {
    if (disEnableAction) disEnableAction();
    CancelTimer();
}

void TipsItem::PlayAnim() {
    if (!anim) anim = GetComponent<engine::StateAnimator>();
    engine::StateAnimator* a = anim.Get();
    if (!mIsHideAnim || !a) {
        gameObject()->SetActive(false);
        return;
    }
    a->Play(kOut);
    engine::Routines::Start(this, HideAfterAFrame(engine::WeakRef<TipsItem>(this)));
}

void TipsItem::Update() {
    if (!mIsStartTimer) return;
    engine::StateAnimator* a = anim.Get();
    // The state name is checked too, as a finished time in another state says nothing about the
    // out animation.
    if (a && a->currentState() == kOut && a->normalizedTime() >= 1) {
        mIsStartTimer = false;
        gameObject()->SetActive(false);
    }
}

void TipsItem::ResetTimer() {
    CancelTimer();
    if (mIsAutoHide) StartTimer();
}

void TipsItem::SetTimer(float targetTimer) {
    timer = targetTimer;
    ResetTimer();
}

void TipsItem::SetAutoHide(bool isAuto) {
    if (!isAuto) {
        // Also stops Update from finishing a hide it is already watching.
        mIsStartTimer = false;
        mIsAutoHide = false;
        CancelTimer();
        return;
    }
    // Starts no timer by itself; the next enable or ResetTimer does.
    mIsAutoHide = true;
}

void TipsItem::ReStart() {
    if (engine::StateAnimator* a = anim.Get()) a->SetTrigger("In");
    ResetTimer();
}
