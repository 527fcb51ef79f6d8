/*
 * Turns controller JSON into a filled AnimatorController, or null at the first thing wrong.
 * LoadFromJson builds a ControllerReader, whose Read fills one object in a fixed order:
 * parameters, states, default state, transitions. Later sections name entries of earlier ones and
 * are checked through FindState and FindParameter, so the order can't change. The reader's helpers
 * return false once an error has been reported through the JSON reader, and that false travels up
 * to Read, which drops the half-filled controller.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/AnimJsonReader.h"

namespace engine {
namespace {

using Json = AnimJsonReader::Json;

// Leaves `out` untouched and returns false for text it doesn't know; matching is exact and
// case-sensitive. Reporting is left to the caller, which knows the node's path.
bool ParseType(const std::string& text, AnimatorParameterType& out) {
    if (text == "float") out = AnimatorParameterType::Float;
    else if (text == "int") out = AnimatorParameterType::Int;
    else if (text == "bool") out = AnimatorParameterType::Bool;
    else if (text == "trigger") out = AnimatorParameterType::Trigger;
    else return false;
    return true;
}

bool ParseMode(const std::string& text, AnimatorConditionMode& out) {
    if (text == "if") out = AnimatorConditionMode::If;
    else if (text == "ifNot") out = AnimatorConditionMode::IfNot;
    else if (text == "greater") out = AnimatorConditionMode::Greater;
    else if (text == "less") out = AnimatorConditionMode::Less;
    else if (text == "equals") out = AnimatorConditionMode::Equals;
    else if (text == "notEqual") out = AnimatorConditionMode::NotEqual;
    else return false;
    return true;
}

// Decides which comparisons make sense for a parameter type. A trigger takes only "if" and a float
// only "greater" or "less"; an int takes the four modes that compare with a number. So "equals"
// passes for an int but is refused for a float.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    using M = AnimatorConditionMode;
    switch (type) {
        case AnimatorParameterType::Trigger: return mode == M::If;
        case AnimatorParameterType::Bool: return mode == M::If || mode == M::IfNot;
        case AnimatorParameterType::Float: return mode == M::Greater || mode == M::Less;
        case AnimatorParameterType::Int: return mode != M::If && mode != M::IfNot;
    }
    // The switch has no default, so this is reached only by a value outside the enum, which then
    // fits no mode.
    return false;
}

class ControllerReader {
public:
    ControllerReader(const std::string& file, const AnimatorController::ClipResolver& resolve)
        : json_(file), resolve_(resolve) {}

    std::shared_ptr<AnimatorController> Read(const std::string& text) {
        auto root = json_.Parse(text);
        if (!root) return nullptr;
        auto c = std::make_shared<AnimatorController>();
        // The || chain stops at the first failure, so each reader may count on the ones before it:
        // the object's keys are already checked, and states exist before the default state and
        // transitions look them up.
        if (!json_.CheckObject(*root, "", {"parameters", "states", "defaultState", "transitions"}, {"states"}) ||
            !ReadParameters(*root, *c) || !ReadStates(*root, *c) || !ReadDefault(*root, *c) ||
            !ReadTransitions(*root, *c)) {
            return nullptr;
        }
        return c;
    }

private:
    bool ReadParameters(const Json& root, AnimatorController& c) {
        auto list = root.find("parameters");
        // The section is optional. Without it the parameter list stays empty, and a condition in
        // any transition will then fail its parameter lookup.
        if (list == root.end()) return true;
        if (!json_.CheckArray(*list, "parameters")) return false;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Json& p = (*list)[i];
            const std::string at = AnimJsonReader::Item("parameters", i);
            AnimatorParameter param;
            std::string type;
            if (!json_.CheckObject(p, at, {"name", "type", "default"}, {"name", "type"}) ||
                !json_.Read(p, "name", at, param.name) || !json_.Read(p, "type", at, type)) {
                return false;
            }
            if (!ParseType(type, param.type)) return json_.Fail(at + ".type", "unknown type \"" + type + "\"");
            // The search covers only earlier entries, because this one is appended at the end of
            // the loop. Moving the append up would make each parameter its own duplicate.
            if (c.FindParameter(param.name) >= 0) return json_.Fail(at, "second parameter \"" + param.name + "\"");
            bool ok = true;
            // Only the default member that matches the type is read; the others keep their initial
            // values. A trigger with a "default" key is refused outright, whatever the value.
            switch (param.type) {
                case AnimatorParameterType::Float: ok = json_.Read(p, "default", at, param.defaultFloat); break;
                case AnimatorParameterType::Int: ok = json_.Read(p, "default", at, param.defaultInt); break;
                case AnimatorParameterType::Bool: ok = json_.Read(p, "default", at, param.defaultBool); break;
                case AnimatorParameterType::Trigger:
                    if (p.contains("default")) return json_.Fail(at, "a trigger has no default");
                    break;
            }
            if (!ok) return false;
            c.parameters.push_back(std::move(param));
        }
        return true;
    }

    bool ReadStates(const Json& root, AnimatorController& c) {
        // Read has already required "states" in the root object, so this lookup needs no check for
        // a missing key.
        const Json& list = root["states"];
        if (!json_.CheckArray(list, "states")) return false;
        // An empty list must fail: defaultState starts as index 0, which would point at nothing.
        if (list.empty()) return json_.Fail("states", "a controller needs at least one state");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Json& s = list[i];
            const std::string at = AnimJsonReader::Item("states", i);
            AnimatorState state;
            if (!json_.CheckObject(s, at, {"name", "clip", "speed", "loop"}, {"name"}) ||
                !json_.Read(s, "name", at, state.name) || !json_.Read(s, "speed", at, state.speed)) {
                return false;
            }
            if (c.FindState(state.name) >= 0) return json_.Fail(at, "second state \"" + state.name + "\"");
            if (auto clip = s.find("clip"); clip != s.end()) {
                const std::string clipNode = at + ".clip";
                // A string is a name for the resolver; anything else is read as an inline clip,
                // with the state's name passed along. With an empty resolver the clip stays null,
                // so a named clip ends in "not found". A state with no "clip" key is valid and
                // keeps a null clip.
                if (clip->is_string()) {
                    const std::string name = clip->get<std::string>();
                    if (resolve_) state.clip = resolve_(name);
                    if (!state.clip) return json_.Fail(clipNode, "clip \"" + name + "\" not found");
                } else {
                    state.clip = json_.ReadClip(*clip, clipNode, state.name);
                    if (!state.clip) return false;
                }
            }
            // Set before the read below, which overwrites it only when the key is present. A
            // looping clip with no "loop" key gives true, the same clip with "loop": false gives
            // false, and a state without a clip starts from false.
            state.loop = state.clip && state.clip->loop;
            if (!json_.Read(s, "loop", at, state.loop)) return false;
            c.states.push_back(std::move(state));
        }
        return true;
    }

    bool ReadDefault(const Json& root, AnimatorController& c) {
        std::string name;
        if (!json_.Read(root, "defaultState", "", name)) return false;
        // A missing or empty name keeps index 0, the first state in the list.
        if (name.empty()) return true;
        // An unknown name stores -1 for a moment, but the failure on the next line makes Read
        // discard the controller, so no caller sees that index.
        c.defaultState = c.FindState(name);
        return c.defaultState >= 0 || json_.Fail("defaultState", "unknown state \"" + name + "\"");
    }

    bool ReadTransitions(const Json& root, AnimatorController& c) {
        auto list = root.find("transitions");
        if (list == root.end()) return true;
        if (!json_.CheckArray(*list, "transitions")) return false;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Json& t = (*list)[i];
            const std::string at = AnimJsonReader::Item("transitions", i);
            AnimatorTransition tr;
            if (!json_.CheckObject(
                    t, at, {"from", "to", "conditions", "hasExitTime", "exitTime", "duration", "canTransitionToSelf"},
                    {"from", "to"}) ||
                !json_.Read(t, "from", at, tr.from) || !json_.Read(t, "to", at, tr.to) ||
                !json_.Read(t, "hasExitTime", at, tr.hasExitTime) || !json_.Read(t, "exitTime", at, tr.exitTime) ||
                !json_.Read(t, "duration", at, tr.duration) ||
                !json_.Read(t, "canTransitionToSelf", at, tr.canTransitionToSelf)) {
                return false;
            }
            // Every state has been read by now, so a transition may point to one listed later in
            // the data. The Any State name is let through here as a source, while "to" always has
            // to match a state.
            if (tr.from != AnimatorTransition::kAnyState && c.FindState(tr.from) < 0) {
                return json_.Fail(at + ".from", "unknown state \"" + tr.from + "\"");
            }
            if (c.FindState(tr.to) < 0) return json_.Fail(at + ".to", "unknown state \"" + tr.to + "\"");
            if (!ReadConditions(t, at, c, tr)) return false;
            // With neither a condition nor an exit time there would be nothing for the transition
            // to wait for. An exit time alone is enough, and so are conditions alone.
            if (!tr.hasExitTime && tr.conditions.empty()) {
                return json_.Fail(at, "a transition needs conditions or an exit time");
            }
            c.transitions.push_back(std::move(tr));
        }
        return true;
    }

    // Appends to `tr`, which the caller adds to the controller only if this succeeds. A missing
    // list is fine here; whether the transition may go without conditions is decided by the
    // caller.
    bool ReadConditions(const Json& t, const std::string& at, const AnimatorController& c, AnimatorTransition& tr) {
        auto list = t.find("conditions");
        if (list == t.end()) return true;
        const std::string node = at + ".conditions";
        if (!json_.CheckArray(*list, node)) return false;
        for (std::size_t k = 0; k < list->size(); ++k) {
            const Json& j = (*list)[k];
            const std::string cat = AnimJsonReader::Item(node, k);
            AnimatorCondition cond;
            std::string mode;
            if (!json_.CheckObject(j, cat, {"parameter", "mode", "threshold"}, {"parameter", "mode"}) ||
                !json_.Read(j, "parameter", cat, cond.parameter) || !json_.Read(j, "mode", cat, mode) ||
                !json_.Read(j, "threshold", cat, cond.threshold)) {
                return false;
            }
            int p = c.FindParameter(cond.parameter);
            // Must come before the mode check, which uses p as an index into the parameters.
            if (p < 0) return json_.Fail(cat + ".parameter", "unknown parameter \"" + cond.parameter + "\"");
            if (!ParseMode(mode, cond.mode)) return json_.Fail(cat + ".mode", "unknown mode \"" + mode + "\"");
            // The mode can be a known word and still be wrong for this parameter: "greater" on a
            // bool parses above and is refused here.
            if (!ModeFits(cond.mode, c.parameters[p].type)) {
                return json_.Fail(cat + ".mode",
                                  "mode \"" + mode + "\" does not fit parameter \"" + cond.parameter + "\"");
            }
            tr.conditions.push_back(std::move(cond));
        }
        return true;
    }

    AnimJsonReader json_;
    // A reference, not a copy: the resolver passed to the constructor has to outlive the reader.
    const AnimatorController::ClipResolver& resolve_;
};

}  // namespace

// A linear search that returns the index of the first exact match, or -1. The loader relies on -1
// both to accept a new name and to reject an unknown one.
int AnimatorController::FindState(const std::string& name) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindParameter(const std::string& name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::LoadFromJson(const std::string& jsonText,
                                                                     const std::string& nameForErrors,
                                                                     const ClipResolver& resolveClip) {
    // The temporary reader lives until the end of this expression, so its reference to resolveClip
    // stays valid throughout Read.
    return ControllerReader(nameForErrors, resolveClip).Read(jsonText);
}

}  // namespace engine
