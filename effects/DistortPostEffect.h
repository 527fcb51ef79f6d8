// Distorts the camera's image by a noise texture that drifts with time.
#pragma once

#include <memory>

#include "effects/PostEffectBase.h"
#include "engine/render/Texture2D.h"

class DistortPostEffect : public engine::CloneableComponent<DistortPostEffect, PostEffectBase> {
public:
    float DistortTimeFactor = 0.15f;
    float DistortStrength = 0.01f;
    std::shared_ptr<engine::Texture2D> NoiseTexture;

    DistortPostEffect() { shader = "Distort"; }
    bool WantsUpdate() const override { return false; }
    void OnRenderImage(engine::RenderImage& image) override;
};
