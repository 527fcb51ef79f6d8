/*
 * Advances the shared frame clock, clamping the raw frame time before scaling it, so a timeScale
 * above 1 can still lift delta_ past kMaxDeltaTime.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(float unscaledSeconds) {
    unscaledDelta_ = std::clamp(unscaledSeconds, 0.0f, kMaxDeltaTime);
    delta_ = unscaledDelta_ * timeScale_;
    unscaledTime_ += unscaledDelta_;
    time_ += delta_;
    ++frameCount_;
}

void Time::Reset() {
    delta_ = unscaledDelta_ = 0;
    time_ = unscaledTime_ = 0;
    timeScale_ = 1;
    fixedDelta_ = 0.02f;
    inFixedStep_ = false;
    frameCount_ = 0;
}

}  // namespace engine
