// A per-type single-instance base for scene components: Instance finds the active
// component in the scene or makes an object named after the type; a second
// component of the type destroys its own object.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/routine/Task.h"

namespace Marlune {

template <typename T>
class Singleton : public engine::Component {
public:
    static T& Instance() {
        if (!instance_) {
            T* found = nullptr;
            for (auto& root : engine::World::Get().roots()) {
                if (!found && root->activeSelf()) found = root->template GetComponentInChildren<T>();
            }
            instance_ = found ? found : engine::GameObject::Create(T::kTypeName)->template AddComponent<T>();
        }
        return *instance_.Get();
    }
    // Whether the instance exists (without making it).
    static bool HasInstance() { return static_cast<bool>(instance_); }
    void Awake() override {
        if (instance_ && instance_.Get() != this) {
            engine::GameObject::Destroy(gameObject());
            return;
        }
        instance_ = static_cast<T*>(this);
    }
    virtual engine::Task<bool> Init() { co_return true; }

private:
    static inline engine::WeakRef<T> instance_;
};

}  // namespace Marlune
