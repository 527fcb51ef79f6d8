// A scene object: name, tag, layer, active flag, its Transform (always the first
// component) and further components. Objects live in the World; children are
// owned through their parent. Destroy is deferred to the end of the frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class GameObject : public Object {
public:
    // Creates an active object at the scene root (or under `parent`). A custom
    // transform (e.g. a RectTransform) may be passed in.
    static GameObject* Create(const std::string& name, Transform* parent = nullptr,
                              std::unique_ptr<Transform> transform = nullptr);
    ~GameObject() override;

    Transform* transform() const { return transform_; }
    const std::string& tag() const { return tag_; }
    void SetTag(const std::string& t) { tag_ = t; }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int l) { layer_ = l; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyRequested_; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> c) { return Attach(std::move(c)); }

    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        }
        return out;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree([&](const GameObject* g) {
            if (found || (!includeInactive && !g->activeInHierarchy())) return;
            found = g->GetComponent<T>();
        });
        return found;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitSubtree([&](const GameObject* g) {
            if (!includeInactive && !g->activeInHierarchy()) return;
            for (T* t : g->GetComponents<T>()) out.push_back(t);
        });
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (Transform* t = transform_; t; t = t->parent()) {
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Marks the object (and its subtree) for removal at the end of this frame.
    static void Destroy(GameObject* go);
    // Marks a single component for removal at the end of this frame.
    static void Destroy(Component* c);
    // Removes at once (callbacks run now). Not for use inside the object's own callbacks.
    static void DestroyImmediate(GameObject* go);

    // Deep copy of `original` and its subtree (components that cannot be cloned are skipped
    // with a log line), placed under `parent`.
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                                   bool worldPositionStays = false);

    // First active object with this name anywhere in the world, or a path "A/B/C" from a root.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);

    // Visits this object and every descendant, parents first.
    void VisitSubtree(const std::function<void(const GameObject*)>& fn) const;

private:
    friend class World;
    friend class Transform;
    explicit GameObject(const std::string& name, std::unique_ptr<Transform> transform);
    Component* Attach(std::unique_ptr<Component> c);
    void PropagateActive(bool wasActive);

    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    // Children are owned here (their Transform order mirrors this list).
    std::vector<std::unique_ptr<GameObject>> ownedChildren_;
};

template <typename T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace engine
