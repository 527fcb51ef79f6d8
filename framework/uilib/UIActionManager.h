// The interface library's queue of actions: plays them one after another, each
// starting in the late update that sees the previous one complete (at most one
// completes and one starts per frame), and runs a callback once the queue runs out.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "framework/uilib/UIAction.h"

namespace QuorlyGame {

class UIActionManager : public engine::Component {
public:
    enum class ReadyState { ACTION_START = 0, ACTION_PLAYING = 1, ACTION_COMPLETE = 2, QUEUE_FINISHED = 3, IDLE = 4 };
    struct QueueItem {
        std::shared_ptr<UIAction> action;
        bool playAnim = true;
    };

    // The one on the scene object "UIActionManager", made on first use.
    static UIActionManager& Instance();
    static bool HasInstance() { return instance_ != nullptr; }
    ~UIActionManager() override;

    std::deque<QueueItem> queue;
    std::function<void()> onQueueComplete;
    std::shared_ptr<QueueItem> currentQueueItem;
    ReadyState state = ReadyState::IDLE;

    void Awake() override { ResetQueue(); }
    void LateUpdate() override;

    void ResetQueue();
    void Init() {}
    UIActionManager& AppendQueue(std::shared_ptr<UIAction> action, bool anim);
    UIActionManager& AppendQueue(UIDialog* dialog, UIAction::ActionType at, bool anim);
    UIActionManager& AppendQueue(engine::StateAnimator* animator, UIAction::ActionType at,
                                 const std::string& statusName);
    UIActionManager& AppendQueue(UIStatusController* stController, UIAction::ActionType at, int st);
    UIActionManager& AppendQueue(UIAction::ActionType at, float st);
    void RemoveQueue(const std::shared_ptr<UIAction>& action);
    UIActionManager& RunQueue();
    bool IsQueueRunning() const { return state != ReadyState::IDLE; }
    void OnQueueComplete(std::function<void()> cb) { onQueueComplete = std::move(cb); }
    void ChangeReadyState(ReadyState st, bool isUpdate);

private:
    void Step();
    static inline UIActionManager* instance_ = nullptr;
};

}  // namespace QuorlyGame
