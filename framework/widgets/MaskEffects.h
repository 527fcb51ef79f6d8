// Interface effects driven through an element's material: UIMaskAnimation
// writes its ScaleOffset (which the object's animation changes) into the
// material vector "_ScaleOffset" of its graphic every frame, sweeping the light
// band of the "UI/ShineMask" shader across the element; NewTagEffect holds the
// image of a "new" tag and that image's material, which its animation drives.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIMaterial.h"

class UIMaskAnimation : public engine::CloneableComponent<UIMaskAnimation> {
public:
    static constexpr const char* kShader = "UI/ShineMask";
    engine::WeakRef<engine::Graphic> targetGraphic;
    engine::Vector4 ScaleOffset{};
    UIMaskAnimation() = default;
    // A copy finds the graphic of its own object.
    UIMaskAnimation(const UIMaskAnimation& o) : CloneableComponent<UIMaskAnimation>(o), ScaleOffset(o.ScaleOffset) {}
    void Update() override;
    // The graphic's material (one of its own, made with the shine shader when it has none).
    engine::UIMaterial* material();
};

class NewTagEffect : public engine::CloneableComponent<NewTagEffect> {
public:
    engine::WeakRef<engine::Image> mImage;
    std::shared_ptr<engine::UIMaterial> mMat;
    NewTagEffect() = default;
    // A copy holds the image and material of its own object (set when it wakes).
    NewTagEffect(const NewTagEffect& o) : CloneableComponent<NewTagEffect>(o) {}
    void Awake() override;
    bool WantsUpdate() const override { return false; }
};

// A declared page-turn effect with nothing in it.
class PageTurning {};
