// A scratch-off cover: a full-screen raw image whose mask ("_MaskTex", 1024 x
// 1024, opaque white at first) the player wipes away with a finger, brush by
// brush. Each mask pixel counts once, the first time a see-through brush pixel
// touches it while it is still opaque; at 30 % of the mask the cover's object
// is destroyed.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {
class EventTrigger;
class UIMaterial;
}  // namespace engine

class ScreenClearPostEffect : public engine::CloneableComponent<ScreenClearPostEffect> {
public:
    static constexpr int kMaskSize = 1024;

    engine::Vector2 startPos{};
    std::shared_ptr<engine::UIMaterial> mMat;
    std::shared_ptr<engine::Texture2D> mTexture;
    std::shared_ptr<engine::Texture2D> mTargetTexture;
    std::vector<std::uint32_t> mUtilColor;
    engine::EventTrigger* mEventTrigger = nullptr;
    bool mIsDown = false;
    int mClearColorNum = 0;

    ScreenClearPostEffect() = default;
    ScreenClearPostEffect(const ScreenClearPostEffect& o);
    bool WantsUpdate() const override { return false; }
    void Start() override;
    void OnDestroy() override;

    // Wipes the brush at a screen point (pixels, origin bottom-left).
    void ClearAt(engine::Vector2 screenPoint);
    // The brush rectangle's lower-left corner in mask pixels for a screen point.
    static std::pair<int, int> BrushCorner(engine::Vector2 screenPoint, engine::Vector2 screen, int brushWidth,
                                           int brushHeight);
    // The count at which the cover goes: 30 % of the mask's pixels.
    static bool Cleared(int count) { return count >= 0.3 * kMaskSize * kMaskSize; }
};
