/*
 * Makes an effect's material on demand and turns its settings into the engine's image effect.
 */
#include "effects/PostEffectBase.h"

engine::Material* PostEffectBase::_Material() {
    // A failed creation leaves this null, so the next call tries again.
    if (!_material) _material = GenerateMaterial(shader);
    return _material.get();
}

std::shared_ptr<engine::Material> PostEffectBase::GenerateMaterial(const std::string& shader) {
    if (!engine::ImageEffectSupport::ShaderSupported(shader)) return nullptr;
    return engine::Material::Create(shader);
}

engine::ImageEffect PostEffectBase::FromMaterial(const engine::Material& material) {
    engine::ImageEffect effect;
    effect.name = material.name;
    for (const auto& p : material.properties()) {
        // Only numeric settings travel as params; textures have their own list in the effect.
        if (p.type == engine::Material::Property::Type::Texture || p.name == "_Color") continue;
        effect.params.emplace_back(p.name, p.value);
    }
    return effect;
}
