/*
 * Stores curves and time-sorted events and plays them back through callbacks. SetCurve and
 * AddEvent fill the clip, and Sample and FireEvents read it without keeping any playback position,
 * so the caller tracks time and passes it in.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/anim/AnimJsonReader.h"

namespace engine {

// Splits at the last colon, so "a:b:c" gives the path "a:b" and the property "c". A curve with the
// same path and property is replaced in place, so Sample sets each property once.
void AnimationClip::SetCurve(const std::string& binding, AnimationCurve curve) {
    auto colon = binding.rfind(':');
    ClipCurve c;
    if (colon == std::string::npos) {
        c.property = binding;
    } else {
        c.path = binding.substr(0, colon);
        c.property = binding.substr(colon + 1);
    }
    c.curve = std::move(curve);
    for (ClipCurve& existing : curves_) {
        if (existing.path == c.path && existing.property == c.property) {
            existing.curve = std::move(c.curve);
            return;
        }
    }
    curves_.push_back(std::move(c));
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // upper_bound places an event after those with the same time, so ties fire in the order they
    // were added.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

float AnimationClip::length() const {
    if (length_ >= 0) return length_;
    // Starting at 0 keeps the result from going negative, which Sample's clamp relies on.
    float end = 0;
    for (const ClipCurve& c : curves_) end = std::max(end, c.curve.EndTime());
    for (const AnimationEvent& e : events_) end = std::max(end, e.time);
    return end;
}

void AnimationClip::Sample(float time, const PropertySetter& set) const {
    if (!set) return;
    float t = std::clamp(time, 0.0f, length());
    // A curve shorter than the clip follows its own wrap mode: with keys over 0..1 and a looping
    // postWrapMode, time 1.5 in a 2 second clip reads the curve at 0.5.
    for (const ClipCurve& c : curves_) set(c.path, c.property, c.curve.Evaluate(t));
}

void AnimationClip::FireEvents(float from, float to, bool includeFrom, const EventHandler& handler) const {
    if (!handler) return;
    // Index walk: a handler may not change this clip, but be safe against it anyway.
    for (std::size_t i = 0; i < events_.size(); ++i) {
        const float t = events_[i].time;
        // Relies on the events being sorted by time.
        if (t > to) break;
        if (t > from || (includeFrom && t == from)) handler(events_[i]);
    }
}

std::shared_ptr<AnimationClip> AnimationClip::LoadFromJson(const std::string& jsonText,
                                                           const std::string& nameForErrors) {
    AnimJsonReader reader(nameForErrors);
    auto json = reader.Parse(jsonText);
    if (!json) return nullptr;
    return reader.ReadClip(*json, "", nameForErrors);
}

}  // namespace engine
