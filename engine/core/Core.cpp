/*
 * Implements the scene tree, the component life cycle and the per-frame dispatch around one World
 * singleton. Objects own their components and children, while transforms keep raw parent and child
 * pointers beside that ownership, so linking and unlinking must update both. Changes of active or
 * enabled state go through World::RefreshComponent, which compares the wanted state with the last
 * one notified and calls Awake, OnEnable or OnDisable. The Run and Broadcast methods walk a flat
 * component list in which freed entries stay as null holes until Compact closes them. Destroy only
 * queues; FlushDestroyed later runs the callbacks and frees.
 */
#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"

namespace engine {

// ---------------------------------------------------------------- Component

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

// Setting the current value again returns early, so no callback repeats. On an inactive object
// only the flag changes, and OnEnable waits until the object becomes active.
void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (gameObject_) World::Get().RefreshComponent(this, gameObject_->activeInHierarchy());
}

// ---------------------------------------------------------------- Transform

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

// World rotation is parent times local, so the local part is the parent's inverse times q. The
// order matters because quaternion products do not commute.
void Transform::SetRotation(Quaternion q) { SetLocalRotation(parent_ ? parent_->rotation().Inverse() * q : q); }

// Multiplies the scales axis by axis up the chain and ignores rotation, so under a rotated,
// unevenly scaled parent the result is an approximation.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

// Applies scale, rotation and translation at each level on the way to the root. With local scale
// 2, no rotation and local position (1, 0, 0), the point (3, 0, 0) becomes (7, 0, 0) in the
// parent's space.
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = localRotation_ * Vector3::Scale(local, localScale_) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes the ancestors first, from the root down, then this level's translation, rotation and
// scale, the reverse of TransformPoint. An axis whose scale is practically zero yields 0 instead
// of a division by zero, so its coordinate cannot be recovered.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = localRotation_.Inverse() * (p - localPosition_);
    auto inv = [](float s) { return std::fabs(s) > 1e-12f ? 1.0f / s : 0.0f; };
    return {p.x * inv(localScale_.x), p.y * inv(localScale_.y), p.z * inv(localScale_.z)};
}

Transform* Transform::GetChild(int i) const {
    return i >= 0 && i < childCount() ? children_[static_cast<std::size_t>(i)] : nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        auto& roots = World::Get().roots_;
        for (std::size_t i = 0; i < roots.size(); ++i) {
            if (roots[i].get() == gameObject()) return static_cast<int>(i);
        }
        // Reached by a parentless object that is not in the root list, which then reports the same
        // index as the first root.
        return 0;
    }
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

// The index is clamped after the element has been taken out, so it names the final position:
// moving A in [A, B, C] to 2 gives [B, C, A]. Negative values mean first, too large ones last.
void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        auto& roots = World::Get().roots_;
        auto it = std::find_if(roots.begin(), roots.end(), [&](auto& r) { return r.get() == gameObject(); });
        if (it == roots.end()) return;
        // Ownership is moved out before the erase, since erasing a filled unique_ptr would delete
        // the object.
        auto owned = std::move(*it);
        roots.erase(it);
        index = std::clamp(index, 0, static_cast<int>(roots.size()));
        roots.insert(roots.begin() + index, std::move(owned));
        return;
    }
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

// The huge index relies on the clamp in SetSiblingIndex to become the last position.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// A transform counts as a child of itself, which SetParent relies on to refuse an object as its
// own parent. A null `other` gives false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == other) return true;
    }
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// Follows the path through direct children, one name per step, and matches inactive children too.
// Empty parts are skipped, so "A//B" equals "A/B", and an empty path returns this transform. The
// first child with a matching name is taken without backtracking: if it lacks the rest of the path
// the result is null, even when a later namesake has it.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* c : cur->children_) {
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

void Transform::CopyLocalFrom(const Transform& o) {
    localPosition_ = o.localPosition_;
    localRotation_ = o.localRotation_;
    localScale_ = o.localScale_;
}

// Parent, children and owning object are not copied; Instantiate links the copy into the tree
// through Create.
std::unique_ptr<Component> Transform::Clone() const {
    auto t = std::make_unique<Transform>();
    t->CopyLocalFrom(*this);
    return t;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // A parent taken from the object's own subtree would close a loop: the objects would own each
    // other and walks up the parent chain would not end.
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("SetParent: cannot parent \"", gameObject()->name(), "\" under its own descendant");
        return;
    }
    GameObject* go = gameObject();
    // The world values must be read before Detach, which clears the parent pointer they are
    // computed from.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    World& world = World::Get();
    std::unique_ptr<GameObject> owned = world.Detach(go);
    if (newParent) {
        newParent->children_.push_back(this);
        newParent->gameObject()->ownedChildren_.push_back(std::move(owned));
    } else {
        world.roots_.push_back(std::move(owned));
    }
    parent_ = newParent;
    // parent_ already points to the new parent here, as SetPosition and SetRotation convert
    // through it. Without this block the local values stay and the object moves along with its new
    // parent's space.
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::One();
        // World scale 6 under a parent of scale 3 gives local scale 2. Where the parent's scale is
        // practically zero, the world value is used as the local one.
        auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
        SetLocalScale({div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)});
    }
    OnTransformChanged();
    // The new ancestors may differ in active state from the old ones, so the subtree's components
    // may now be due OnEnable or OnDisable.
    world.Refresh(go);
}

