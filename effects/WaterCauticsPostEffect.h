// Cycles the caustic frames on a tank sprite's material ("_CauticsTexBottom"),
// one frame every `mPlayTimer` seconds. From the player's second normal deal on,
// the light stands still while a deal is being played.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

class WaterCauticsPostEffect : public engine::CloneableComponent<WaterCauticsPostEffect> {
public:
    std::vector<engine::SpriteRef> CauticsTexs;
    engine::Material* mMat = nullptr;
    float mTimer = 0;
    float mPlayTimer = 0.11f;
    int mIndex = 1;

    void Start() override;
    void Update() override;
};
