/*
 * Drives a dialog through opening and closing by chained state changes. Show and Close set the
 * entry state; UpdateState does that state's work and moves on, either at once, by re-entering
 * itself through ChangeReadyState, or at the next Update. While an animation plays, Update polls
 * the animator and goes on when its state has ended. Without an animation an opening runs from
 * READY to IDLE inside Show, while a closing stops at CLOSE_ANIM_START and finishes in a later
 * update.
 */
#include "framework/uilib/UIDialog.h"

#include "data/EventDefine.h"
#include "engine/events/Messenger.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"

namespace QuorlyGame {

const char* UIDialog::StateName(ReadyState s) {
    // Indexed by the enum's value, so the order must match ReadyState and a new state needs its
    // name at the same place.
    static const char* names[] = {"IDLE",
                                  "READY",
                                  "OPEN_ANIM_START",
                                  "OPEN_ANIM_PLAYING",
                                  "OPEN_ANIM_COMPLETE",
                                  "WILL_CLOSE",
                                  "CLOSE_ANIM_START",
                                  "CLOSE_ANIM_PLAYING",
                                  "CLOSE_ANIM_COMPLETE",
                                  "HIDDEN"};
    return names[static_cast<int>(s)];
}

void UIDialog::Show(bool playAnim) {
    if (engine::StateAnimator* a = anim.Get()) {
        a->SetEnabled(false);  // still until the open animation starts
        isPlayAnim = playAnim;
    } else {
        isPlayAnim = false;
    }
    ChangeReadyState(ReadyState::READY, true);
}

void UIDialog::Close(bool playAnim) {
    if (engine::StateAnimator* a = anim.Get()) {
        a->SetEnabled(false);
        isPlayAnim = playAnim;
    } else {
        isPlayAnim = false;
    }
    ChangeReadyState(ReadyState::WILL_CLOSE, true);
}

void UIDialog::ChangeReadyState(ReadyState st, bool isUpdate) {
    engine::Log::Info(gameObject()->name(), ":", StateName(st));
    // Asking for the state already held only logs, so that state's hooks don't run a second time.
    if (st == state) return;
    state = st;
    if (isUpdate) UpdateState();
}

bool UIDialog::InState(const char* name) const {
    const engine::StateAnimator* a = anim.Get();
    // False also when the animator is gone, so a dialog waiting on it completes instead of
    // hanging.
    return a && a->currentState() == name && a->normalizedTime() < 1;
}

void UIDialog::UpdateState() {
    switch (state) {
        case ReadyState::READY:
            gameObject()->SetActive(true);
            if (beforeShowCallback) beforeShowCallback();
            BeforeShow();
            ChangeReadyState(ReadyState::OPEN_ANIM_START, true);
            break;
        case ReadyState::OPEN_ANIM_START:
            if (PlayOpenAnimation()) ChangeReadyState(ReadyState::OPEN_ANIM_PLAYING, false);
            break;
        case ReadyState::OPEN_ANIM_PLAYING:
            if (!InState(OPEN_ANIM_NAME)) ChangeReadyState(ReadyState::OPEN_ANIM_COMPLETE, true);
            break;
        case ReadyState::OPEN_ANIM_COMPLETE:
            // IDLE is set before the hooks, so they see a settled dialog and a Close made from
            // them isn't overwritten here.
            ChangeReadyState(ReadyState::IDLE, true);
            AfterShow();
            if (afterShowCallback) afterShowCallback();
            break;
        case ReadyState::WILL_CLOSE:
            if (beforeCloseCallback) beforeCloseCallback();
            BeforeClose();
            ChangeReadyState(ReadyState::CLOSE_ANIM_START, false);
            break;
        case ReadyState::CLOSE_ANIM_START:
            if (PlayCloseAnimation()) ChangeReadyState(ReadyState::CLOSE_ANIM_PLAYING, false);
            break;
        case ReadyState::CLOSE_ANIM_PLAYING:
            if (!InState(CLOSE_ANIM_NAME)) ChangeReadyState(ReadyState::CLOSE_ANIM_COMPLETE, true);
            break;
        case ReadyState::CLOSE_ANIM_COMPLETE:
            // Runs the HIDDEN case first: the object is already inactive and the state IDLE when
            // the hooks below run.
            ChangeReadyState(ReadyState::HIDDEN, true);
            AfterClose();
            if (afterCloseCallback) afterCloseCallback();
            break;
        case ReadyState::HIDDEN:
            gameObject()->SetActive(false);
            ChangeReadyState(ReadyState::IDLE, true);
            break;
        case ReadyState::IDLE: break;
    }
}

bool UIDialog::PlayState(const char* name, ReadyState skipTo) {
    engine::StateAnimator* a = anim.Get();
    if (!a || !isPlayAnim) {
        // This runs the completion case at once, so the state may already be IDLE on return; the
        // false result keeps the caller from setting a PLAYING state over it.
        ChangeReadyState(skipTo, true);
        return false;
    }
    a->SetEnabled(true);
    a->Play(name);
    return true;
}

bool UIDialog::PlayOpenAnimation() { return PlayState(OPEN_ANIM_NAME, ReadyState::OPEN_ANIM_COMPLETE); }
bool UIDialog::PlayCloseAnimation() { return PlayState(CLOSE_ANIM_NAME, ReadyState::CLOSE_ANIM_COMPLETE); }

void UIDialog::PlayAnim(const std::string& st) {
    if (engine::StateAnimator* a = anim.Get()) a->Play(st);
}
void UIDialog::SetAnimTrigger(const std::string& tg) {
    if (engine::StateAnimator* a = anim.Get()) a->SetTrigger(tg);
}

void UIDialog::Update() {
    if (state != ReadyState::IDLE) UpdateState();
}

void UIFloatDialog::BeforeShow() {
    // A false dialogMsg silences one broadcast only, since it is set back to true right after;
    // AfterClose works the same way.
    if (dialogMsg) engine::Messenger::Broadcast(EventDefine::FLOAT_DIALOG_SHOW);
    dialogMsg = true;
}

void UIFloatDialog::AfterClose() {
    if (dialogMsg) engine::Messenger::Broadcast(EventDefine::FLOAT_DIALOG_HIDE);
    dialogMsg = true;
}

void UIFloatDialog::Update() {
    // Close gets as far as CLOSE_ANIM_START, and the UpdateState below then starts the closing
    // animation in the same frame.
    if (escape && engine::Input::backPressedThisFrame()) Close(true);
    if (state != ReadyState::IDLE) UpdateState();
}

}  // namespace QuorlyGame
