// An animation clip: float curves over time for named properties, events at
// times, a length and a loop flag. A property is "path:name" — the path of the
// animated object below the animator's object ("" for the object itself, e.g.
// "Content/Icon") and the property on it ("localScale.x"). The clip does not know
// what these mean: sampling hands each (path, property, value) to a setter the
// caller supplies.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"

namespace engine {

// Named call made when playback crosses `time`, with one argument of each kind.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

// One animated property of a clip.
struct ClipCurve {
    std::string path;
    std::string property;
    AnimationCurve curve;
};

class AnimationClip {
public:
    using PropertySetter = std::function<void(const std::string& path, const std::string& property, float value)>;
    using EventHandler = std::function<void(const AnimationEvent&)>;

    std::string name;
    bool loop = false;

    // "path:property" (no colon: the object itself).
    void SetCurve(const std::string& binding, AnimationCurve curve);
    void AddEvent(AnimationEvent event);
    const std::vector<ClipCurve>& curves() const { return curves_; }
    const std::vector<AnimationEvent>& events() const { return events_; }

    // Set explicitly, or else the time of the last key or event.
    float length() const;
    void SetLength(float seconds) { length_ = seconds < 0 ? 0 : seconds; }

    // Applies every curve at `time` (clamped to 0..length).
    void Sample(float time, const PropertySetter& set) const;
    // Runs the events with from < time <= to (from <= time with `includeFrom`), in time order.
    void FireEvents(float from, float to, bool includeFrom, const EventHandler& handler) const;

    // Reads the clip format; null and a log line naming `nameForErrors` and the bad node on error:
    // {"name": "...", "length": 1.0, "loop": false,
    //  "curves": [{"property": "Content/Icon:localScale.x", "preWrap": "clamp", "postWrap": "loop",
    //              "keys": [{"time": 0, "value": 1, "inTangent": 0, "outTangent": 0}]}],
    //  "events": [{"time": 0.5, "function": "PlaySound", "string": "click", "float": 0, "int": 0}]}
    // Every field but "curves[].property", "keys[].time" and "keys[].value" may be left out;
    // wrap modes are "clamp", "loop" or "pingPong".
    static std::shared_ptr<AnimationClip> LoadFromJson(const std::string& jsonText, const std::string& nameForErrors);

private:
    std::vector<ClipCurve> curves_;
    std::vector<AnimationEvent> events_;  // by time
    float length_ = -1;                   // -1: from the keys and events
};

}  // namespace engine