// ---------------------------------------------------------------- GameObject

GameObject::GameObject(const std::string& name, std::unique_ptr<Transform> transform) {
    name_ = name;
    if (!transform) transform = std::make_unique<Transform>();
    transform_ = transform.get();
    transform->gameObject_ = this;
    // The transform must stay at index 0: Instantiate clones it separately and copies the other
    // components from index 1 on.
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Safety net: a component freed with its object never stays in the dispatch list.
    for (auto& c : components_) World::Get().Unregister(c.get());
}

GameObject* GameObject::Create(const std::string& name, Transform* parent, std::unique_ptr<Transform> transform) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(name, std::move(transform)));
    GameObject* go = owned.get();
    World& world = World::Get();
    // The constructor stores the transform without going through Attach, so it is registered here.
    // No refresh follows, so its Awake and OnEnable wait for a later Refresh that covers this
    // object.
    world.Register(go->transform_);
    if (parent) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
        parent->gameObject()->ownedChildren_.push_back(std::move(owned));
    } else {
        world.roots_.push_back(std::move(owned));
    }
    return go;
}

// One inactive ancestor is enough to make the object inactive. The answer is not cached; each call
// climbs to the root.
bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        if (!t->gameObject()->activeSelf_) return false;
    }
    return true;
}

// The refresh runs the subtree's callbacks before this returns. Under an inactive ancestor the
// flag is merely recorded and takes effect when that ancestor is activated.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    World::Get().Refresh(this);
}

// The back pointer and ownership are set before the refresh, because Awake and OnEnable may run
// inside it and need gameObject() to work. Start comes in a later frame.
Component* GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    World::Get().Register(raw);
    World::Get().RefreshComponent(raw, activeInHierarchy());
    return raw;
}

void GameObject::VisitSubtree(const std::function<void(const GameObject*)>& fn) const {
    fn(this);
    for (Transform* c : transform_->children()) c->gameObject()->VisitSubtree(fn);
}

void GameObject::Destroy(GameObject* go) {
    if (!go || go->destroyRequested_) return;
    // Marking the whole subtree hides it from searches by plain name or tag and turns a later
    // Destroy of a descendant into a no-op. Frame callbacks go on until the queue is flushed, as
    // Dispatch does not look at this mark.
    go->VisitSubtree([](const GameObject* g) { const_cast<GameObject*>(g)->destroyRequested_ = true; });
    World::Get().QueueDestroy(go);
}

void GameObject::Destroy(Component* c) {
    if (!c || c->destroyed_) return;
    // For a component that is no Transform the cast gives null, which differs from the object's
    // own transform, so it passes on to the queue.
    if (dynamic_cast<Transform*>(c) == c->gameObject()->transform()) {
        Log::Error("Destroy: a Transform cannot be removed from its object");
        return;
    }
    World::Get().QueueDestroy(c);
}

void GameObject::DestroyImmediate(GameObject* go) {
    if (!go) return;
    World::Get().Free(go);
}

