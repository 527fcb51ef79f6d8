// On the crown and medal effects of the calendar: the image "center/reward/image"
// that shows which prize is flying.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/RenderList.h"
#include "engine/ui/Graphic.h"

class ChallengeRewardEffect : public engine::CloneableComponent<ChallengeRewardEffect> {
public:
    engine::WeakRef<engine::Image> image;
    void Awake() override;
    void ChangeImg(const engine::SpriteRef& sprite);
    bool WantsUpdate() const override { return false; }
};
