/*
 * Tracks live objects in one map from id to address, filled by both constructors and emptied by
 * the destructor, which is how a WeakRef notices a freed object.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
std::unordered_map<ObjectId, Object*>& Registry() {
    static std::unordered_map<ObjectId, Object*> registry;
    return registry;
}
// Incremented before use, so the first id is 1 and 0 stays free for a null WeakRef.
ObjectId nextId = 0;
}  // namespace

Object::Object() : id_(++nextId) { Registry()[id_] = this; }

Object::Object(const Object& o) : name_(o.name_), id_(++nextId) { Registry()[id_] = this; }

Object::~Object() { Registry().erase(id_); }

bool Object::IsAlive(ObjectId id) { return Registry().count(id) != 0; }

Object* Object::FindById(ObjectId id) {
    auto it = Registry().find(id);
    return it == Registry().end() ? nullptr : it->second;
}

}  // namespace engine
