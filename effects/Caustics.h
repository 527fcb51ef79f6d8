// Animated caustic textures on a mesh below a water surface: the parent's world
// y is the surface; the shader fades the light with depth below it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

class Caustics : public engine::CloneableComponent<Caustics> {
public:
    float fps = 30;
    std::vector<engine::SpriteRef> frames;
    float maxCausticDepth = 10;
    int frameIndex = 0;
    engine::Material* mMaterial = nullptr;
    float waterLevel = 0;
    bool overrideWaterLevel = false;

    void Start() override;
    void Update() override;
    void NextFrame();

private:
    float frameTimer_ = 0;
};
