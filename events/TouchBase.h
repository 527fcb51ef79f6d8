// A panel's own reading of the pointer, frame by frame: the press that begins, the
// frames it is held and the frame after it is let go, each handed to one callback
// with the pointer's screen position. Panels that tell a tap from a drag of their list
// read touches this way rather than through buttons on every row.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

class TouchBase : public engine::CloneableComponent<TouchBase> {
public:
    enum class TouchBaseType { TouchBegan = 0, TouchMove = 1, TouchFinished = 2 };
    // index: the touch (always 0, one pointer), position: screen pixels, origin bottom-left.
    using TouchFunc = std::function<void(int index, TouchBaseType type, engine::Vector3 position)>;

    // A press is in progress.
    bool touchStarted = false;

    void RegistTouchFunc(TouchFunc fn) { onTouched_ = std::move(fn); }
    void ActiveOnTouched(int index, TouchBaseType type, engine::Vector3 position) const {
        if (onTouched_) onTouched_(index, type, position);
    }
    void TouchEvent(TouchBaseType type, engine::Vector3 position) const { ActiveOnTouched(0, type, position); }
    // Reads the pointer once; called by the owner every frame it is shown.
    void InvokeUpdate(float delta);
    bool WantsUpdate() const override { return false; }

private:
    TouchFunc onTouched_;
};
