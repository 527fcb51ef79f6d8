/*
 * Creates, searches, copies and marks scene objects, leaving life-cycle callbacks and freeing to
 * the World. A new object is linked both into its parent's transform list and into the parent's
 * ownership list, or into the World's roots when it has no parent. SetActive and Attach end in a
 * World refresh, so component callbacks may run before they return. Destroy marks and queues,
 * whereas DestroyImmediate frees within the call.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <functional>

#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace engine {

GameObject::GameObject(const std::string& name, std::unique_ptr<Transform> transform) {
    name_ = name;
    if (!transform) transform = std::make_unique<Transform>();
    transform_ = transform.get();
    transform->gameObject_ = this;
    // Index 0 is reserved for the transform; Instantiate starts its component loop at 1 because of
    // it.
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
    // Registering puts the transform in the World's component list but runs no callback.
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

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        if (!t->gameObject()->activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    World::Get().Refresh(this);
}

Component* GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    World::Get().Register(raw);
    // Comes last, since Awake and OnEnable may run here and expect the component to be owned,
    // linked and registered.
    World::Get().RefreshComponent(raw, activeInHierarchy());
    return raw;
}

void GameObject::VisitSubtree(const std::function<void(const GameObject*)>& fn) const {
    fn(this);
    for (Transform* c : transform_->children()) c->gameObject()->VisitSubtree(fn);
}

void GameObject::Destroy(GameObject* go) {
    if (!go || go->destroyRequested_) return;
    // The mark covers descendants as well, so destroying a child after its parent queues nothing
    // more.
    go->VisitSubtree([](const GameObject* g) { const_cast<GameObject*>(g)->destroyRequested_ = true; });
    World::Get().QueueDestroy(go);
}

void GameObject::Destroy(Component* c) {
    if (!c || c->destroyed_) return;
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
        // Released only when the cast succeeded. Otherwise `t` still frees the clone, and Create,
        // given null, makes a plain Transform.
        if (tr) static_cast<void>(t.release());  // tr owns the copy now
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
            // Clears the life-cycle state so that the copy gets its own Awake, OnEnable and Start.
            clone->awoken_ = clone->started_ = clone->enableNotified_ = clone->destroyed_ = false;
            dst->Attach(std::move(clone));
        }
        for (Transform* c : src->transform_->children()) copy(c->gameObject(), dst->transform_);
        return dst;
    };
    GameObject* root = copy(original, parent);
    // Restore the source's active flags, children first, then the root.
    std::function<void(const GameObject*, GameObject*)> activate = [&](const GameObject* src, GameObject* dst) {
        for (int i = 0; i < src->transform_->childCount(); ++i) {
            activate(src->transform_->GetChild(i)->gameObject(), dst->transform_->GetChild(i)->gameObject());
        }
        // Written after the children and without SetActive, so the copy stays silent until the
        // Refresh of its root.
        dst->activeSelf_ = src->activeSelf_;
    };
    activate(original, root);
    // Runs before the Refresh, so Awake and OnEnable already see the final position.
    if (worldPositionStays) root->transform_->SetPosition(original->transform_->position());
    World::Get().Refresh(root);
    return root;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    World& world = World::Get();
    if (nameOrPath.find('/') != std::string_view::npos) {
        auto slash = nameOrPath.find('/');
        std::string_view rootName = nameOrPath.substr(0, slash);
        for (auto& r : world.roots_) {
            // Several roots may share a name; a failed path moves on to the next of them.
            if (r->name() == rootName && r->activeInHierarchy()) {
                Transform* t = r->transform_->Find(nameOrPath.substr(slash + 1));
                if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
            }
        }
        return nullptr;
    }
    GameObject* found = nullptr;
    for (auto& r : world.roots_) {
        r->VisitSubtree([&](const GameObject* g) {
            // Parents are visited before children and roots in order, so the first match is the
            // one nearest the front of that walk. Inactive objects and those marked for
            // destruction do not count.
            if (!found && g->name() == nameOrPath && g->activeInHierarchy() && !g->destroyRequested_)
                found = const_cast<GameObject*>(g);
        });
        if (found) break;
    }
    return found;
}

// Walks the tree like a search by plain name, but compares tags; null means that no active object
// carries the tag.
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

}  // namespace engine
