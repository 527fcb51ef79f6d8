// The hint frame of the game screen. So far: placing it (world position), sizing
// it, and showing or hiding it.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

class UIHint : public engine::Component {
public:
    void SetPosition(engine::Vector3 world);
    // Sizes the frame to cover hinted cards of this total size (board units): the
    // template's frame fits one card with its border, and grows by the difference.
    void SetSize(float width, float height);
    // Shows or hides the frame; `immediately` skips any fade.
    void Show(bool show, bool immediately);
    bool WantsUpdate() const override { return false; }

private:
    bool haveBase_ = false;
    engine::Vector2 baseSize_{};
};
