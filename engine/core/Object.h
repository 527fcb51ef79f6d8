// Base of every engine object (scene objects and components): a unique id, a
// name, and weak references that become null once the object is destroyed, so
// game code can hold a reference across frames and test it safely.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace engine {

using ObjectId = std::uint64_t;

class Object {
public:
    Object();
    virtual ~Object();
    // A copy is a new object (new id) with the same name.
    Object(const Object& o);
    Object& operator=(const Object&) = delete;

    ObjectId GetInstanceID() const { return id_; }
    const std::string& name() const { return name_; }
    virtual void SetName(const std::string& n) { name_ = n; }

    // True while the object exists (not yet freed). Objects marked for destroy
    // stay alive until the end of the frame.
    static bool IsAlive(ObjectId id);
    static Object* FindById(ObjectId id);

protected:
    std::string name_;

private:
    ObjectId id_;
};

// A reference that reads as null once its object has been freed.
template <typename T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* p) : id_(p ? p->GetInstanceID() : 0), ptr_(p) {}
    T* Get() const { return id_ != 0 && Object::IsAlive(id_) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const WeakRef& o) const { return Get() == o.Get(); }

private:
    ObjectId id_ = 0;
    T* ptr_ = nullptr;
};

}  // namespace engine
