/*
 * Computes world values by recursing up the parent chain, and turns world values back into local
 * ones before storing them through the local setters, which call OnTransformChanged. The tree is
 * kept twice: parent_ and children_ are plain pointers for walking, while ownership sits in the
 * parent's ownedChildren_ or in the world's roots_. SetParent has to move both together, and uses
 * World::Detach for the first half.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace engine {

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

// Solves parent * local = q for local. The parent's inverse must stand on the left, because
// quaternion products do not commute.
void Transform::SetRotation(Quaternion q) { SetLocalRotation(parent_ ? parent_->rotation().Inverse() * q : q); }

Vector3 Transform::lossyScale() const {
    // Multiplies per axis and ignores rotations in between, so it is only approximate for a
    // rotated child under a parent with uneven scale.
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotate, then move: with scale 2, no rotation and position (10,0,0), the point
    // (1,0,0) becomes (12,0,0) in the parent's space.
    Vector3 p = localRotation_ * Vector3::Scale(local, localScale_) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // The outermost parent is undone first, then each level reverses its own move, rotation and
    // scale, the opposite order to TransformPoint.
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = localRotation_.Inverse() * (p - localPosition_);
    // A flattened axis cannot be inverted; it gives 0 instead of infinity or NaN.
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
        return 0;
    }
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        auto& roots = World::Get().roots_;
        auto it = std::find_if(roots.begin(), roots.end(), [&](auto& r) { return r.get() == gameObject(); });
        if (it == roots.end()) return;
        auto owned = std::move(*it);
        roots.erase(it);
        // Clamped after the removal, so the index counts the remaining siblings: with three roots
        // two remain, and 2 or more means last.
        index = std::clamp(index, 0, static_cast<int>(roots.size()));
        roots.insert(roots.begin() + index, std::move(owned));
        return;
    }
    auto& s = parent_->children_;
    // Only children_ is reordered. The parent's ownedChildren_ keeps its own order, so an index
    // into one list is not valid in the other.
    s.erase(std::find(s.begin(), s.end(), this));
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

// Relies on the clamp in SetSiblingIndex to bring the huge index down to the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// The walk starts at this transform, so it counts as its own child; SetParent needs that to refuse
// parenting an object to itself.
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

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "A//B" equals "A/B", and an empty path returns this
        // transform.
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* c : cur->children_) {
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        }
        // There is no backtracking: the first child with a matching name is followed even if only
        // a later namesake contains the rest of the path.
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

std::unique_ptr<Component> Transform::Clone() const {
    // Only local values are carried over; the copy starts without parent or children.
    auto t = std::make_unique<Transform>();
    t->CopyLocalFrom(*this);
    return t;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("SetParent: cannot parent \"", gameObject()->name(), "\" under its own descendant");
        return;
    }
    GameObject* go = gameObject();
    // World values must be read before Detach clears parent_.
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
    // Set before the world setters below, which convert through parent_.
    parent_ = newParent;
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::One();
        // World scale 6 under a parent scale of 2 is stored as 3. On an axis where the parent's
        // scale is nearly zero, the world value is stored undivided.
        auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
        SetLocalScale({div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)});
    }
    OnTransformChanged();
    // The new parent may differ in active state, so Awake, OnEnable or OnDisable can run here,
    // once both tree structures agree again.
    world.Refresh(go);
}

}  // namespace engine
