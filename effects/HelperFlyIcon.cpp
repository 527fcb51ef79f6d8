/*
 * Runs the reward flights one after another from a queue whose head stays in place while its
 * flight is in the air. Adding a message starts nothing; RunFlyIconHead starts the head, and
 * FinishFlyIconAction removes it and starts its successor. Once the queue is empty, a routine
 * waits for the score bar and passes control to the pop-up list.
 */
#include "effects/HelperFlyIcon.h"

#include "data/CommonEvent.h"
#include "data/records/ClientManager.h"
#include "effects/HelperItemGetAnim.h"
#include "effects/HelperPopWnd.h"
#include "effects/HelperTips.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/routine/Routine.h"

namespace Helper {

namespace {

using Assets::Scripts::Utilities::Event::CommonEvent;

// Tickets are incremented before use, so the first is 1 and the wildcard 0 is not handed out.
FlyIconTicket lastTicket = kAnyFlyIcon;

bool ScoreBarHolding() {
    return ScoreActivityCheckFlag && ClientManager::HasInstance() &&
           ClientManager::Instance().mScoreMadnessData.isInScoreMadness;
}

// The last flight has ended: once the score bar has shown its new points, either open
// the first queued pop-up or tell everyone that nothing more is coming.
engine::Routine HandOver() {
    while (ScoreBarHolding()) co_await engine::Wait::EndOfFrame();
    // Tested after the wait, so pop-ups queued while the score bar was holding still count.
    if (PopWndList.empty()) {
        engine::Messenger::Broadcast(CommonEvent::PopUIFinished);
        const bool guided = ClientManager::HasInstance() && ClientManager::Instance().guideData.unlockFish ==
                                                                Assets::Scripts::Guide::Data::GuideState::FINISHED;
        if (guided) HideTouchMask();
        else engine::Log::Info("Guide don't pass, don't execute HideTouchMask");
        co_return;
    }
    ShowTouchMask(0.6f, true);
    co_await engine::Wait::Seconds(0.6);
    // The list may have been emptied during the 0.6 s, hence the second test.
    if (!PopWndList.empty() && PopWndList.front().Action) {
        std::function<void()> action = PopWndList.front().Action;
        action();
    }
}

}  // namespace

FlyIconMsg::FlyIconMsg(const ItemGetAnimInfo& request) : info(request) {
    // The lambda holds its own copy of the request, so later changes to the message's info do not
    // reach the flight.
    Action = [request] { ItemGetAnim(request); };
}

FlyIconTicket AddFlyIconMsg(const ItemGetAnimInfo& info) {
    FlyIconMsg msg(info);
    msg.ticket = ++lastTicket;
    FlyIconActionQueue.push_back(std::move(msg));
    return FlyIconActionQueue.back().ticket;
}

void RunFlyIconHead() {
    if (FlyIconActionQueue.empty() || !FlyIconActionQueue.front().Action) return;
    // Called through a copy, because an Action that finishes at once pops its own message and
    // would destroy the function being run.
    std::function<void()> action = FlyIconActionQueue.front().Action;
    action();
}

void ClearFlyIconQueue() { FlyIconActionQueue.clear(); }

FlyIconTicket CurrentFlyIconTicket() {
    return FlyIconActionQueue.empty() ? kAnyFlyIcon : FlyIconActionQueue.front().ticket;
}

void FinishFlyIconAction(const std::string& source, FlyIconTicket ticket) {
    if (FlyIconActionQueue.empty()) {
        engine::Log::Info("未加入但执行了回调!");
        return;
    }
    if (ticket != kAnyFlyIcon && FlyIconActionQueue.front().ticket != ticket) {
        // The message of this flight was dropped; the head belongs to another flight.
        engine::Log::Warning("FinishFlyIconAction: the flight ", source, " finished after its message was dropped");
        return;
    }
    // Popped before the next Action runs, so that the new flight reads its own ticket from
    // CurrentFlyIconTicket.
    FlyIconActionQueue.pop_front();
    if (!FlyIconActionQueue.empty()) {
        RunFlyIconHead();
        return;
    }
    engine::Messenger::Broadcast(CommonEvent::FlyIconFinished);
    engine::Routines::Start(nullptr, HandOver());
}

const FlyIconMsg* GetFlyIconMsg(int index) {
    if (index < 0 || index >= static_cast<int>(FlyIconActionQueue.size())) return nullptr;
    return &FlyIconActionQueue[static_cast<std::size_t>(index)];
}

}  // namespace Helper
