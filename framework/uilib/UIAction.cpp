/*
 * Runs one queued step in two halves: Play starts it on its target, and CheckComplete is polled
 * until it reports the goal reached. The SetActionObject overloads fill in the target and store
 * state names, status numbers and durations alike as text in arg, which both halves read back.
 * Targets are weak references looked up again on each call, so a target destroyed midway completes
 * the step instead of blocking it.
 */
#include "framework/uilib/UIAction.h"

#include <charconv>
#include <cstdlib>
#include <sstream>

#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "framework/uilib/UIActionComponents.h"
#include "framework/uilib/UIDialog.h"

namespace QuorlyGame {

namespace {
// The whole text must be a number: "12" is read, while "12a" and an empty string are refused.
bool ReadInt(const std::string& s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
bool ReadFloat(const std::string& s, float& out) {
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    // The empty check is needed because strtof stops at the start of an empty string, which is
    // also its end, and the comparison alone would accept it.
    return !s.empty() && end == s.c_str() + s.size();
}
// A stream prints six significant digits by default, so a duration may be slightly rounded on its
// way through arg.
std::string FloatText(float f) {
    std::ostringstream os;
    os << f;
    return os.str();
}
}  // namespace

void UIAction::SetActionObject(UIDialog* obj, ActionType at) {
    dialog = obj;
    type = at;
}
void UIAction::SetActionObject(engine::StateAnimator* obj, ActionType at, const std::string& c) {
    animator = obj;
    type = at;
    arg = c;
}
void UIAction::SetActionObject(UIStatusController* obj, ActionType at, int st) {
    stController = obj;
    type = at;
    arg = std::to_string(st);
}
void UIAction::SetActionObject(ActionType at, float duration) {
    // This overload has no target to give, so for any other type the action keeps its previous
    // settings.
    if (at != ActionType::WAIT_FOR_SECONDS) return;
    type = at;
    arg = FloatText(duration);
}

void UIAction::Play(bool anim) {
    // Cleared first so that an action given up earlier can be played again.
    giveUp_ = false;
    switch (type) {
        case ActionType::DIALOG_OPEN:
        case ActionType::DIALOG_CLOSE:
            if (UIDialog* d = dialog.Get()) {
                status = ActionStatus::ACTION_PLAYING;
                if (type == ActionType::DIALOG_OPEN) d->Show(anim);
                else d->Close(anim);
            } else {
                // With no target the action is idle at once, and CheckComplete also treats the
                // missing target as done.
                status = ActionStatus::ACTION_IDLE;
            }
            return;
        case ActionType::ANIMATOR_PLAY:
            if (engine::StateAnimator* a = animator.Get()) {
                status = ActionStatus::ACTION_PLAYING;
                // ANIMATOR_STOP leaves the animator disabled, so it has to be enabled again before
                // a state is played.
                a->SetEnabled(true);
                a->Play(arg);
            } else {
                status = ActionStatus::ACTION_IDLE;
            }
            return;
        case ActionType::ANIMATOR_STOP:
            status = ActionStatus::ACTION_IDLE;
            if (engine::StateAnimator* a = animator.Get()) a->SetEnabled(false);
            return;
        case ActionType::STATUS_CHANGE: {
            UIStatusController* c = stController.Get();
            if (!c) {
                status = ActionStatus::ACTION_IDLE;
                return;
            }
            status = ActionStatus::ACTION_PLAYING;
            int st = 0;
            // Checked here because SetStatus ignores an index out of range without a word, and
            // currentStatus would then never equal the requested one. With three statuses, 0 to 2
            // pass and 3 is given up.
            if (!ReadInt(arg, st) || st < 0 || st >= static_cast<int>(c->statusConfigs.size())) {
                // The controller would never reach it: the queue goes on without it.
                engine::Log::Error("UIAction: status '", arg, "' is not one of the ", c->statusConfigs.size(),
                                   " statuses of ", c->gameObject()->name(), "; the action is skipped");
                giveUp_ = true;
                return;
            }
            c->SetStatus(st);
            return;
        }
        case ActionType::WAIT_FOR_SECONDS:
            startTime = static_cast<float>(engine::Time::time());
            status = ActionStatus::ACTION_PLAYING;
            return;
    }
    engine::Log::Error("UIAction: unknown action type ", static_cast<int>(type), "; the action is skipped");
    giveUp_ = true;
}

bool UIAction::CheckComplete() {
    bool done = giveUp_;
    if (!done) {
        switch (type) {
            case ActionType::DIALOG_OPEN:
            case ActionType::DIALOG_CLOSE: {
                UIDialog* d = dialog.Get();
                done = !d || d->state == UIDialog::ReadyState::IDLE;
                break;
            }
            case ActionType::ANIMATOR_PLAY: {
                engine::StateAnimator* a = animator.Get();
                // Being in another state also counts as complete, so an animation that was
                // interrupted does not hold up the queue. Otherwise the state must have played
                // through once, at normalized time 1.
                done = !a || a->currentState() != arg || a->normalizedTime() >= 1;
                break;
            }
            case ActionType::ANIMATOR_STOP: done = true; break;
            case ActionType::STATUS_CHANGE: {
                UIStatusController* c = stController.Get();
                int st = 0;
                done = !c || (ReadInt(arg, st) && c->currentStatus == st);
                break;
            }
            case ActionType::WAIT_FOR_SECONDS: {
                float seconds = 0;
                if (!ReadFloat(arg, seconds)) {
                    engine::Log::Error("UIAction: wait of '", arg, "' seconds is no number; the action is skipped");
                    done = true;
                } else {
                    // A wait of "1.5" played at time 10 completes at the first check at 11.5 or
                    // later, so its real length depends on how often it is checked.
                    done = engine::Time::time() - startTime >= seconds;
                }
                break;
            }
            default:
                done = true;  // logged when played
                break;
        }
    }
    if (done) status = ActionStatus::ACTION_IDLE;
    return done;
}

}  // namespace QuorlyGame
