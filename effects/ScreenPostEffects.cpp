// The per-frame work of the distortion and the mask effects.
#include "effects/DistortPostEffect.h"
#include "effects/MaskPostEffect.h"
#include "engine/time/Time.h"

void DistortPostEffect::OnRenderImage(engine::RenderImage& image) {
    engine::Material* m = _Material();
    if (!m) return;
    m->SetFloat("_DistortTimeFactor", DistortTimeFactor);
    m->SetFloat("_DistortStrength", DistortStrength);
    engine::ImageEffect effect = FromMaterial(*m);
    // The drift follows game time; the shader reads it as "_Time".
    effect.params.emplace_back("_Time", engine::Vector4{static_cast<float>(engine::Time::time()), 0, 0, 0});
    effect.textures.emplace_back("_NoiseTex", NoiseTexture ? NoiseTexture->id() : 0);
    image.Add(std::move(effect));
}

void MaskPostEffect::OnRenderImage(engine::RenderImage& image) {
    engine::Material* m = material();
    if (!m) return;
    m->SetVector("_Pos", {pos.x, pos.y, 0, 0});
    m->SetFloat("_Size", size);
    m->SetFloat("_EdgeBlurLength", edgeBlurLength);
    image.Add(FromMaterial(*m));
}
