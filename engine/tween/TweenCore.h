// The shared state and timing of every tween (value tweens, path tweens and
// sequences): delay, loops, easing, callbacks, and the conversion of a clock
// time into loop index and position. Game code holds `Tween` handles; this is
// the object behind them, owned by the manager (top-level tweens) or by the
// sequence it was added to.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType {
    Restart,      // every loop runs from the start value again
    Yoyo,         // odd loops run backwards
    Incremental,  // every loop continues from where the previous one ended
};

// Optional key of a tween: none, an integer or a text. 1 and "1" are different ids.
struct TweenId {
    enum class Kind { None, Int, Text };
    Kind kind = Kind::None;
    int number = 0;
    std::string text;

    TweenId() = default;
    TweenId(int n) : kind(Kind::Int), number(n) {}
    TweenId(std::string s) : kind(Kind::Text), text(std::move(s)) {}
    TweenId(const char* s) : kind(Kind::Text), text(s) {}
    bool IsSet() const { return kind != Kind::None; }
    bool operator==(const TweenId&) const = default;
};

class TweenCore {
public:
    // Frame times add up in floats; a clock within this of a tween's end (or of the
    // end of its delay, or of a sequence callback) counts as having reached it, so
    // 60 steps of 1/60 s finish a 1 s tween in the 60th frame, never a 61st.
    static constexpr double kTimeEpsilon = 1e-5;
    static constexpr Ease kDefaultEase = Ease::OutQuad;

    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    // Settings (set before the tween starts).
    const void* target = nullptr;
    TweenId id;
    float delay = 0;
    int loops = 1;  // -1: without end
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    std::optional<AnimationCurve> easeCurve;  // overrides `ease` when set
    bool ignoreTimeScale = false;
    bool relative = false;
    // When set and false, the tween is killed (without completing) before it next
    // touches its value: a tween never writes to an object that is gone.
    std::function<bool()> link;
    std::function<void()> onStart, onUpdate, onComplete, onKill, onStepComplete;

    // State.
    bool alive = true;
    bool paused = false;
    bool started = false;    // start values taken, OnStart run
    bool complete = false;   // reached the end of its last loop
    bool sequenced = false;  // owned by a sequence, driven by it

    // Length of one loop, without the delay.
    virtual float Duration() const = 0;
    // Delay plus every loop (infinite for endless loops).
    double FullDuration() const;
    double Elapsed() const { return elapsed_; }
    int CompletedLoops() const { return completedLoops_; }

    // Top-level clock: advance by `dt` (ignored while paused or dead).
    void Advance(float dt);
    // Moves to clock time `t` (delay included), starting the tween if it is reached,
    // applying its value and running the callbacks crossed on the way.
    void GotoTotal(double t);
    // Sets the top-level clock to `t` and goes there.
    void Seek(double t) {
        clock_ = t;
        GotoTotal(t);
    }
    // Jumps to the end, runs the end callbacks and kills the tween. A tween
    // without end finishes its current loop.
    void Complete();
    // Back to the clock's start, applying the start value again (OnStart is not
    // run again: the start values stay as taken).
    void Restart(bool includeDelay);
    // Marks the tween dead and runs OnKill once.
    virtual void Kill();
    // Drops the accessors and callbacks of a dead tween (breaks cycles through
    // captured handles).
    virtual void ReleaseCallbacks();
    // Applies the start value and forgets loop progress.
    virtual void Rewind();

    // From-tweens: the given value becomes the start, the current value the end,
    // and the start is applied at once. Sequences and path tweens ignore this.
    virtual void MakeFrom(bool isRelative) { (void)isRelative; }

protected:
    // Take start values when the tween starts (after its delay).
    virtual void Startup() {}
    // Apply the state at `position` (0..Duration()) inside loop `loopIndex`.
    virtual void ApplyLoop(int loopIndex, double position);
    // Apply eased progress; `increments` counts the finished Incremental loops.
    virtual void ApplyEased(float eased, int increments) {
        (void)eased;
        (void)increments;
    }
    float EaseAt(float normalized) const;
    // Runs a callback on a copy, so the callback may kill or change its tween.
    void Fire(const std::function<void()>& callback);

    double clock_ = 0;    // total time since the first update, delay included
    double elapsed_ = 0;  // rendered position after the delay, loops included
    int completedLoops_ = 0;

private:
    void Render(double elapsed);
};

}  // namespace engine
