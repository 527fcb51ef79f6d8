// Handle to a tween, and the entry points that create tweens and act on them by
// target or id. A handle shares ownership of its tween, so it stays safe to use
// after the tween has finished or been killed (every operation then does nothing
// and IsActive() is false). Setters return the handle for chaining:
//
//     Tween::To([&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 0.3f)
//         .SetEase(Ease::InSine).SetId("MaskHide").OnComplete([&] { Hide(); });
//
// Timing: a tween starts in the first TweenManager::Update after its creation
// (after its delay), reads its start value then, and in the Update where its time
// reaches the end it is set exactly to the end value and runs OnStepComplete,
// OnComplete and then OnKill. The default ease is OutQuad.
//
// Operations by target or id see top-level tweens only: a tween added to a
// sequence belongs to the sequence (give the sequence the target or id instead),
// and controlling it through its own handle is ignored.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PathTweenCore.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class Sequence;

class Tween {
public:
    Tween() = default;

    // Tweens of a value from its current value (read when the tween starts) to `endValue`.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                    float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                    float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration);
    static Tween To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion endValue,
                    float duration);
    // A move from the current point through `wayPoints` (the last one is the end).
    static Tween ToPath(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                        std::vector<Vector3> wayPoints, float duration, PathType type = PathType::Linear,
                        int resolution = 10);
    static Sequence NewSequence();

    // --- settings (before the tween starts) ---
    Tween& SetTarget(const void* target);
    Tween& SetId(TweenId id);
    Tween& SetEase(Ease ease);
    // Eases by a curve: normalised time 0..1 is mapped onto the curve's keys from 0
    // to its last key's time, and the curve's value is the progress.
    Tween& SetEase(const AnimationCurve& curve);
    Tween& SetDelay(float seconds);
    // `loops` plays in all; -1 without end.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // true: advances by unscaled frame time.
    Tween& SetUpdate(bool ignoreTimeScale);
    // Plays from the given value to the current one; the given value is applied at
    // once. With `isRelative` the given value is an offset from the current one.
    Tween& From(bool isRelative = false);
    // Ties the tween to an object's life: once `isAlive` returns false the tween is
    // killed (OnKill runs, OnComplete does not) instead of touching the object.
    Tween& SetLink(std::function<bool()> isAlive);

    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // --- control ---
    // Ends the tween where it is (or at its end with `complete`); OnKill runs.
    void Kill(bool complete = false);
    // Jumps to the end (a tween without end finishes its current loop), runs the
    // end callbacks and kills the tween.
    void Complete();
    void Pause();
    void Play();
    // Back to the start value and playing; the delay runs again unless told not to.
    void Restart(bool includeDelay = true);
    // Jumps to `seconds` after the delay (loops included); pauses unless `andPlay`.
    // A time at or past the end completes the tween.
    void Goto(float seconds, bool andPlay = false);

    // --- state ---
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Length of one loop, or with every loop and the delay (infinite without end).
    float Duration(bool includeLoops = true) const;
    // Time played after the delay, loops included.
    float Elapsed() const;
    int CompletedLoops() const;
    explicit operator bool() const { return IsActive(); }
    bool operator==(const Tween& other) const { return core_ == other.core_; }

    // --- by target or id (top-level tweens; each returns how many it touched) ---
    static int Kill(const void* target, bool complete = false);
    static int KillById(const TweenId& id, bool complete = false);
    static int Complete(const void* target);
    static int CompleteById(const TweenId& id);
    static bool IsTweening(const void* target);
    static bool IsTweeningById(const TweenId& id);
    static void KillAll(bool complete = false);
    // A text would silently be taken as a target: use the ...ById forms.
    static int Kill(const char*, bool = false) = delete;
    static int Complete(const char*) = delete;
    static bool IsTweening(const char*) = delete;

protected:
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}
    // The core when it may still be changed; logs when it belongs to a sequence.
    TweenCore* Controllable(const char* what) const;

    std::shared_ptr<TweenCore> core_;

    friend class Sequence;
};

}  // namespace engine