GameObject* GameObject::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original) return nullptr;
    std::function<GameObject*(const GameObject*, Transform*)> copy = [&](const GameObject* src, Transform* into) {
        auto t = src->transform_->Clone();
        auto* asTransform = dynamic_cast<Transform*>(t.get());
        std::unique_ptr<Transform> tr(asTransform);
        // `tr` owns the copy now; if `t` kept it too, it would be deleted twice.
        t.release();
        GameObject* dst = Create(src->name_, into, std::move(tr));
        dst->tag_ = src->tag_;
        dst->layer_ = src->layer_;
        // Build inactive so that Awake/OnEnable run once the copy is complete.
        dst->activeSelf_ = false;
        for (std::size_t i = 1; i < src->components_.size(); ++i) {
            const auto& comp = src->components_[i];
            if (comp->destroyed_) continue;
            auto clone = comp->Clone();
            if (!clone) {
                Log::Warning("Instantiate: component of \"", src->name_, "\" cannot be copied; skipped");
                continue;
            }
            clone->enabled_ = comp->enabled_;
            // The copy has to count as new: with awoken_ or enableNotified_ set, RefreshComponent
            // would skip its Awake or OnEnable.
            clone->awoken_ = clone->started_ = clone->enableNotified_ = clone->destroyed_ = false;
            dst->Attach(std::move(clone));
        }
        for (Transform* c : src->transform_->children()) copy(c->gameObject(), dst->transform_);
        return dst;
    };
    GameObject* root = copy(original, parent);
    // Restore the source's active flags, children first, then the root.
    std::function<void(const GameObject*, GameObject*)> activate = [&](const GameObject* src, GameObject* dst) {
        // Source and copy are paired by child index, which works because the copy's children were
        // created in the source's order.
        for (int i = 0; i < src->transform_->childCount(); ++i) {
            activate(src->transform_->GetChild(i)->gameObject(), dst->transform_->GetChild(i)->gameObject());
        }
        dst->activeSelf_ = src->activeSelf_;
    };
    // The flags are written directly rather than through SetActive, so no callback runs until the
    // Refresh below, when the whole copy stands.
    activate(original, root);
    // Only the world position is carried over. Rotation and scale stay local values and are read
    // relative to the new parent.
    if (worldPositionStays) root->transform_->SetPosition(original->transform_->position());
    World::Get().Refresh(root);
    return root;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    World& world = World::Get();
    // The part before the first slash must name an active root; the rest goes to Transform::Find.
    // If that fails or ends at an inactive object, the next root of the same name is tried.
    if (nameOrPath.find('/') != std::string_view::npos) {
        auto slash = nameOrPath.find('/');
        std::string_view rootName = nameOrPath.substr(0, slash);
        for (auto& r : world.roots_) {
            if (r->name() == rootName && r->activeInHierarchy()) {
                Transform* t = r->transform_->Find(nameOrPath.substr(slash + 1));
                if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
            }
        }
        return nullptr;
    }
    // VisitSubtree cannot be stopped early, so `found` keeps later matches from replacing the
    // first.
    GameObject* found = nullptr;
    for (auto& r : world.roots_) {
        r->VisitSubtree([&](const GameObject* g) {
            if (!found && g->name() == nameOrPath && g->activeInHierarchy() && !g->destroyRequested_)
                found = const_cast<GameObject*>(g);
        });
        if (found) break;
    }
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    for (auto& r : World::Get().roots_) {
        r->VisitSubtree([&](const GameObject* g) {
            if (!found && g->tag_ == tag && g->activeInHierarchy() && !g->destroyRequested_)
                found = const_cast<GameObject*>(g);
        });
        if (found) break;
    }
    return found;
}

// ---------------------------------------------------------------- World

World& World::Get() {
    static World world;
    return world;
}

// The stored index lets Unregister reach the slot without a search, and the creation frame holds
// Start back until a later frame.
void World::Register(Component* c) {
    c->createdFrame_ = static_cast<std::uint64_t>(Time::frameCount());
    c->registryIndex_ = components_.size();
    components_.push_back(c);
    ++liveComponents_;
}

// Members are destroyed after this body. Freeing the roots then runs ~GameObject, whose Unregister
// calls must not touch a component list that may already be gone.
World::~World() { tearingDown_ = true; }

// Leaves a null hole instead of erasing, since a dispatch loop may be indexing the list. Checking
// that the slot still holds `c` makes a repeated call harmless, such as the one from ~GameObject
// after Free.
void World::Unregister(Component* c) {
    if (tearingDown_) return;
    std::size_t i = c->registryIndex_;
    if (i < components_.size() && components_[i] == c) {
        components_[i] = nullptr;
        ++holes_;
        --liveComponents_;
    }
}

// Does nothing during a dispatch, where shifted entries would be skipped by the running loop.
// Otherwise the stored indices are rewritten to match: [A, null, B] becomes [A, B], and B's index
// drops from 2 to 1.
void World::Compact() {
    if (dispatchDepth_ > 0 || holes_ == 0) return;
    components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = i;
    holes_ = 0;
}

// Awake depends on the object alone, so a disabled component on an active object still gets it.
// Both flags are set before their callbacks, which keeps a nested refresh from delivering the same
// call twice.
void World::RefreshComponent(Component* c, bool objectActive) {
    if (c->destroyed_) return;
    if (objectActive && !c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
    // Worked out after Awake, which may have disabled or destroyed the component.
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
        // Weak references skip components freed by an earlier callback, and the active state is
        // asked anew because such a callback may have changed it.
        if (Component* c = ref.Get()) RefreshComponent(c, c->gameObject_->activeInHierarchy());
    }
}

