/*
 * Holds the name of one current state and a clock that adds up frame time, and turns the two into
 * progress when asked.
 */
#include "engine/ui/StateAnimator.h"

#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace engine {

bool StateAnimator::HasState(const std::string& name) const {
    for (const State& s : states)
        if (s.name == name) return true;
    return false;
}

bool StateAnimator::Play(const std::string& name) {
    if (!HasState(name)) {
        Log::Warning("StateAnimator: no state \"", name, "\"");
        return false;
    }
    // An unknown name has returned above, leaving the running state and its time alone; playing
    // the current state again restarts it.
    current_ = name;
    time_ = 0;
    return true;
}

float StateAnimator::normalizedTime() const {
    for (const State& s : states) {
        if (s.name == current_) return s.length > 0 ? time_ / s.length : 1.0f;
    }
    return 1;
}

void StateAnimator::OnEnable() {
    if (!defaultState.empty() && HasState(defaultState)) Play(defaultState);
}

void StateAnimator::Update() { time_ += Time::deltaTime(); }

}  // namespace engine
