// The blur post-effect on the main camera: while enabled the tank view behind the
// interface is blurred (the render model adds a "GaussianBlur" image effect).
#pragma once

#include "engine/core/Component.h"

class PostGaussianBlur : public engine::CloneableComponent<PostGaussianBlur> {
public:
    bool WantsUpdate() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

private:
    int contributor_ = 0;
};
