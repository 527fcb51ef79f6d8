/*
 * Checks support and picks the scale when enabled, then queues one blur per rendered image with
 * the current BlurSize.
 */
#include "effects/PostGaussianBlur.h"

#include "engine/render/Screen.h"

void PostGaussianBlur::OnEnable() {
    // A 1080-pixel screen gives 2.109375.
    rate = static_cast<float>(engine::Screen::height()) / 512.0f;
    if (!engine::ImageEffectSupport::supported() || !_Material()) {
        // Without support or a material the component switches itself off and skips the base's
        // enable.
        SetEnabled(false);
        return;
    }
    PostEffectBase::OnEnable();
}

void PostGaussianBlur::OnDisable() {
    PostEffectBase::OnDisable();
    _material.reset();  // made again on the next use
}

std::pair<int, int> PostGaussianBlur::BufferSize(int sourceWidth, int sourceHeight, float rate) {
    // Guards the division. At rate 2.109375, 1920 x 1080 becomes 910 x 512.
    if (rate <= 0) return {sourceWidth, sourceHeight};
    return {static_cast<int>(static_cast<float>(sourceWidth) / rate),
            static_cast<int>(static_cast<float>(sourceHeight) / rate)};
}

void PostGaussianBlur::OnRenderImage(engine::RenderImage& image) {
    engine::Material* mat = _Material();
    if (BlurSize == 0 || !mat) return;  // the source goes through unchanged
    mat->SetFloat("_blurSize", BlurSize);
    engine::ImageEffect effect = FromMaterial(*mat);
    const auto [w, h] = BufferSize(image.width(), image.height(), rate);
    effect.targetWidth = w;
    effect.targetHeight = h;
    effect.strength = BlurSize;
    effect.iterations = 2;
    image.Add(std::move(effect));
}
