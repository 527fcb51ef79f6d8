// The blur on the main camera that softens the tank behind full-screen windows.
// It works on the image scaled down to about 512 pixels high: `rate` is the
// screen height / 512, set each time the blur is enabled, and `BlurSize` the
// spread the shader's two passes (horizontal, vertical) use, run twice.
#pragma once

#include "effects/PostEffectBase.h"

class PostGaussianBlur : public engine::CloneableComponent<PostGaussianBlur, PostEffectBase> {
public:
    float BlurSize = 0.5f;
    float rate = 2;

    PostGaussianBlur() { shader = "GaussianBlur"; }
    bool WantsUpdate() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;
    void OnRenderImage(engine::RenderImage& image) override;

    // The size of the blurred buffers for a source image: each side / rate, truncated.
    static std::pair<int, int> BufferSize(int sourceWidth, int sourceHeight, float rate);
};
