// A small state player for interface objects: named states of fixed length
// (seconds), one current state whose normalised time runs from 0 (at Play) to 1
// and on (frame time, in Update), and triggers recorded for whoever reads them.
// Panels use it for their open/close states ("Close") and the "ShowNoAnim"
// trigger; it only keeps time, moving nothing itself. Its interface matches
// what the panels ask of an animator, so a clip-driven animator can take its
// place behind the same calls.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class StateAnimator : public CloneableComponent<StateAnimator> {
public:
    struct State {
        std::string name;
        float length = 0;
    };
    std::vector<State> states;
    std::string defaultState;

    bool HasState(const std::string& name) const;
    // Switches to the state at normalised time 0; false for an unknown state.
    bool Play(const std::string& name);
    const std::string& currentState() const { return current_; }
    // 1 and above once the state has played to its end (a zero-length state is at 1 at once).
    float normalizedTime() const;
    void SetTrigger(const std::string& name) { triggers_.push_back(name); }
    // Forgets every recorded trigger of that name.
    void ResetTrigger(const std::string& name) { std::erase(triggers_, name); }
    const std::vector<std::string>& triggers() const { return triggers_; }

    void OnEnable() override;
    void Update() override;

private:
    std::string current_;
    float time_ = 0;
    std::vector<std::string> triggers_;
};

}  // namespace engine
