// The base of the game's camera image effects: the effect's shader and the
// material made from it on first use. A shader the device cannot run gives no
// material, and an effect without one lets the camera's image through.
#pragma once

#include <memory>
#include <string>

#include "engine/render/CameraImageEffect.h"
#include "engine/render/Material.h"

class PostEffectBase : public engine::CameraImageEffect {
public:
    std::string shader;
    std::shared_ptr<engine::Material> _material;

    // `_material`, made from `shader` when missing; null when the shader cannot run.
    engine::Material* _Material();
    // A new material on `shader` (never saved with the scene), or null when the
    // shader is missing or not supported on this device.
    static std::shared_ptr<engine::Material> GenerateMaterial(const std::string& shader);

protected:
    // An image effect named after the shader carrying the material's float,
    // vector and colour properties in the order they were set.
    static engine::ImageEffect FromMaterial(const engine::Material& material);
};
