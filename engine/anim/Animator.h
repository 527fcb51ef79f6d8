// Plays an AnimatorController: one current state whose clip is sampled into the
// caller's property setter, parameters that drive the transitions, clip events
// and a clip-finished callback. The application loop calls Update once per frame
// (after LateUpdate) with the frame's delta time.
//
// Play semantics: Play(state) takes effect at once. The current state becomes
// that state at the given normalised time (0 by default), restarting it if it
// was already playing, and GetCurrentStateInfo() reports the new state, its
// normalised time and its clip's length straight after the call. The clip's
// values are applied by the next Update, which advances the state by that
// frame's time first. A transition switches states the same way, in the Update
// that finds it can be taken.
//
// Per Update: the current state advances by deltaTime x speed x the state's
// speed; the events whose times were crossed run once each (events at the
// state's start time run in its first Update; a looping state runs them again on
// every cycle); the clip is sampled; the clip-finished callback runs when a
// non-looping state reaches its end and each time a looping state ends a cycle;
// then the first transition that can be taken (Any State ones first, then the
// current state's, in data order) switches the state and consumes the triggers
// of its conditions. A state's length is its clip's length (0 without a clip; its
// normalised time is then 0 until its first Update and 1 after). Normalised time
// keeps growing past 1: its whole part counts finished cycles.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0;
    float length = 0;  // seconds of one cycle at speed 1
    float speed = 1;
    bool loop = false;
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

class Animator {
public:
    using PropertySetter = AnimationClip::PropertySetter;
    using EventHandler = AnimationClip::EventHandler;
    using ClipFinishedHandler = std::function<void(const std::string& stateName)>;

    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    // Starts over in the controller's default state, with default parameter values.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // Reads a controller in the controller format (see AnimatorController); null and a log line on error.
    static std::shared_ptr<AnimatorController> LoadController(const std::string& jsonText,
                                                              const std::string& nameForErrors,
                                                              const AnimatorController::ClipResolver& resolveClip = {});

    void SetBinding(PropertySetter setter) { binding_ = std::move(setter); }
    void OnEvent(EventHandler handler) { onEvent_ = std::move(handler); }
    void OnClipFinished(ClipFinishedHandler handler) { onClipFinished_ = std::move(handler); }

    // Switches to the state at once (see above); false and a log line for an unknown state.
    bool Play(const std::string& stateName, float normalizedTime = 0);
    bool HasState(const std::string& stateName) const;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;

    AnimatorStateInfo GetCurrentStateInfo() const;
    void Update(float deltaTime);

    float speed = 1;

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;  // bools and triggers
    };

    const AnimatorState* Current() const;
    float CurrentLength() const;
    void Enter(int state, float normalizedTime);
    void Advance(float seconds);
    bool TryTransitions(double previousNormalized);
    bool CanTake(const AnimatorTransition& t, double previousNormalized) const;
    // The parameter of that name and type, or null after a log line.
    Value* Param(const std::string& name, AnimatorParameterType type, const char* what);
    const Value* Param(const std::string& name, AnimatorParameterType type, const char* what) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Value> values_;
    int state_ = -1;
    double time_ = 0;      // seconds into the current state
    bool entered_ = true;  // no Update has run in the current state yet
    int epoch_ = 0;        // counts state entries, to notice a Play from a handler
    PropertySetter binding_;
    EventHandler onEvent_;
    ClipFinishedHandler onClipFinished_;
};

}  // namespace engine
