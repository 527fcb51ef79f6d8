// A tween of one value (float, Vector2, Vector3, Color or Quaternion) read and
// written through a getter and a setter. The start value is read when the tween
// starts, after its delay, so chained tweens start where the previous one ended.
#pragma once

#include <functional>

#include "engine/math/Math.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// Arithmetic the tween needs per value type. Blends are written a*(1-t) + b*t so
// that t = 0 and t = 1 give the start and end values bit for bit.
template <typename T>
struct TweenValueOps;

template <>
struct TweenValueOps<float> {
    static float Blend(float a, float b, float t) { return a * (1 - t) + b * t; }
    static float Add(float a, float b) { return a + b; }
    static float Sub(float a, float b) { return a - b; }
    static float Scale(float a, float s) { return a * s; }
};

template <>
struct TweenValueOps<Vector2> {
    static Vector2 Blend(Vector2 a, Vector2 b, float t) { return a * (1 - t) + b * t; }
    static Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
    static Vector2 Sub(Vector2 a, Vector2 b) { return a - b; }
    static Vector2 Scale(Vector2 a, float s) { return a * s; }
};

template <>
struct TweenValueOps<Vector3> {
    static Vector3 Blend(Vector3 a, Vector3 b, float t) { return a * (1 - t) + b * t; }
    static Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
    static Vector3 Sub(Vector3 a, Vector3 b) { return a - b; }
    static Vector3 Scale(Vector3 a, float s) { return a * s; }
};

template <>
struct TweenValueOps<Color> {
    static Color Blend(Color a, Color b, float t) {
        float u = 1 - t;
        return {a.r * u + b.r * t, a.g * u + b.g * t, a.b * u + b.b * t, a.a * u + b.a * t};
    }
    static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static Color Scale(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
};

// Rotations blend along the shorter arc; "adding" a rotation composes it. Loops
// do not increment rotations (an Incremental rotation loop restarts).
template <>
struct TweenValueOps<Quaternion> {
    static Quaternion Blend(Quaternion a, Quaternion b, float t);
    static Quaternion Add(Quaternion a, Quaternion b) { return a * b; }
    static Quaternion Sub(Quaternion, Quaternion) { return Quaternion::Identity(); }
    static Quaternion Scale(Quaternion, float) { return Quaternion::Identity(); }
};

template <typename T>
class ValueTweenCore : public TweenCore {
public:
    using Ops = TweenValueOps<T>;

    ValueTweenCore(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration)
        : getter_(std::move(getter)), setter_(std::move(setter)), given_(endValue), duration_(duration) {}

    float Duration() const override { return duration_; }

    void MakeFrom(bool isRelative) override {
        if (started || !getter_) return;
        TweenManager::CallbackScope scope;
        end_ = getter_();
        start_ = isRelative ? Ops::Add(end_, given_) : given_;
        from_ = true;
        if (setter_) setter_(start_);
    }

    void ReleaseCallbacks() override {
        TweenCore::ReleaseCallbacks();
        getter_ = nullptr;
        setter_ = nullptr;
    }

protected:
    void Startup() override {
        if (!from_) {
            start_ = getter_ ? getter_() : T{};
            end_ = relative ? Ops::Add(start_, given_) : given_;
        }
        change_ = Ops::Sub(end_, start_);
    }

    void ApplyEased(float eased, int increments) override {
        if (!setter_) return;
        if (increments == 0) {
            setter_(Ops::Blend(start_, end_, eased));
            return;
        }
        T offset = Ops::Scale(change_, static_cast<float>(increments));
        setter_(Ops::Blend(Ops::Add(start_, offset), Ops::Add(end_, offset), eased));
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T given_;
    T start_{};
    T end_{};
    T change_{};
    float duration_;
    bool from_ = false;
};

}  // namespace engine
