// Water ripples: each ripple is a camera image effect that draws one wave around
// its start point for `mEndTimer` seconds and then switches itself off, to be
// reused by a later touch. The wave's profile and colour are keyed curves baked
// into 128 x 1 textures. Ripples on one camera are drawn together, in one pass
// over the list of running ripples ("Ripples": three rows each, the centre, then
// the wave's age, life and kind (0 tap, 1 drag), then the reflection colour).
#pragma once

#include <memory>

#include "effects/PostEffectBase.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/render/Texture2D.h"

class RipperWave : public PostEffectBase {
public:
    float waveStartTime = 0;
    engine::Vector4 startPos{};
    float time = 0;
    engine::Color reflection{0.5f, 0.5f, 0.5f, 1};
    std::shared_ptr<engine::Texture2D> gradTexture;
    float mEndTimer = 0;
    engine::AnimationCurve waveform = DefaultWaveform();
    engine::AnimationCurve waveColor = DefaultWaveColor();

    RipperWave() = default;
    RipperWave(const RipperWave& o);
    void Start() override;
    void Update() override;
    void OnRenderImage(engine::RenderImage& image) override;
    void ToStart(float endTimer);

    static engine::AnimationCurve DefaultWaveform();
    static engine::AnimationCurve DefaultWaveColor();
    // A 128 x 1 texture whose pixel i holds the curve at i / 128 in every channel.
    static std::shared_ptr<engine::Texture2D> BakeCurve(const engine::AnimationCurve& curve);

protected:
    virtual int kind() const = 0;
    virtual void FirstStart() {}
    virtual void AddTextures(engine::ImageEffect& effect) const;

private:
    bool started_ = false;
};

// A tap ripple (1.3 s): it also colours its wave with `colorTexture` and the fade texture.
class RipperPostEffect : public engine::CloneableComponent<RipperPostEffect, RipperWave> {
public:
    std::shared_ptr<engine::Texture2D> colorTexture;
    RipperPostEffect() { shader = "Ripple"; }

protected:
    int kind() const override { return 0; }
    void FirstStart() override;
    void AddTextures(engine::ImageEffect& effect) const override;
};

// A drag ripple (0.75 s), left along a finger's trail.
class RipperDragPostEffect : public engine::CloneableComponent<RipperDragPostEffect, RipperWave> {
public:
    RipperDragPostEffect() { shader = "RippleDrag"; }

protected:
    int kind() const override { return 1; }
};
