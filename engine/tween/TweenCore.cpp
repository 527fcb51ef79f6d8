/*
 * Turns a clock time into a value and the callbacks due on the way. Advance, Seek and Complete
 * lead to GotoTotal, which handles link, delay and start; Render then finds the loop and position,
 * and ApplyLoop eases them for the subclass's ApplyEased. Callbacks may kill the tween, so alive
 * is tested again before work continues.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Infinity keeps the end comparisons in Render false for endless tweens.
double LoopsLength(const TweenCore& t) {
    if (t.loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(t.Duration()) * std::max(t.loops, 1);
}

}  // namespace

double TweenCore::FullDuration() const { return delay + LoopsLength(*this); }

void TweenCore::Advance(float dt) {
    if (!alive || paused) return;
    clock_ += std::max(dt, 0.0f);
    GotoTotal(clock_);
}

void TweenCore::GotoTotal(double t) {
    if (!alive) return;
    // Getters, setters and the link check are user code too: while they run, a
    // kill they cause must not free this tween's callbacks under them.
    TweenManager::CallbackScope scope;
    if (link && !link()) {
        Kill();
        return;
    }
    double e = t - delay;
    if (e < 0) {
        if (e <= -kTimeEpsilon) {
            // Before the delay ends: untouched, unless a sequence winds back over it.
            if (!started || (elapsed_ == 0 && !complete)) return;
        }
        e = 0;
    }
    if (!started) {
        // Set before user code runs, so a callback that moves this tween does not start it twice.
        started = true;
        Startup();
        Fire(onStart);
        if (!alive) return;
    }
    Render(e);
}

void TweenCore::Render(double e) {
    const double d = Duration();
    const double length = LoopsLength(*this);
    if (complete && e >= length - kTimeEpsilon) return;  // a finished child of a sequence
    const bool done = d <= 0 || e >= length - kTimeEpsilon;
    int loopIndex = 0;
    double position = 0;
    if (done) {
        e = std::isinf(length) ? e : length;
        loopIndex = std::max(loops, 1) - 1;
        position = d;
    } else {
        // With d = 1, e = 1.999995 counts as loop 2; the position of -0.000005 is then clamped to
        // 0.
        loopIndex = static_cast<int>(std::floor((e + kTimeEpsilon) / d));
        position = std::clamp(e - loopIndex * d, 0.0, d);
    }
    if (e < elapsed_) {  // wound back by a sequence
        completedLoops_ = std::min(completedLoops_, loopIndex);
        complete = false;
    }
    // A long step finishes each crossed loop in turn: from 0.5 to 3.2 with d = 1, loops 0, 1 and 2
    // each reach their end value and fire before loop 3 shows 0.2.
    while (completedLoops_ < loopIndex) {
        ApplyLoop(completedLoops_, d);
        ++completedLoops_;
        Fire(onStepComplete);
        if (!alive) return;
    }
    elapsed_ = e;
    ApplyLoop(loopIndex, position);
    Fire(onUpdate);
    if (!alive || !done) return;
    complete = true;
    completedLoops_ = loopIndex + 1;
    Fire(onStepComplete);
    if (!alive) return;
    Fire(onComplete);
    // A sequenced child stays alive so its sequence can wind it back.
    if (alive && !sequenced) Kill();
}

void TweenCore::ApplyLoop(int loopIndex, double position) {
    const double d = Duration();
    float n = d > 0 ? static_cast<float>(position / d) : 1.0f;
    // Flipped before easing, so odd loops retrace the same curve: 0.25 becomes 0.75.
    if (loopType == LoopType::Yoyo && (loopIndex & 1)) n = 1 - n;
    ApplyEased(EaseAt(n), loopType == LoopType::Incremental ? loopIndex : 0);
}

float TweenCore::EaseAt(float n) const {
    if (easeCurve) {
        float end = easeCurve->EndTime();
        return easeCurve->Evaluate(end > 0 ? n * end : n);
    }
    return Easing::Evaluate(ease, n);
}

void TweenCore::Complete() {
    if (!alive) return;
    // Makes the length finite: after 4 finished loops, loops becomes 5.
    if (loops < 0) loops = completedLoops_ + 1;
    clock_ = FullDuration();
    GotoTotal(clock_);
    if (alive && !sequenced) Kill();
}

void TweenCore::Restart(bool includeDelay) {
    if (!alive) return;
    Rewind();
    clock_ = includeDelay ? 0 : delay;
    paused = false;
}

// Leaves started set, so the start values are not read again.
void TweenCore::Rewind() {
    if (started) ApplyLoop(0, 0);
    elapsed_ = 0;
    completedLoops_ = 0;
    complete = false;
}

void TweenCore::Kill() {
    if (!alive) return;
    // Cleared before OnKill, so a nested Kill returns at once.
    alive = false;
    Fire(onKill);
}

void TweenCore::ReleaseCallbacks() {
    onStart = onUpdate = onComplete = onKill = onStepComplete = nullptr;
    link = nullptr;
}

void TweenCore::Fire(const std::function<void()>& callback) {
    if (!callback) return;
    TweenManager::CallbackScope scope;
    auto copy = callback;
    copy();
}

}  // namespace engine
