/*
 * Turns clicks and touches into sounds and animator triggers, and locks the button for a while
 * after a click. OnBtnClick takes the lock and leaves the release to a one-shot ScheduleManager
 * callback, BtnClickWaitTimer. SetTouch sets the state from outside and cancels that callback, so
 * the two do not compete.
 */
#include "framework/widgets/ButtonItem.h"

#include "engine/audio/AudioManager.h"
#include "framework/ScheduleManager.h"

// The scheduled callback is bound to this object, so it must be removed before the object goes
// away.
ButtonItem::~ButtonItem() {
    if (ScheduleManager* s = ScheduleManager::Instance())
        s->Off(ScheduleUpdateHandler::Of(this, &ButtonItem::BtnClickWaitTimer));
}

void ButtonItem::Awake() {
    animator = GetComponent<engine::StateAnimator>();
    mButton = GetComponent<engine::Button>();
    if (engine::Button* b = mButton.Get()) {
        b->onClick.AddListener([this] { OnBtnClick(); });
        // Tints are the animator's business: every transition colour is white.
        b->colors.normal = b->colors.pressed = b->colors.disabled = engine::Color{1, 1, 1, 1};
    }
}

void ButtonItem::OnBtnClick() {
    if (!PressSoundName.empty()) engine::AudioManager::Get().PlaySound(PressSoundName);
    if (engine::StateAnimator* a = animator.Get()) a->SetTrigger("Click");
    if (btnClickWaitTime > -1) {
        if (engine::Button* b = mButton.Get()) b->interactable = false;
        if (ScheduleManager* s = ScheduleManager::Instance()) {
            auto h = ScheduleUpdateHandler::Of(this, &ButtonItem::BtnClickWaitTimer);
            // Removing the handler first means a second call restarts the wait instead of leaving
            // two releases pending.
            s->Off(h);
            s->Once(btnClickWaitTime, h);
        }
    }
}

void ButtonItem::BtnClickWaitTimer(float) {
    if (engine::Button* b = mButton.Get()) b->interactable = true;
}

void ButtonItem::OnPointerDown(engine::PointerEventData&) {
    onBtnPointerDown.Invoke();
    if (engine::StateAnimator* a = animator.Get()) a->SetTrigger("Pressed");
}

void ButtonItem::OnPointerUp(engine::PointerEventData&) {
    if (engine::StateAnimator* a = animator.Get()) a->SetTrigger("Normal");
}

void ButtonItem::SetInteractable(bool touch) {
    mCanTouch = touch;
    if (engine::Button* b = mButton.Get()) {
        b->interactable = touch;
        if (engine::Graphic* g = b->targetGraphic.Get()) g->raycastTarget = touch;
    }
}

engine::Task<bool> ButtonItem::SetTouch(bool touch) {
    if (!mButton) co_return false;
    engine::WeakRef<ButtonItem> self(this);
    SetInteractable(touch);
    // The state is applied now and again a frame later, which overrides changes made in between.
    // The button's owner may be destroyed during the wait, hence the check of self.
    co_await engine::Wait::NextFrame();
    if (!self) co_return false;
    SetInteractable(touch);
    // A release still pending from an earlier click would make the button interactable again after
    // SetTouch(false).
    if (ScheduleManager* s = ScheduleManager::Instance())
        s->Off(ScheduleUpdateHandler::Of(this, &ButtonItem::BtnClickWaitTimer));
    co_return true;
}
