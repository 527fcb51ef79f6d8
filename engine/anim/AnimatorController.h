// The data of an animator: parameters, states (each playing a clip), transitions
// between them and the default state. It is shared, read-only, by every Animator
// that uses it; the playing state and parameter values live in the Animator.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    static constexpr const char* kAnyState = "Any State";

    std::string from;  // a state's name, or kAnyState
    std::string to;
    std::vector<AnimatorCondition> conditions;  // all must hold
    bool hasExitTime = false;
    float exitTime = 1;               // normalised time of the source state
    float duration = 0;               // kept from the data; states switch at once (no blending)
    bool canTransitionToSelf = true;  // for Any State transitions
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be null: an empty state of length 0
    float speed = 1;
    bool loop = false;
};

class AnimatorController {
public:
    // Finds a clip named by a state ("clip": "Anim/CardFlip"); null when there is none.
    using ClipResolver = std::function<std::shared_ptr<const AnimationClip>(const std::string& name)>;

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int defaultState = 0;  // index into states

    int FindState(const std::string& name) const;
    int FindParameter(const std::string& name) const;

    // Reads the controller format; null and a log line naming `nameForErrors` and the bad node
    // on any error (unknown field or value, wrong type, unknown state, parameter or clip):
    // {"parameters": [{"name": "In", "type": "trigger"}, {"name": "speed", "type": "float", "default": 1}],
    //  "states": [{"name": "Idle", "clip": "Anim/Idle" or {clip object}, "speed": 1, "loop": true}],
    //  "defaultState": "Idle",
    //  "transitions": [{"from": "Idle" or "Any State", "to": "Out", "hasExitTime": false, "exitTime": 1,
    //                   "duration": 0, "canTransitionToSelf": true,
    //                   "conditions": [{"parameter": "In", "mode": "if", "threshold": 0}]}]}
    // Parameter types: "float", "int", "bool", "trigger". Condition modes: "if", "ifNot" (bool,
    // trigger), "greater", "less" (float, int), "equals", "notEqual" (int). A state's "loop"
    // defaults to its clip's; the default state to the first. A named clip is looked up with
    // `resolveClip`.
    static std::shared_ptr<AnimatorController> LoadFromJson(const std::string& jsonText,
                                                            const std::string& nameForErrors,
                                                            const ClipResolver& resolveClip = {});
};

}  // namespace engine
