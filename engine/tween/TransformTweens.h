// Tweens of a Transform's position, scale and rotation, built on the accessor
// tweens. Each uses the transform as its target (Tween::Kill(transform),
// DOKill(transform)) and is linked to it: a tween whose transform has been
// destroyed is killed instead of writing to it.
#pragma once

#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

enum class RotateMode {
    Fast,           // the shortest way to the end rotation
    FastBeyond360,  // the Euler angles themselves are tweened: 0 -> 450 turns 450 degrees
    LocalAxisAdd,   // the angles are added to the start rotation, about its own axes
};

Tween DOMove(Transform* t, Vector3 end, float duration);
Tween DOMoveX(Transform* t, float end, float duration);
Tween DOMoveY(Transform* t, float end, float duration);
Tween DOMoveZ(Transform* t, float end, float duration);
Tween DOLocalMove(Transform* t, Vector3 end, float duration);
Tween DOLocalMoveX(Transform* t, float end, float duration);
Tween DOLocalMoveY(Transform* t, float end, float duration);
Tween DOLocalMoveZ(Transform* t, float end, float duration);
Tween DOScale(Transform* t, Vector3 end, float duration);
Tween DOScale(Transform* t, float end, float duration);
// World / local rotation to Euler angles `end` (degrees).
Tween DORotate(Transform* t, Vector3 end, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform* t, Vector3 end, float duration, RotateMode mode = RotateMode::Fast);
Tween DORotateQuaternion(Transform* t, Quaternion end, float duration);
Tween DOLocalRotateQuaternion(Transform* t, Quaternion end, float duration);
// Moves through `wayPoints` in world / local space (see Tween::ToPath).
Tween DOPath(Transform* t, std::vector<Vector3> wayPoints, float duration, PathType type = PathType::Linear,
             int resolution = 10);
Tween DOLocalPath(Transform* t, std::vector<Vector3> wayPoints, float duration, PathType type = PathType::Linear,
                  int resolution = 10);

// Kill / complete every top-level tween on the transform; return how many.
inline int DOKill(Transform* t, bool complete = false) { return Tween::Kill(t, complete); }
inline int DOComplete(Transform* t) { return Tween::Complete(t); }

}  // namespace engine