void World::RunStarts() {
    ++dispatchDepth_;
    auto frame = static_cast<std::uint64_t>(Time::frameCount());
    // The count is fixed first, so components added by a Start are not visited in this pass.
    std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        // A component created in frame 10 is passed over in frame 10 and can start from frame 11
        // on. One that is disabled or inactive stays unstarted and is tried again in later passes.
        if (!c || c->started_ || c->createdFrame_ >= frame || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
    --dispatchDepth_;
}

namespace {
// Reads the list by index because a callback may append to it and reallocate its storage.
// Components added during the walk lie beyond `n`, and those freed during it read as null.
template <typename F>
void Dispatch(std::vector<Component*>& list, F&& call) {
    std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c || !c->started() || !c->WantsUpdate() || !c->isActiveAndEnabled()) continue;
        call(c);
    }
}
}  // namespace

void World::RunFixedUpdate() {
    // A counter rather than a flag, so that a nested dispatch does not let Compact run while the
    // outer one is still walking.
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

// Unlike Dispatch, the broadcasts do not ask for started() or WantsUpdate(), so a component still
// waiting for its Start is told as well.
void World::BroadcastFocus(bool focus) {
    ++dispatchDepth_;
    std::size_t n = components_.size();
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

// Unlinks the object and hands its ownership to the caller, who must store it, as dropping the
// result deletes the object. For a child, both the transform list and the owner's list are
// changed. A parentless object missing from the roots gives null.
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

// Delivers OnDisable before OnDestroy, and OnDestroy only to a component that has had Awake. The
// component is not freed here; that is left to the caller.
void World::RetireComponent(Component* c) {
    if (c->enableNotified_) {
        c->enableNotified_ = false;
        Routines::StopOwner(c);
        c->OnDisable();
    }
    // Checked after OnDisable and set before OnDestroy, so OnDestroy is not delivered a second
    // time.
    if (c->destroyed_) return;
    c->destroyed_ = true;
    Routines::StopOwner(c);
    if (c->awoken_) c->OnDestroy();
    // Whatever the callbacks started or subscribed for the component ends with it.
    Routines::StopOwner(c);
    Messenger::RemoveOwner(c);
}

void World::Free(GameObject* go) {
    // Callbacks below may free the object themselves, so this reference is asked again before `go`
    // is used further.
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
    if (!ref.Get()) return;
    // The callbacks may add components or children, or move children out: work on
    // what the subtree holds now, until no callback adds anything more.
    for (int pass = 0; pass < 16 && ref.Get(); ++pass) {
        // The subtree is collected afresh in each pass to catch additions, and a pass that finds
        // nothing left to retire ends the loop. The limit of 16 stops callbacks that keep adding
        // components from looping forever.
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
        if (Component* c = r.Get()) Unregister(c);
    }
    // Objects moved out of the subtree by a callback live on: bring them back to
    // their right enabled state.
    std::vector<GameObject*> movedOut;
    // `comps` holds what the subtree contained at the start, so an entry that is alive but no
    // longer below `go` was moved out by a callback.
    for (auto& r : comps) {
        Component* c = r.Get();
        if (!c || c->transform() == nullptr || c->transform()->IsChildOf(go->transform())) continue;
        if (std::find(movedOut.begin(), movedOut.end(), c->gameObject_) == movedOut.end()) movedOut.push_back(c->gameObject_);
    }
    std::unique_ptr<GameObject> owned = Detach(go);
    owned.reset();
    for (GameObject* g : movedOut) {
        if (Object::IsAlive(g->GetInstanceID())) {
            // Free marked these objects at its start. With the mark left on, searches by name
            // would pass over them and Destroy would ignore them.
            g->VisitSubtree([](const GameObject* x) { const_cast<GameObject*>(x)->destroyRequested_ = false; });
            Refresh(g);
        }
    }
}

void World::FlushDestroyed() {
    // Destroy callbacks may destroy more: loop until both queues are empty.
    for (int round = 0; round < 64 && (!componentQueue_.empty() || !destroyQueue_.empty()); ++round) {
        // Each queue is moved to a local list, so callbacks can queue more without disturbing the
        // loop; the additions are picked up by a later step or round. After 64 rounds the rest
        // stays queued for the next call.
        auto comps = std::move(componentQueue_);
        componentQueue_.clear();
        for (auto& r : comps) {
            Component* c = r.Get();
            if (!c || c->destroyed_) continue;
            RetireComponent(c);
            // The callbacks may have freed the component along with its object, so the reference
            // is asked again before `c` is touched.
            if (!r.Get()) continue;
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

// The loop looks at the list anew each time, so roots created by destroy callbacks are freed too.
void World::Clear() {
    while (!roots_.empty()) Free(roots_.back().get());
    destroyQueue_.clear();
    componentQueue_.clear();
    Compact();
}

// Counts by walking the whole tree, including inactive objects and those marked for destruction
// but not yet freed.
std::size_t World::ObjectCount() const {
    std::size_t n = 0;
    for (auto& r : roots_) r->VisitSubtree([&](const GameObject*) { ++n; });
    return n;
}

}  // namespace engine
