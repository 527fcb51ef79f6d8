// Runs every live tween once per frame. The application loop calls Update at its
// tween step with the frame's scaled and unscaled delta; tweens set to ignore the
// time scale advance by the unscaled one. A tween created during an Update (in a
// callback) first advances in the next Update; one created between Updates
// advances in the next one. Dead tweens are dropped after the frame's walk, never
// while a tween callback is running, so killing from any callback is safe.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class TweenManager {
public:
    static void Update(float deltaTime, float unscaledDeltaTime);

    // Hands a new top-level tween to the manager.
    static void Add(std::shared_ptr<TweenCore> tween);
    // Runs `action` on every live top-level tween that `match` accepts (tweens in
    // sequences are driven by their sequence and not listed); returns how many.
    static int ForEach(const std::function<bool(const TweenCore&)>& match,
                       const std::function<void(TweenCore&)>& action);
    // Kills every tween (completing them first when asked).
    static void KillAll(bool complete = false);
    // Live top-level tweens, paused ones included.
    static int ActiveCount();

    // Held while a tween callback runs: dead tweens are not released meanwhile.
    class CallbackScope {
    public:
        CallbackScope() { ++callbackDepth_; }
        ~CallbackScope() { --callbackDepth_; }
        CallbackScope(const CallbackScope&) = delete;
        CallbackScope& operator=(const CallbackScope&) = delete;
    };

private:
    static void Sweep();

    static inline std::vector<std::shared_ptr<TweenCore>> active_;
    static inline std::vector<std::shared_ptr<TweenCore>> pending_;
    static inline bool updating_ = false;
    static inline int callbackDepth_ = 0;
};

}  // namespace engine
