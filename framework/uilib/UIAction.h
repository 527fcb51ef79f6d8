// One step of the interface library's action queue: open or close a dialog, play
// or stop an animator state, change a status controller, or wait some seconds.
// An action whose target cannot reach its goal (an unknown type, a status the
// controller has no entry for, an unreadable argument) is logged and counts as
// complete, so a queue never waits for it for ever.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/StateAnimator.h"

namespace QuorlyGame {

class UIDialog;
class UIStatusController;

class UIAction {
public:
    enum class ActionType {
        DIALOG_OPEN = 0,
        DIALOG_CLOSE = 1,
        ANIMATOR_PLAY = 2,
        ANIMATOR_STOP = 3,
        STATUS_CHANGE = 4,
        WAIT_FOR_SECONDS = 5,
    };
    enum class ActionStatus { ACTION_IDLE = 0, ACTION_PLAYING = 1 };

    ActionType type = ActionType::DIALOG_OPEN;
    ActionStatus status = ActionStatus::ACTION_IDLE;
    engine::WeakRef<UIDialog> dialog;
    engine::WeakRef<engine::StateAnimator> animator;
    engine::WeakRef<UIStatusController> stController;
    std::string arg;
    float startTime = 0;

    void SetActionObject(UIDialog* obj, ActionType at);
    void SetActionObject(engine::StateAnimator* obj, ActionType at, const std::string& c);
    void SetActionObject(UIStatusController* obj, ActionType at, int st);
    void SetActionObject(ActionType at, float duration);
    void ChangeStatus(ActionStatus st) { status = st; }
    void Play(bool anim);
    bool CheckComplete();

private:
    bool giveUp_ = false;  // the action cannot complete by itself: it completes at the next check
};

}  // namespace QuorlyGame
