// The world: every scene object of the running game, and the dispatcher of the
// component life cycle. The application loop calls the phases in frame order:
//   RunStarts       Start of components created in an earlier frame (before the
//                   fixed steps, so Start always precedes FixedUpdate and Update)
//   RunFixedUpdate  once per fixed step due this frame
//   RunUpdate       Update of every enabled component, in creation order
//   RunLateUpdate   LateUpdate, same order
//   FlushDestroyed  objects and components destroyed this frame are freed
// Components added during a phase are not called in that phase.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class World {
public:
    static World& Get();
    ~World();

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void FlushDestroyed();

    void BroadcastFocus(bool focus);
    void BroadcastPause(bool paused);
    void BroadcastQuit();

    // Frees every object now (their disable and destroy callbacks run).
    void Clear();
    std::size_t ObjectCount() const;
    std::size_t ComponentCount() const { return liveComponents_; }

private:
    friend class GameObject;
    friend class Transform;
    friend class Component;
    void Register(Component* c);
    void Unregister(Component* c);
    void QueueDestroy(GameObject* go) { destroyQueue_.push_back(WeakRef<GameObject>(go)); }
    void QueueDestroy(Component* c) { componentQueue_.push_back(WeakRef<Component>(c)); }
    // Brings every component of the subtree to its right enabled state
    // (Awake/OnEnable/OnDisable as needed).
    void Refresh(GameObject* go);
    void RefreshComponent(Component* c, bool objectActive);
    void Free(GameObject* go);
    // Disable and destroy callbacks of one component; stops what they started.
    void RetireComponent(Component* c);
    std::unique_ptr<GameObject> Detach(GameObject* go);
    void Compact();

    bool tearingDown_ = false;  // first member: still readable while the others are destroyed
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> components_;
    std::size_t liveComponents_ = 0;
    std::size_t holes_ = 0;
    int dispatchDepth_ = 0;
    std::vector<WeakRef<GameObject>> destroyQueue_;
    std::vector<WeakRef<Component>> componentQueue_;
};

}  // namespace engine
