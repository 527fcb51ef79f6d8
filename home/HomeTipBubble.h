// The opening and closing of the home overlay's tip bubbles (the unlock tip and the
// feed tip): a bubble pops open from a smaller size with a slight overshoot and
// shrinks away when it closes; it is turned off only once it has shrunk. Both run
// on the frame clock through the tween engine.
#pragma once

#include <functional>

#include "engine/core/GameObject.h"

namespace HomeTipBubble {

inline constexpr float kOpenSeconds = 0.3f, kCloseSeconds = 0.25f, kOpenFromScale = 0.4f;

// Turns the bubble on (again) and plays its opening from the start; a closing under
// way is dropped.
void Open(engine::GameObject* bubble);
// Shrinks the bubble away, then turns it off and runs `closed`. A bubble that is off
// runs `closed` at once; a later Open drops the pending `closed`.
void Close(engine::GameObject* bubble, std::function<void()> closed);
// Turns the bubble off at once (the overlay is leaving); a pending `closed` is dropped.
void Drop(engine::GameObject* bubble);

}  // namespace HomeTipBubble
