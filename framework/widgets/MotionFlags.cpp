/*
 * MoveTo and RotateTo record a target, a callback and starting figures, and Update works from them
 * until the motion ends and its flag is cleared. Movement follows the current facing, not the line
 * to the target, so a marker must point at the target, or be turned toward it, to arrive. The flag
 * is cleared before the callback runs, so a callback can start the next motion.
 */
#include "framework/widgets/MotionFlags.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"

namespace {

constexpr float kRadToDeg = 57.29577951f;

float Dot(engine::Quaternion a, engine::Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

// Normalised interpolation along the shorter way.
engine::Quaternion Lerp(engine::Quaternion a, engine::Quaternion b, float t) {
    t = engine::Clamp01(t);
    // q and -q are the same rotation; a negative dot means the long way round, so b's signs are
    // flipped.
    if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    engine::Quaternion q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    const float n = std::sqrt(Dot(q, q));
    return n > 0 ? engine::Quaternion{q.x / n, q.y / n, q.z / n, q.w / n} : b;
}

}  // namespace

// ---------------------------------------------------------------- UIMoveFlag

void UIMoveFlag::MoveTo(engine::Vector3 target, float time, std::function<void()> onArrive) {
    target_ = target;
    // The 1 ms floor keeps the division for peak_ defined when time is zero or negative.
    duration_ = std::max(time, 1e-3f);
    elapsed_ = 0;
    onArrive_ = std::move(onArrive);
    const float distance = engine::Vector3::Distance(transform()->position(), target);
    // The trapezoid of speed over time covers the distance.
    const float a = std::clamp(speedUpRatio, 0.0f, 1.0f), d = std::clamp(slowDownRatio, 0.0f, 1.0f - a);
    // Each ramp averages half the peak: with both ratios 0.3, a distance of 140 in 2 s gives 140 /
    // (2 * 0.7) = 100, covered as 30 + 80 + 30 units.
    peak_ = distance / (duration_ * (1 - a / 2 - d / 2));
    moving_ = true;
    // Already close enough: Update finishes the move at once, so onArrive runs before MoveTo
    // returns.
    if (distance <= arriveDistance) Update();
}

float UIMoveFlag::SpeedAt(float t) const {
    const float a = std::clamp(speedUpRatio, 0.0f, 1.0f) * duration_;
    const float d = std::clamp(slowDownRatio, 0.0f, 1.0f - speedUpRatio) * duration_;
    if (a > 0 && t < a) return peak_ * t / a;
    if (d > 0 && t > duration_ - d) {
        // Past its time without arriving (it pointed elsewhere): creep on rather than stop for ever.
        return std::max(peak_ * (duration_ - t) / d, peak_ * 0.1f);
    }
    return peak_;
}

void UIMoveFlag::Update() {
    if (!moving_) return;
    engine::Transform* t = transform();
    if (engine::Vector3::Distance(t->position(), target_) > arriveDistance) {
        elapsed_ += engine::Time::deltaTime();
        const engine::Vector3 dir = t->TransformDirection(isUI ? engine::Vector3{0, 1, 0} : engine::Vector3{0, 0, 1});
        t->SetPosition(t->position() + dir * (SpeedAt(elapsed_) * engine::Time::deltaTime()));
        if (engine::Vector3::Distance(t->position(), target_) > arriveDistance) return;
    }
    moving_ = false;
    if (auto cb = std::move(onArrive_)) cb();
}

// ---------------------------------------------------------------- UIRotateFlag

float UIRotateFlag::Angle(engine::Quaternion a, engine::Quaternion b) {
    // The absolute value treats q and -q as equal, and the cap keeps rounding from leaving acos's
    // domain; a dot of 0.7071 gives 90 degrees.
    const float d = std::min(1.0f, std::fabs(Dot(a, b)));
    return 2 * std::acos(d) * kRadToDeg;
}

engine::Quaternion UIRotateFlag::Facing(engine::Vector3 target) const {
    const engine::Vector3 d = target - transform()->position();
    // Zero is straight up; a target to the right, d = (1, 0), gives atan2(-1, 0) = -90 degrees.
    if (isUI) return engine::Quaternion::Euler(0, 0, std::atan2(-d.x, d.y) * kRadToDeg);
    // The shortest turn of the forward axis onto the direction.
    const float len = d.Magnitude();
    if (len <= 0) return transform()->rotation();
    const engine::Vector3 f{0, 0, 1}, n{d.x / len, d.y / len, d.z / len};
    const float c = f.x * n.x + f.y * n.y + f.z * n.z;
    // For nearly opposite directions the quaternion below would be almost zero before normalising,
    // so a half turn about y stands in.
    if (c < -0.9999f) return engine::Quaternion::AngleAxis(180, {0, 1, 0});
    const engine::Vector3 axis{f.y * n.z - f.z * n.y, f.z * n.x - f.x * n.z, f.x * n.y - f.y * n.x};
    engine::Quaternion q{axis.x, axis.y, axis.z, 1 + c};
    const float m = std::sqrt(Dot(q, q));
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}

void UIRotateFlag::RotateTo(engine::Transform* target, std::function<void()> onDone) {
    target_ = target;
    onDone_ = std::move(onDone);
    rate_ = 0;
    // A null target stops a turn in progress, and onDone is then not called.
    rotating_ = target != nullptr;
    if (target) startAngle_ = Angle(transform()->rotation(), Facing(target->position()));
}

void UIRotateFlag::Update() {
    if (!rotating_) return;
    engine::Transform* target = target_.Get();
    if (!target) {
        rotating_ = false;
        return;
    }
    engine::Transform* t = transform();
    const engine::Quaternion goal = Facing(target->position());
    // At 60 frames a second the first step covers 1/60 of the angle left and the tenth 10/60; Lerp
    // caps the share at 1.
    rate_ += 1;
    engine::Quaternion next = Lerp(t->rotation(), goal, engine::Time::deltaTime() * rate_);
    if (Angle(next, goal) <= startAngle_ * 0.02f) {
        next = goal;
        rotating_ = false;
    }
    t->SetRotation(next);
    if (!rotating_) {
        if (auto cb = std::move(onDone_)) cb();
    }
}
