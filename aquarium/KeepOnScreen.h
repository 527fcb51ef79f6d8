// Keeps interface marks that follow a fish (hunger bars, hunger frames, speech bubbles)
// inside the screen: the mark is moved back in by as much as it would stick out.
#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Math.h"

namespace KeepOnScreen {

// The position for `mark` that keeps every picture under it inside the rectangle of the
// root canvas it is drawn on, `margin` units from its edges; `wanted` is the local
// position it would take. Marks wider than the screen are centred. Without a canvas
// above it the wanted position is kept.
engine::Vector3 Inside(engine::Transform* mark, engine::Vector3 wanted, float margin = 8);

// The shift that brings the span [lo, hi] inside [min, max] (0 when it already is).
float Shift(float lo, float hi, float min, float max);

}  // namespace KeepOnScreen
