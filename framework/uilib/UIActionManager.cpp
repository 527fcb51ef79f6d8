/*
 * Plays queued actions strictly in order, as a small state machine driven from LateUpdate. The
 * append methods only store items; RunQueue copies the front one and starts it, and on later
 * frames Step asks that action whether it has finished. The playing item stays at the front of the
 * queue until it completes; then it is popped and RunQueue starts the next, so items appended
 * meanwhile are picked up without another call. An empty queue leads to the completion callback,
 * if one is set, and back to IDLE.
 */
#include "framework/uilib/UIActionManager.h"

#include "engine/core/GameObject.h"

namespace QuorlyGame {

UIActionManager& UIActionManager::Instance() {
    // Looks for an existing scene object by name before making one, so a manager already placed in
    // the scene is used rather than doubled. The pointer is kept for later calls.
    if (!instance_) {
        engine::GameObject* go = engine::GameObject::Find("UIActionManager");
        UIActionManager* found = go ? go->GetComponent<UIActionManager>() : nullptr;
        if (!found) found = engine::GameObject::Create("UIActionManager")->AddComponent<UIActionManager>();
        instance_ = found;
    }
    return *instance_;
}

UIActionManager::~UIActionManager() {
    // Another manager being destroyed must not clear the pointer to the one in use.
    if (instance_ == this) instance_ = nullptr;
}

void UIActionManager::ResetQueue() {
    queue.clear();
    onQueueComplete = nullptr;
    currentQueueItem.reset();
    state = ReadyState::IDLE;
}

UIActionManager& UIActionManager::AppendQueue(std::shared_ptr<UIAction> action, bool anim) {
    queue.push_back({std::move(action), anim});
    return *this;
}
UIActionManager& UIActionManager::AppendQueue(UIDialog* dialog, UIAction::ActionType at, bool anim) {
    auto a = std::make_shared<UIAction>();
    a->SetActionObject(dialog, at);
    return AppendQueue(std::move(a), anim);
}
UIActionManager& UIActionManager::AppendQueue(engine::StateAnimator* animator, UIAction::ActionType at,
                                              const std::string& statusName) {
    auto a = std::make_shared<UIAction>();
    a->SetActionObject(animator, at, statusName);
    return AppendQueue(std::move(a), true);
}
UIActionManager& UIActionManager::AppendQueue(UIStatusController* stController, UIAction::ActionType at, int st) {
    auto a = std::make_shared<UIAction>();
    a->SetActionObject(stController, at, st);
    return AppendQueue(std::move(a), true);
}
UIActionManager& UIActionManager::AppendQueue(UIAction::ActionType at, float st) {
    // This overload only serves waits: with another type nothing is queued and the chain simply
    // goes on.
    if (at != UIAction::ActionType::WAIT_FOR_SECONDS) return *this;
    auto a = std::make_shared<UIAction>();
    a->SetActionObject(at, st);
    return AppendQueue(std::move(a), true);
}

// Matches by pointer and erases the earliest entry only, so an action queued twice keeps its later
// entry.
void UIActionManager::RemoveQueue(const std::shared_ptr<UIAction>& action) {
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (it->action == action) {
            queue.erase(it);
            return;
        }
    }
}

UIActionManager& UIActionManager::RunQueue() {
    if (state != ReadyState::IDLE) return *this;
    if (queue.empty()) {
        state = ReadyState::QUEUE_FINISHED;
    } else {
        currentQueueItem = std::make_shared<QueueItem>(queue.front());
        state = ReadyState::ACTION_START;
    }
    Step();
    return *this;
}

void UIActionManager::ChangeReadyState(ReadyState st, bool isUpdate) {
    if (st == state) return;
    state = st;
    if (isUpdate) Step();
}

void UIActionManager::Step() {
    switch (state) {
        case ReadyState::ACTION_START:
            if (currentQueueItem) {
                currentQueueItem->action->Play(currentQueueItem->playAnim);
                ChangeReadyState(ReadyState::ACTION_PLAYING, false);
            } else {
                ChangeReadyState(ReadyState::ACTION_COMPLETE, true);
            }
            break;
        case ReadyState::ACTION_PLAYING:
            if (currentQueueItem && !currentQueueItem->action->CheckComplete()) break;
            ChangeReadyState(ReadyState::ACTION_COMPLETE, true);
            break;
        case ReadyState::ACTION_COMPLETE:
            // RunQueue returns at once unless the state is IDLE, so this must be set before the
            // call below.
            state = ReadyState::IDLE;
            if (!queue.empty()) queue.pop_front();
            currentQueueItem.reset();
            RunQueue();
            break;
        case ReadyState::QUEUE_FINISHED:
            if (onQueueComplete) {
                auto cb = std::move(onQueueComplete);
                cb();
                ResetQueue();
            } else {
                state = ReadyState::IDLE;
            }
            break;
        case ReadyState::IDLE: break;
    }
}

void UIActionManager::LateUpdate() {
    if (!queue.empty() && currentQueueItem) Step();
}

}  // namespace QuorlyGame
