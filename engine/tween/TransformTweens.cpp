/*
 * Builds tweens of a Transform by pairing a getter and a setter for one of its values. The public
 * functions choose the value and the space; MoveAxis and Rotate adapt single axes and rotation
 * modes and end in Make, while paths go through Path. Make and Path both set the transform as the
 * target and link the tween to its life, so a new kind of tween should go through one of them.
 */
#include "engine/tween/TransformTweens.h"

#include <memory>

#include "engine/core/Object.h"

namespace engine {
namespace {

// Getter and setter of one Transform value through a weak reference, so that a
// destroyed transform is neither read nor written.
template <typename T, typename Get, typename Set>
Tween Make(Transform* t, T end, float duration, Get get, Set set) {
    // The lambdas capture this reference by value and not the raw pointer, because they can
    // outlive the transform.
    WeakRef<Transform> ref(t);
    return Tween::To(
               [ref, get]() -> T {
                   Transform* x = ref.Get();
                   // The getter has to return something even when the transform is gone, hence the
                   // default value.
                   return x ? get(*x) : T{};
               },
               [ref, set](T v) {
                   if (Transform* x = ref.Get()) set(*x, v);
               },
               end, duration)
        .SetTarget(t)
        .SetLink([ref] { return static_cast<bool>(ref); });
}

// `v` is a copy, so the caller's vector is unchanged. An axis other than 0 or 1 means z, here and
// in Axis.
Vector3 WithAxis(Vector3 v, int axis, float value) {
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
    return v;
}

float Axis(Vector3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// The setter reads the position anew on each write and replaces one component: (1, 2, 3) with axis
// 1 and value 5 becomes (1, 5, 3). Tweens on different axes of one transform can therefore run
// together without undoing each other.
Tween MoveAxis(Transform* t, int axis, float end, float duration, bool local) {
    return Make(
        t, end, duration, [axis, local](Transform& x) { return Axis(local ? x.localPosition() : x.position(), axis); },
        [axis, local](Transform& x, float v) {
            if (local) x.SetLocalPosition(WithAxis(x.localPosition(), axis, v));
            else x.SetPosition(WithAxis(x.position(), axis, v));
        });
}

Tween Rotate(Transform* t, Vector3 end, float duration, RotateMode mode, bool local) {
    // These two settle the choice between local and world space once, so the modes below differ
    // only in what they tween.
    auto read = [local](Transform& x) { return local ? x.localRotation() : x.rotation(); };
    auto write = [local](Transform& x, Quaternion q) {
        if (local) x.SetLocalRotation(q);
        else x.SetRotation(q);
    };
    switch (mode) {
        // A quaternion holds an orientation and no count of turns: an end of 450 degrees is the
        // same as 90, so from 0 this mode turns 90.
        case RotateMode::Fast: return Make(t, Quaternion::Euler(end), duration, read, write);
        case RotateMode::FastBeyond360:
            // Tweens three plain numbers and converts to a quaternion only on writing, so full
            // turns survive: from 0 to 450, half progress writes 225. The start comes from
            // EulerAngles(), which may describe the orientation with other angles than those it
            // was set with.
            return Make(
                t, end, duration, [read](Transform& x) { return read(x).EulerAngles(); },
                [write](Transform& x, Vector3 e) { write(x, Quaternion::Euler(e)); });
        case RotateMode::LocalAxisAdd: {
            // The tweened value is the angle added so far; the start rotation is
            // taken when the tween reads its start (once, when it starts).
            auto start = std::make_shared<Quaternion>();
            // Each write composes the fixed start with the whole angle added so far, not with the
            // current rotation, so steps do not pile up. Having `start` on the left makes the
            // added angles turn about the object's own axes. The getter must have run before the
            // first write.
            return Make(
                t, end, duration,
                [read, start](Transform& x) {
                    *start = read(x);
                    return Vector3{};
                },
                [write, start](Transform& x, Vector3 added) { write(x, *start * Quaternion::Euler(added)); });
        }
    }
    // Reached only by a mode that is no enumerator; the result is a default-constructed handle.
    return {};
}

// Repeats the pattern of Make because ToPath takes a list of points where To takes one end value.
// The weak reference, target and link serve the same purpose here.
Tween Path(Transform* t, std::vector<Vector3> points, float duration, PathType type, int resolution, bool local) {
    WeakRef<Transform> ref(t);
    return Tween::ToPath(
               [ref, local] {
                   Transform* x = ref.Get();
                   return x ? (local ? x->localPosition() : x->position()) : Vector3{};
               },
               [ref, local](Vector3 p) {
                   if (Transform* x = ref.Get()) local ? x->SetLocalPosition(p) : x->SetPosition(p);
               },
               std::move(points), duration, type, resolution)
        .SetTarget(t)
        .SetLink([ref] { return static_cast<bool>(ref); });
}

}  // namespace

Tween DOMove(Transform* t, Vector3 end, float duration) {
    return Make(
        t, end, duration, [](Transform& x) { return x.position(); }, [](Transform& x, Vector3 v) { x.SetPosition(v); });
}
// The axis index is 0, 1 or 2 for x, y or z, and the last argument picks world (false) or local
// (true) space.
Tween DOMoveX(Transform* t, float end, float duration) { return MoveAxis(t, 0, end, duration, false); }
Tween DOMoveY(Transform* t, float end, float duration) { return MoveAxis(t, 1, end, duration, false); }
Tween DOMoveZ(Transform* t, float end, float duration) { return MoveAxis(t, 2, end, duration, false); }

Tween DOLocalMove(Transform* t, Vector3 end, float duration) {
    return Make(
        t, end, duration, [](Transform& x) { return x.localPosition(); },
        [](Transform& x, Vector3 v) { x.SetLocalPosition(v); });
}
Tween DOLocalMoveX(Transform* t, float end, float duration) { return MoveAxis(t, 0, end, duration, true); }
Tween DOLocalMoveY(Transform* t, float end, float duration) { return MoveAxis(t, 1, end, duration, true); }
Tween DOLocalMoveZ(Transform* t, float end, float duration) { return MoveAxis(t, 2, end, duration, true); }

Tween DOScale(Transform* t, Vector3 end, float duration) {
    return Make(
        t, end, duration, [](Transform& x) { return x.localScale(); },
        [](Transform& x, Vector3 v) { x.SetLocalScale(v); });
}
Tween DOScale(Transform* t, float end, float duration) { return DOScale(t, Vector3{end, end, end}, duration); }

Tween DORotate(Transform* t, Vector3 end, float duration, RotateMode mode) {
    return Rotate(t, end, duration, mode, false);
}
Tween DOLocalRotate(Transform* t, Vector3 end, float duration, RotateMode mode) {
    return Rotate(t, end, duration, mode, true);
}

// Tweens the same value as DORotate in Fast mode, but takes the end rotation as it is, without a
// conversion from Euler angles.
Tween DORotateQuaternion(Transform* t, Quaternion end, float duration) {
    return Make(
        t, end, duration, [](Transform& x) { return x.rotation(); },
        [](Transform& x, Quaternion q) { x.SetRotation(q); });
}
Tween DOLocalRotateQuaternion(Transform* t, Quaternion end, float duration) {
    return Make(
        t, end, duration, [](Transform& x) { return x.localRotation(); },
        [](Transform& x, Quaternion q) { x.SetLocalRotation(q); });
}

// The way points arrive by value and are moved onward, so a caller that passes a temporary or
// moves its list in avoids a copy here.
Tween DOPath(Transform* t, std::vector<Vector3> wayPoints, float duration, PathType type, int resolution) {
    return Path(t, std::move(wayPoints), duration, type, resolution, false);
}
Tween DOLocalPath(Transform* t, std::vector<Vector3> wayPoints, float duration, PathType type, int resolution) {
    return Path(t, std::move(wayPoints), duration, type, resolution, true);
}

}  // namespace engine
