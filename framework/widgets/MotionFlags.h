// Two motion helpers for flying markers: UIMoveFlag moves its transform along
// the way it points (its up direction for interface objects, its forward
// direction otherwise) with a speed that rises, cruises and falls, and calls back
// once within arriveDistance of its target; UIRotateFlag turns its transform to
// point at another one, by interpolation steps whose rate grows by 1 a frame,
// snapping to the final direction once the angle left is at most 2 % of the
// angle it started with.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

class UIMoveFlag : public engine::Component {
public:
    bool isUI = true;            // points along its up direction (else forward)
    float speedUpRatio = 0.3f;   // of the time, speeding up from rest
    float slowDownRatio = 0.3f;  // of the time, slowing down at the end
    float arriveDistance = 10;

    // Moves over about `time` seconds toward `target` (world position) along the
    // way the transform points; `onArrive` runs once when within arriveDistance.
    void MoveTo(engine::Vector3 target, float time, std::function<void()> onArrive);
    void Stop() { moving_ = false; }
    bool moving() const { return moving_; }
    // The speed (units a second) at `t` seconds into the move.
    float SpeedAt(float t) const;
    void Update() override;

private:
    engine::Vector3 target_{};
    float duration_ = 0, elapsed_ = 0, peak_ = 0;
    bool moving_ = false;
    std::function<void()> onArrive_;
};

class UIRotateFlag : public engine::Component {
public:
    bool isUI = true;  // points its up direction (about the view axis); else its forward

    // Starts turning toward `target`; `onDone` runs when it points there.
    void RotateTo(engine::Transform* target, std::function<void()> onDone = {});
    bool rotating() const { return rotating_; }
    void Update() override;

    // The rotation that points this transform at `target` from where it stands.
    engine::Quaternion Facing(engine::Vector3 target) const;
    // Angle in degrees between two rotations.
    static float Angle(engine::Quaternion a, engine::Quaternion b);

private:
    engine::WeakRef<engine::Transform> target_;
    std::function<void()> onDone_;
    float rate_ = 0, startAngle_ = 0;
    bool rotating_ = false;
};
