// The frame clock. The application loop advances it once per frame: by a fixed
// step in headless runs (default 1/60 s), by measured time in the window. Nothing
// in game code or tests reads the wall clock for timing; everything reads this.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    // Scaled frame time (0 while timeScale is 0) and the raw one. While the fixed
    // steps run (FixedUpdate, routines waiting for a fixed step) it is the step length.
    static float deltaTime() { return inFixedStep_ ? fixedDelta_ : delta_; }
    static float unscaledDeltaTime() { return unscaledDelta_; }
    // Scaled time since start-up and unscaled time since start-up.
    static double time() { return time_; }
    static double unscaledTime() { return unscaledTime_; }
    static double realtimeSinceStartup() { return unscaledTime_; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    static std::int64_t frameCount() { return frameCount_; }
    // The length of one fixed step, seconds.
    static float fixedDeltaTime() { return fixedDelta_; }
    // Whether the fixed steps of this frame are running.
    static bool inFixedTimeStep() { return inFixedStep_; }
    static void SetFixedDeltaTime(float s) { fixedDelta_ = s > 0 ? s : fixedDelta_; }
    // Largest frame time passed to game code (a stall in the window is clamped).
    static constexpr float kMaxDeltaTime = 0.333f;

    // Loop side: begin a frame that lasted `unscaledSeconds`.
    static void BeginFrame(float unscaledSeconds);
    // Loop side: the fixed steps of a frame begin and end.
    static void SetInFixedTimeStep(bool on) { inFixedStep_ = on; }
    // Back to the state at start-up (tests, a new application).
    static void Reset();

private:
    static inline float delta_ = 0;
    static inline float unscaledDelta_ = 0;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline float timeScale_ = 1;
    static inline float fixedDelta_ = 0.02f;
    static inline bool inFixedStep_ = false;
    static inline std::int64_t frameCount_ = 0;
};

}  // namespace engine
