// Masks the camera's image around a point (`pos`, screen units 0..1) with a
// size and a soft edge; the shader defines the look.
#pragma once

#include "effects/PostEffectBase.h"

class MaskPostEffect : public engine::CloneableComponent<MaskPostEffect, PostEffectBase> {
public:
    engine::Material* mat = nullptr;
    float size = 5;
    float edgeBlurLength = 0.05f;
    engine::Vector2 pos{0.5f, 0.5f};

    MaskPostEffect() { shader = "Mask"; }
    bool WantsUpdate() const override { return false; }
    engine::Material* material() { return mat = _Material(); }
    void OnRenderImage(engine::RenderImage& image) override;
};
