/*
 * Polls the pointer and reports a press as began on its first frame, as move while it lasts and as
 * finished once after release.
 */
#include "events/TouchBase.h"

#include "engine/input/Input.h"

void TouchBase::InvokeUpdate(float) {
    const engine::Vector2 p = engine::Input::pointerPosition();
    const engine::Vector3 at{p.x, p.y, 0};
    if (engine::Input::touching()) {
        const bool began = !touchStarted;
        touchStarted = true;
        TouchEvent(began ? TouchBaseType::TouchBegan : TouchBaseType::TouchMove, at);
    } else if (touchStarted) {
        touchStarted = false;
        TouchEvent(TouchBaseType::TouchFinished, at);
    }
}
