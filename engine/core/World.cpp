/*
 * Drives component callbacks from one flat list in registration order and frees objects in a
 * deferred step. Unregister only nulls a slot, so indexes stay valid while a phase walks the list,
 * and Compact closes the gaps once no dispatch is running. Refresh settles the enabled state of a
 * subtree, and FlushDestroyed drains the destroy queues through RetireComponent and Free.
 * Callbacks may destroy or move objects, so the refresh and destroy paths hold WeakRefs and look
 * them up again before use.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/events/Messenger.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"

namespace engine {

World& World::Get() {
    static World world;
    return world;
}

void World::Register(Component* c) {
    // RunStarts compares this stamp with the current frame to hold back new components.
    c->createdFrame_ = static_cast<std::uint64_t>(Time::frameCount());
    c->registryIndex_ = components_.size();
    components_.push_back(c);
    ++liveComponents_;
}

// components_ is declared after roots_, so it is already gone when roots_ frees its objects. The
// flag makes any Unregister call reached then return before touching it.
World::~World() { tearingDown_ = true; }

void World::Unregister(Component* c) {
    if (tearingDown_) return;
    std::size_t i = c->registryIndex_;
    // The pointer comparison makes a repeated call harmless: the slot is then null or, after
    // Compact, may belong to another component, and the counters drop only once.
    if (i < components_.size() && components_[i] == c) {
        components_[i] = nullptr;
        ++holes_;
        --liveComponents_;
    }
}

void World::Compact() {
    // Closing gaps during a dispatch would shift later components under the running index, and
    // some would be skipped.
    if (dispatchDepth_ > 0 || holes_ == 0) return;
    components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = i;
    holes_ = 0;
}

void World::RefreshComponent(Component* c, bool objectActive) {
    if (c->destroyed_) return;
    if (objectActive && !c->awoken_) {
        // Set before the call, so a nested refresh from inside Awake does not run Awake again.
        c->awoken_ = true;
        c->Awake();
    }
    // Evaluated after Awake, which may have disabled or destroyed the component.
    bool should = objectActive && c->enabled_ && !c->destroyed_;
    if (should && !c->enableNotified_) {
        c->enableNotified_ = true;
        c->OnEnable();
    } else if (!should && c->enableNotified_) {
        c->enableNotified_ = false;
        Routines::StopOwner(c);
        c->OnDisable();
        // A routine started by OnDisable itself would run on a disabled component.
        Routines::StopOwner(c);
    }
}

void World::Refresh(GameObject* go) {
    // Collect first: callbacks may change the tree while we walk it.
    std::vector<WeakRef<Component>> comps;
    go->VisitSubtree([&](const GameObject* g) {
        for (auto& c : g->components_) comps.emplace_back(c.get());
    });
    for (auto& ref : comps) {
        // The active state is asked for each component anew, since an earlier callback may have
        // changed it.
        if (Component* c = ref.Get()) RefreshComponent(c, c->gameObject_->activeInHierarchy());
    }
}

void World::RunStarts() {
    ++dispatchDepth_;
    auto frame = static_cast<std::uint64_t>(Time::frameCount());
    std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        // A component created in frame 10 is passed over in frame 10 and can start from frame 11.
        // An inactive one is tried again on later calls until it is active and enabled.
        if (!c || c->started_ || c->createdFrame_ >= frame || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
    --dispatchDepth_;
}

namespace {
template <typename F>
void Dispatch(std::vector<Component*>& list, F&& call) {
    // The size is fixed up front and slots are read by index, because a callback may append
    // components and reallocate the vector. New ones land beyond n.
    std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c || !c->started() || !c->WantsUpdate() || !c->isActiveAndEnabled()) continue;
        call(c);
    }
}
}  // namespace

void World::RunFixedUpdate() {
    ++dispatchDepth_;
    Dispatch(components_, [](Component* c) { c->FixedUpdate(); });
    --dispatchDepth_;
}

void World::RunUpdate() {
    ++dispatchDepth_;
    Dispatch(components_, [](Component* c) { c->Update(); });
    --dispatchDepth_;
}

void World::RunLateUpdate() {
    ++dispatchDepth_;
    Dispatch(components_, [](Component* c) { c->LateUpdate(); });
    --dispatchDepth_;
}

void World::BroadcastFocus(bool focus) {
    ++dispatchDepth_;
    std::size_t n = components_.size();
    // Unlike Dispatch, the broadcasts do not check started(), so an enabled component can be told
    // of focus, pause or quit before its Start.
    for (std::size_t i = 0; i < n; ++i)
        if (Component* c = components_[i]; c && c->isActiveAndEnabled()) c->OnApplicationFocus(focus);
    --dispatchDepth_;
}

void World::BroadcastPause(bool paused) {
    ++dispatchDepth_;
    std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Component* c = components_[i]; c && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
    --dispatchDepth_;
}

void World::BroadcastQuit() {
    ++dispatchDepth_;
    std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Component* c = components_[i]; c && c->isActiveAndEnabled()) c->OnApplicationQuit();
    --dispatchDepth_;
}

// Unlinks the object from its parent or from the roots and hands ownership to the caller, who must
// store it or the object is freed. The result is null for a parentless object that is not among
// the roots.
std::unique_ptr<GameObject> World::Detach(GameObject* go) {
    Transform* t = go->transform_;
    std::unique_ptr<GameObject> owned;
    if (Transform* p = t->parent_) {
        auto& kids = p->children_;
        kids.erase(std::find(kids.begin(), kids.end(), t));
        auto& own = p->gameObject()->ownedChildren_;
        auto it = std::find_if(own.begin(), own.end(), [&](auto& u) { return u.get() == go; });
        owned = std::move(*it);
        own.erase(it);
        t->parent_ = nullptr;
    } else {
        auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& u) { return u.get() == go; });
        if (it != roots_.end()) {
            owned = std::move(*it);
            roots_.erase(it);
        }
    }
    return owned;
}

namespace {
void Collect(const GameObject* go, std::vector<WeakRef<Component>>& out) {
    go->VisitSubtree([&](const GameObject* g) {
        for (auto& c : g->components()) out.emplace_back(c.get());
    });
}
}  // namespace

void World::RetireComponent(Component* c) {
    if (c->enableNotified_) {
        c->enableNotified_ = false;
        Routines::StopOwner(c);
        c->OnDisable();
    }
    if (c->destroyed_) return;
    // Set before OnDestroy, so a nested retire of the same component returns at the check above
    // and OnDestroy runs once.
    c->destroyed_ = true;
    Routines::StopOwner(c);
    // A component that never had Awake gets no OnDestroy either.
    if (c->awoken_) c->OnDestroy();
    // Whatever the callbacks started or subscribed for the component ends with it.
    Routines::StopOwner(c);
    Messenger::RemoveOwner(c);
}

// Works in stages: OnDisable for the whole subtree, OnDestroy until nothing new turns up, removal
// from the dispatch list, then release of the objects. Components recorded at the start also
// reveal which objects a callback moved elsewhere.
void World::Free(GameObject* go) {
    WeakRef<GameObject> ref(go);
    go->VisitSubtree([](const GameObject* g) { const_cast<GameObject*>(g)->destroyRequested_ = true; });
    // Disable callbacks first (the whole subtree), then destroy callbacks.
    std::vector<WeakRef<Component>> comps;
    Collect(go, comps);
    for (auto& r : comps) {
        Component* c = r.Get();
        if (!c || !c->enableNotified_) continue;
        c->enableNotified_ = false;
        Routines::StopOwner(c);
        c->OnDisable();
        Routines::StopOwner(c);
    }
    // A callback may already have freed this object, so go must not be touched before this check.
    if (!ref.Get()) return;
    // The callbacks may add components or children, or move children out: work on
    // what the subtree holds now, until no callback adds anything more.
    for (int pass = 0; pass < 16 && ref.Get(); ++pass) {
        std::vector<WeakRef<Component>> now;
        Collect(go, now);
        bool any = false;
        for (auto& r : now) {
            Component* c = r.Get();
            if (!c || c->destroyed_) continue;
            any = true;
            if (c->gameObject_) const_cast<GameObject*>(c->gameObject_)->destroyRequested_ = true;
            RetireComponent(c);
        }
        if (!any) break;
    }
    if (!ref.Get()) return;
    std::vector<WeakRef<Component>> last;
    Collect(go, last);
    for (auto& r : last) {
        // Slots are nulled before the objects are released, so the dispatch list does not keep
        // pointers to freed components.
        if (Component* c = r.Get()) Unregister(c);
    }
    // Objects moved out of the subtree by a callback live on: bring them back to
    // their right enabled state.
    std::vector<GameObject*> movedOut;
    for (auto& r : comps) {
        Component* c = r.Get();
        // Still being under go means it is freed below; only components now outside the subtree
        // count as moved out.
        if (!c || c->transform() == nullptr || c->transform()->IsChildOf(go->transform())) continue;
        if (std::find(movedOut.begin(), movedOut.end(), c->gameObject_) == movedOut.end())
            movedOut.push_back(c->gameObject_);
    }
    std::unique_ptr<GameObject> owned = Detach(go);
    owned.reset();
    for (GameObject* g : movedOut) {
        if (Object::IsAlive(g->GetInstanceID())) {
            // The mark was set on the whole subtree at the start and has to be lifted for the
            // objects that stay.
            g->VisitSubtree([](const GameObject* x) { const_cast<GameObject*>(x)->destroyRequested_ = false; });
            Refresh(g);
        }
    }
}

void World::FlushDestroyed() {
    // Destroy callbacks may destroy more: loop until both queues are empty.
    for (int round = 0; round < 64 && (!componentQueue_.empty() || !destroyQueue_.empty()); ++round) {
        // The queue is emptied into a local first, so entries added by callbacks go to the next
        // round instead of growing the vector being walked. What is left after 64 rounds waits for
        // the next call.
        auto comps = std::move(componentQueue_);
        componentQueue_.clear();
        for (auto& r : comps) {
            Component* c = r.Get();
            // Also covers a component queued twice: its second entry reads as null or already
            // destroyed.
            if (!c || c->destroyed_) continue;
            RetireComponent(c);
            // The callbacks may have freed the component, so it is looked up again before use.
            if (!r.Get()) continue;
            // Must come before the erase below, which frees the component.
            Unregister(c);
            auto& list = c->gameObject_->components_;
            list.erase(std::find_if(list.begin(), list.end(), [&](auto& u) { return u.get() == c; }));
        }
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& r : queue) {
            if (GameObject* go = r.Get()) Free(go);
        }
    }
    Compact();
}

void World::Clear() {
    while (!roots_.empty()) Free(roots_.back().get());
    destroyQueue_.clear();
    componentQueue_.clear();
    Compact();
}

std::size_t World::ObjectCount() const {
    std::size_t n = 0;
    // Walks the whole tree on each call, whereas ComponentCount reads a counter that is kept up to
    // date.
    for (auto& r : roots_) r->VisitSubtree([&](const GameObject*) { ++n; });
    return n;
}

}  // namespace engine
