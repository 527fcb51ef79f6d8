/*
 * Builds tween cores, registers them with TweenManager and wraps them in handles that share
 * ownership. Settings write straight into the shared core, and most of them are picked up when the
 * manager next advances it. Control calls pass through Controllable first, which filters out empty
 * handles and tweens driven by a sequence. The static calls by target or id hold no handle; they
 * pass a predicate and an action to TweenManager::ForEach.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweenCore.h"

namespace engine {
namespace {

// The manager keeps its own reference, so the tween runs on even if the caller drops the handle.
// Add only queues the core, which lets settings chained after To land before the first advance.
template <typename T>
std::shared_ptr<TweenCore> MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, T end,
                                          float duration) {
    auto core = std::make_shared<ValueTweenCore<T>>(std::move(getter), std::move(setter), end, duration);
    TweenManager::Add(core);
    return core;
}

}  // namespace

Tween Tween::To(std::function<float()> g, std::function<void(float)> s, float end, float duration) {
    return Tween(MakeValueTween(std::move(g), std::move(s), end, duration));
}

Tween Tween::To(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 end, float duration) {
    return Tween(MakeValueTween(std::move(g), std::move(s), end, duration));
}

Tween Tween::To(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end, float duration) {
    return Tween(MakeValueTween(std::move(g), std::move(s), end, duration));
}

Tween Tween::To(std::function<Color()> g, std::function<void(Color)> s, Color end, float duration) {
    return Tween(MakeValueTween(std::move(g), std::move(s), end, duration));
}

Tween Tween::To(std::function<Quaternion()> g, std::function<void(Quaternion)> s, Quaternion end, float duration) {
    return Tween(MakeValueTween(std::move(g), std::move(s), end, duration));
}

Tween Tween::ToPath(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                    std::vector<Vector3> wayPoints, float duration, PathType type, int resolution) {
    auto core = std::make_shared<PathTweenCore>(std::move(getter), std::move(setter), std::move(wayPoints), duration,
                                                type, resolution);
    TweenManager::Add(core);
    return Tween(core);
}

// The sequence is registered like any single tween, so the manager drives it and it in turn drives
// its children.
Sequence Tween::NewSequence() {
    auto core = std::make_shared<SequenceCore>();
    TweenManager::Add(core);
    return Sequence(core);
}

// An empty handle gives null silently, a sequenced tween gives null with a warning. A dead tween
// is still returned, so callers rely on the core's own alive checks.
TweenCore* Tween::Controllable(const char* what) const {
    if (!core_) return nullptr;
    if (core_->sequenced) {
        Log::Warning("Tween: ", what, " ignored on a tween inside a sequence");
        return nullptr;
    }
    return core_.get();
}

// --- settings ---

Tween& Tween::SetTarget(const void* target) {
    if (core_) core_->target = target;
    return *this;
}

Tween& Tween::SetId(TweenId id) {
    if (core_) core_->id = std::move(id);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (core_) {
        core_->ease = ease;
        // EaseAt prefers a curve whenever one is set, so an earlier curve would otherwise override
        // the new ease.
        core_->easeCurve.reset();
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (core_) core_->easeCurve = curve;
    return *this;
}

// Ignored once started, because the position is clock minus delay: at clock 1.0, raising the delay
// from 0.2 to 0.5 would throw the tween back from 0.8 to 0.5. Negative delays become 0.
Tween& Tween::SetDelay(float seconds) {
    // The delay is part of a nested tween's place in its sequence: fixed once added.
    if (auto* t = Controllable("SetDelay"); t && !t->started) t->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* t = Controllable("SetLoops"); t && !t->started) {
        // Any negative count means endless and 0 means one play: -5 becomes -1, 0 becomes 1, 3
        // stays 3.
        t->loops = loops < 0 ? -1 : std::max(loops, 1);
        t->loopType = type;
    }
    return *this;
}

// A value tween reads this flag in Startup, so setting it later changes nothing, and a tween set
// up by From does not use it.
Tween& Tween::SetRelative(bool relative) {
    if (core_) core_->relative = relative;
    return *this;
}

// The manager reads this flag on each Update, so it can also be switched while the tween runs.
Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    if (core_) core_->ignoreTimeScale = ignoreTimeScale;
    return *this;
}

// For a value tween the getter and setter run inside this call. With a current value of 2 and a
// given value of 5, it plays from 5 to 2, or from 7 to 2 when relative. After the start it does
// nothing.
Tween& Tween::From(bool isRelative) {
    if (core_) core_->MakeFrom(isRelative);
    return *this;
}

Tween& Tween::SetLink(std::function<bool()> isAlive) {
    if (core_) core_->link = std::move(isAlive);
    return *this;
}

// Each event holds one callback: setting it again replaces the earlier one, here and in the four
// setters below.
Tween& Tween::OnStart(std::function<void()> callback) {
    if (core_) core_->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (core_) core_->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (core_) core_->onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (core_) core_->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (core_) core_->onKill = std::move(callback);
    return *this;
}

// --- control ---

void Tween::Kill(bool complete) {
    auto keep = core_;  // a callback may reset the handle that called us
    if (auto* t = Controllable("Kill")) {
        // Complete already kills a top-level tween, so the Kill after it returns early and OnKill
        // still runs once.
        if (complete) t->Complete();
        t->Kill();
    }
}

void Tween::Complete() {
    auto keep = core_;
    if (auto* t = Controllable("Complete")) t->Complete();
}

void Tween::Pause() {
    // Only Advance looks at this flag; Goto and Complete still move a paused tween.
    if (auto* t = Controllable("Pause")) t->paused = true;
}

void Tween::Play() {
    if (auto* t = Controllable("Play")) t->paused = false;
}

void Tween::Restart(bool includeDelay) {
    // Restart calls the user's setter, which may reset this handle while the core is still in use.
    auto keep = core_;
    if (auto* t = Controllable("Restart")) t->Restart(includeDelay);
}

void Tween::Goto(float seconds, bool andPlay) {
    auto keep = core_;
    if (auto* t = Controllable("Goto")) {
        // Set before seeking, so a callback that pauses or resumes the tween during the jump has
        // the last word.
        t->paused = !andPlay;
        // The clock includes the delay: with a delay of 0.5, Goto(2) seeks to 2.5.
        t->Seek(t->delay + std::max(seconds, 0.0f));
    }
}

// --- state ---

bool Tween::IsActive() const { return core_ && core_->alive; }
// Also true while the delay is still running.
bool Tween::IsPlaying() const { return IsActive() && !core_->paused; }
// Stays true after the tween dies at its end; one killed midway is inactive but not complete.
bool Tween::IsComplete() const { return core_ && core_->complete; }

// With delay 0.5, duration 2 and 3 loops this gives 6.5, or 2 without loops.
float Tween::Duration(bool includeLoops) const {
    if (!core_) return 0;
    return includeLoops ? static_cast<float>(core_->FullDuration()) : core_->Duration();
}

float Tween::Elapsed() const { return core_ ? static_cast<float>(core_->Elapsed()) : 0; }
int Tween::CompletedLoops() const { return core_ ? core_->CompletedLoops() : 0; }

// --- by target or id ---

namespace {

auto ByTarget(const void* target) {
    return [target](const TweenCore& t) { return t.target == target; };
}

// Two default ids compare equal, so without IsSet an unset id would match every tween that has
// none. The id is held by reference, so the predicate must not outlive the call.
auto ById(const TweenId& id) {
    return [&id](const TweenCore& t) { return id.IsSet() && t.id == id; };
}

// Needs no Controllable check because ForEach skips sequenced tweens.
void KillAction(TweenCore& t, bool complete) {
    if (complete) t.Complete();
    t.Kill();
}

}  // namespace

// ForEach re-reads its list sizes, so a tween that a callback creates on the same target can be
// visited and counted too.
int Tween::Kill(const void* target, bool complete) {
    return TweenManager::ForEach(ByTarget(target), [complete](TweenCore& t) { KillAction(t, complete); });
}

int Tween::KillById(const TweenId& id, bool complete) {
    return TweenManager::ForEach(ById(id), [complete](TweenCore& t) { KillAction(t, complete); });
}

int Tween::Complete(const void* target) {
    return TweenManager::ForEach(ByTarget(target), [](TweenCore& t) { t.Complete(); });
}

int Tween::CompleteById(const TweenId& id) {
    return TweenManager::ForEach(ById(id), [](TweenCore& t) { t.Complete(); });
}

// Without an action ForEach only counts, so paused, delayed and still queued tweens are included.
bool Tween::IsTweening(const void* target) { return TweenManager::ForEach(ByTarget(target), nullptr) > 0; }
bool Tween::IsTweeningById(const TweenId& id) { return TweenManager::ForEach(ById(id), nullptr) > 0; }
void Tween::KillAll(bool complete) { TweenManager::KillAll(complete); }

}  // namespace engine
