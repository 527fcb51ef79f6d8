// Behaviour attached to a GameObject, with the life-cycle callbacks the engine
// calls in a fixed order:
//   Awake      once, when the component first exists on an active object
//   OnEnable   each time it becomes enabled and active in the hierarchy
//   Start      once, before its first Update, in the frame after it was created
//   FixedUpdate / Update / LateUpdate   every frame while enabled and active
//   OnDisable  each time it stops being enabled and active (its routines stop)
//   OnDestroy  once, when it is freed (end of the frame of Destroy)
// Application notices (focus, pause, quit) reach every enabled component.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    // A copy keeps the data and the enabled flag; it belongs to no object yet.
    Component(const Component& o) : Object(o), enabled_(o.enabled_) {}
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled, on an object active in the hierarchy, and not destroyed.
    bool isActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;

    // Deep copy for Instantiate; components that cannot be copied return null.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Which of the per-frame callbacks the component wants (lets the world skip the rest).
    virtual bool WantsUpdate() const { return true; }
    bool started() const { return started_; }

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // OnEnable delivered, OnDisable pending
    bool destroyed_ = false;
    std::uint64_t createdFrame_ = 0;
    std::size_t registryIndex_ = 0;  // slot in the world's component list
};

// Copyable components derive from this to get Clone for free.
template <typename Derived, typename Base = Component>
class CloneableComponent : public Base {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine
