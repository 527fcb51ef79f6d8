/*
 * Plays the states of a controller: it advances time, fires clip events, samples the clip into
 * binding_ and follows transitions. Update drives this in a fixed order, first Advance for the
 * current state, then TryTransitions, which enters at most one new state. Enter is the one way
 * into a state and raises epoch_; code that calls handlers compares epoch_ afterwards to notice
 * that the state was changed under it. Parameter values live in values_, at the same indices as
 * the controller's parameters, and are set by name between updates.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/platform/Log.h"

namespace engine {
namespace {

// Safety limit for one Update of a very short looping clip.
constexpr int kMaxCyclesPerUpdate = 10000;

// Tests one condition against the field that matches the parameter's type; the other two values
// are ignored. For an Int, Greater and Less compare with the fractional threshold, while Equals
// and NotEqual cut it towards zero: a threshold of 2.7 is equalled by 2.
bool Holds(const AnimatorCondition& c, AnimatorParameterType type, float f, int i, bool b) {
    using M = AnimatorConditionMode;
    switch (type) {
        case AnimatorParameterType::Trigger:
        case AnimatorParameterType::Bool: return c.mode == M::If ? b : !b;
        case AnimatorParameterType::Float: return c.mode == M::Greater ? f > c.threshold : f < c.threshold;
        case AnimatorParameterType::Int:
            switch (c.mode) {
                case M::Greater: return i > c.threshold;
                case M::Less: return i < c.threshold;
                case M::Equals: return i == static_cast<int>(c.threshold);
                case M::NotEqual: return i != static_cast<int>(c.threshold);
                default: return false;
            }
    }
    return false;
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // Rebuilt from the defaults in parameter order, because an index from FindParameter is used
    // for both lists. Values set under the previous controller are lost.
    values_.clear();
    state_ = -1;
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters) {
        values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    }
    if (!controller_->states.empty()) Enter(controller_->defaultState, 0);
}

std::shared_ptr<AnimatorController> Animator::LoadController(const std::string& jsonText,
                                                             const std::string& nameForErrors,
                                                             const AnimatorController::ClipResolver& resolveClip) {
    return AnimatorController::LoadFromJson(jsonText, nameForErrors, resolveClip);
}

const AnimatorState* Animator::Current() const {
    return controller_ && state_ >= 0 ? &controller_->states[state_] : nullptr;
}

float Animator::CurrentLength() const {
    const AnimatorState* s = Current();
    return s && s->clip ? s->clip->length() : 0;
}

// Starts the state without sampling it; its first pose and events come with the next Advance. A
// normalized time of 0.5 in a 2 second clip sets time_ to 1, and negative values start at 0.
void Animator::Enter(int state, float normalizedTime) {
    state_ = state;
    entered_ = true;
    time_ = static_cast<double>(std::max(normalizedTime, 0.0f)) * CurrentLength();
    ++epoch_;
}

bool Animator::HasState(const std::string& stateName) const {
    return controller_ && controller_->FindState(stateName) >= 0;
}

// Playing the current state again restarts it. Parameters and pending triggers are left as they
// are.
bool Animator::Play(const std::string& stateName, float normalizedTime) {
    int s = controller_ ? controller_->FindState(stateName) : -1;
    if (s < 0) {
        Log::Error("Animator: no state \"", stateName, "\" to play");
        return false;
    }
    Enter(s, normalizedTime);
    return true;
}

AnimatorStateInfo Animator::GetCurrentStateInfo() const {
    AnimatorStateInfo info;
    const AnimatorState* s = Current();
    if (!s) return info;
    info.name = s->name;
    info.length = CurrentLength();
    info.speed = s->speed;
    info.loop = s->loop;
    // time_ is not wrapped or capped, so the whole part counts finished cycles: 5 seconds into a 2
    // second clip gives 2.5. A state without length reports 0 until its first Advance and 1
    // afterwards, which lets exit times up to 1 pass.
    if (info.length > 0) info.normalizedTime = static_cast<float>(time_ / info.length);
    else info.normalizedTime = entered_ ? 0.0f : 1.0f;
    return info;
}

void Animator::Update(float deltaTime) {
    auto keep = controller_;  // a handler may replace the controller
    const AnimatorState* s = Current();
    if (!s) return;
    // Taken before Advance, so that CanTake can tell which exit times this step crossed.
    const double before = GetCurrentStateInfo().normalizedTime;
    const int epoch = epoch_;
    // A negative product is cut to 0, so time never runs backwards.
    Advance(std::max(deltaTime * speed * s->speed, 0.0f));
    // If a handler entered another state, `before` belongs to the old one, and transitions wait
    // for the next Update.
    if (epoch_ == epoch) TryTransitions(before);
}

void Animator::Advance(float seconds) {
    // The reference outlives a controller change made by a handler, because Update holds its own
    // pointer to the controller.
    const AnimatorState& s = *Current();
    const AnimationClip* clip = s.clip.get();
    const float length = CurrentLength();
    const int epoch = epoch_;
    const bool first = entered_;
    // The flag and time_ are both updated before any handler runs. Done later, these writes would
    // overwrite what a Play from a handler has just set.
    entered_ = false;
    const double from = time_;
    time_ += seconds;

    // Handlers may Play another state; the rest of this walk then belongs to the old one.
    auto onEvent = [this, epoch](const AnimationEvent& e) {
        if (epoch_ == epoch && onEvent_) onEvent_(e);
    };
    auto finished = [this, epoch, &s] {
        if (epoch_ == epoch && onClipFinished_) onClipFinished_(s.name);
    };

    // Covers a state with no clip and a clip of length 0. Events at 0 and the finished call happen
    // once, on the first Advance after entering, while the pose is set on each one. Past this
    // point the length is positive, so there is a clip and the divisions below are valid.
    if (length <= 0) {
        if (clip) clip->FireEvents(0, 0, first, onEvent);
        if (clip && epoch_ == epoch) clip->Sample(0, binding_);
        if (first) finished();
        return;
    }
    if (!s.loop) {
        if (clip)
            clip->FireEvents(static_cast<float>(from), static_cast<float>(std::min(time_, double(length))), first,
                             onEvent);
        if (epoch_ != epoch) return;
        if (clip) clip->Sample(static_cast<float>(std::min(time_, double(length))), binding_);
        // time_ keeps growing past the end, so testing both sides of the step reports the end
        // once.
        if (from < length && time_ >= length) finished();
        return;
    }
    // Looping: walk cycle by cycle so every crossed event runs once per cycle.
    double at = from;
    // An event exactly at the starting time runs just on the first Advance after entering; later
    // steps exclude it, since the previous step already ran it.
    bool includeStart = first;
    // With a length of 1, a step from 0.9 to 2.25 fires (0.9, 1], then 0..1, then 0..0.25, with a
    // finished call after each of the first two. Cycles beyond the limit are skipped without
    // events, but time_ has already moved the full step.
    for (int n = 0; n < kMaxCyclesPerUpdate && epoch_ == epoch; ++n) {
        const double cycleStart = std::floor(at / length) * length;
        const double cycleEnd = cycleStart + length;
        const double to = std::min(time_, cycleEnd);
        clip->FireEvents(static_cast<float>(at - cycleStart), static_cast<float>(to - cycleStart), includeStart,
                         onEvent);
        if (time_ < cycleEnd) break;
        finished();
        at = cycleEnd;
        includeStart = true;
        // The step ended exactly on the boundary. Events at 0 run now, and the next Advance starts
        // at this point with its start excluded, so they do not run twice.
        if (time_ == cycleEnd) {
            clip->FireEvents(0, 0, true, onEvent);  // the next cycle starts in this frame
            break;
        }
    }
    // Wraps the time into the cycle: 5 seconds in a 2 second clip samples at 1. On an exact
    // boundary this gives the pose at 0.
    if (epoch_ == epoch) clip->Sample(static_cast<float>(std::fmod(time_, double(length))), binding_);
}

// The exit time, if used, and all conditions must hold. With neither, the transition is taken at
// the first chance.
bool Animator::CanTake(const AnimatorTransition& t, double previousNormalized) const {
    if (t.hasExitTime) {
        const AnimatorStateInfo info = GetCurrentStateInfo();
        const double now = info.normalizedTime;
        if (now < t.exitTime) return false;
        // An exit time below 1 recurs in each cycle of a loop, while one of 1 or more counts
        // cycles from entering and stays passed once reached.
        if (info.loop && t.exitTime < 1) {
            // Reached in this cycle, or crossed since the previous Update.
            const double frac = now - std::floor(now);
            const double crossing = std::floor(previousNormalized) + t.exitTime;
            // Needed when a step jumps over the exit point into the early part of a later cycle.
            // With exit time 0.75, a step from 0.7 to 1.1 leaves a fraction of 0.1 but crossed
            // 0.75; a step from 0.9 to 2.1 crossed 1.75, which the second test catches.
            const bool crossed = (previousNormalized < crossing && crossing <= now) ||
                                 (previousNormalized < crossing + 1 && crossing + 1 <= now);
            if (frac < t.exitTime && !crossed) return false;
        }
    }
    for (const AnimatorCondition& c : t.conditions) {
        int p = controller_->FindParameter(c.parameter);
        // An unknown parameter blocks the transition, so the index lookup in TryTransitions is
        // valid for one that passed.
        if (p < 0) return false;
        const Value& v = values_[p];
        if (!Holds(c, controller_->parameters[p].type, v.f, v.i, v.b)) return false;
    }
    return true;
}

bool Animator::TryTransitions(double previousNormalized) {
    const std::string& current = controller_->states[state_].name;
    // The first pass tries the any-state transitions and the second those leaving the current
    // state, so the former win. Within a pass, the order in the controller decides.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : controller_->transitions) {
            const bool any = t.from == AnimatorTransition::kAnyState;
            if (pass == 0 ? !any : (any || t.from != current)) continue;
            // Without this, an any-state transition whose condition stays true would restart its
            // own target on each Update.
            if (any && t.to == current && !t.canTransitionToSelf) continue;
            if (!CanTake(t, previousNormalized)) continue;
            // Just the triggers named by the transition taken are used up; others stay set for a
            // later Update.
            for (const AnimatorCondition& c : t.conditions) {
                int p = controller_->FindParameter(c.parameter);
                if (controller_->parameters[p].type == AnimatorParameterType::Trigger) values_[p].b = false;
            }
            // The new state is not advanced in this Update, so its clip first plays in the next
            // one.
            Enter(controller_->FindState(t.to), 0);
            return true;
        }
    }
    return false;
}

// Shares the const lookup. Casting the const away is valid because this overload runs on a
// non-const Animator.
Animator::Value* Animator::Param(const std::string& name, AnimatorParameterType type, const char* what) {
    return const_cast<Value*>(static_cast<const Animator*>(this)->Param(name, type, what));
}

// A wrong type is refused like a missing name, so SetBool cannot set a trigger. The pointer leads
// into values_ and must not be kept across SetController.
const Animator::Value* Animator::Param(const std::string& name, AnimatorParameterType type, const char* what) const {
    int p = controller_ ? controller_->FindParameter(name) : -1;
    if (p < 0 || controller_->parameters[p].type != type) {
        Log::Warning("Animator: ", what, ": no ", p < 0 ? "" : "such ", "parameter \"", name, "\"",
                     p < 0 ? "" : " of that type");
        return nullptr;
    }
    return &values_[p];
}

// The trigger stays set across updates and state changes until a transition uses it, ResetTrigger
// clears it or the controller is set again.
void Animator::SetTrigger(const std::string& name) {
    if (Value* v = Param(name, AnimatorParameterType::Trigger, "SetTrigger")) v->b = true;
}

void Animator::ResetTrigger(const std::string& name) {
    if (Value* v = Param(name, AnimatorParameterType::Trigger, "ResetTrigger")) v->b = false;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (Value* v = Param(name, AnimatorParameterType::Bool, "SetBool")) v->b = value;
}

// A missing parameter or one of another type reads as false, after a warning; GetFloat and
// GetInteger return 0 in that case.
bool Animator::GetBool(const std::string& name) const {
    const Value* v = Param(name, AnimatorParameterType::Bool, "GetBool");
    return v && v->b;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (Value* v = Param(name, AnimatorParameterType::Float, "SetFloat")) v->f = value;
}

float Animator::GetFloat(const std::string& name) const {
    const Value* v = Param(name, AnimatorParameterType::Float, "GetFloat");
    return v ? v->f : 0;
}

void Animator::SetInteger(const std::string& name, int value) {
    if (Value* v = Param(name, AnimatorParameterType::Int, "SetInteger")) v->i = value;
}

int Animator::GetInteger(const std::string& name) const {
    const Value* v = Param(name, AnimatorParameterType::Int, "GetInteger");
    return v ? v->i : 0;
}

}  // namespace engine
