/*
 * Lets pointer drags rub a brush texture into a mask that the image's material reads, until enough
 * of it is worn and the object is destroyed. Start builds the white mask, takes the brush pixels
 * and hooks the pointer events, so mTargetTexture must be set before it runs. A drag that follows
 * a press calls ClearAt, which reads a block of the mask, multiplies the brush into it, counts the
 * newly worn pixels and writes the block back.
 */
#include "effects/ScreenClearPostEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIMaterial.h"

namespace {
constexpr std::uint32_t Alpha(std::uint32_t argb) { return argb >> 24; }

// Channel by channel product of two ARGB pixels (each channel 0..255 as 0..1).
std::uint32_t Multiply(std::uint32_t a, std::uint32_t b) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        // Adding 127 rounds to the nearest value: 128 * 128 gives (16384 + 127) / 255 = 64. A
        // channel times 255 comes back unchanged, so a white brush pixel leaves the mask as it
        // was.
        out |= ((ca * cb + 127) / 255) << shift;
    }
    return out;
}
}  // namespace

// Of this class's own fields a clone takes over just the brush; its mask, count and event hooks
// are set up by its own Start.
ScreenClearPostEffect::ScreenClearPostEffect(const ScreenClearPostEffect& o)
    : engine::CloneableComponent<ScreenClearPostEffect>(o), mTargetTexture(o.mTargetTexture) {}

void ScreenClearPostEffect::Start() {
    auto* image = gameObject()->GetComponent<engine::RawImage>();
    if (image) {
        if (!image->material) image->material = std::make_shared<engine::UIMaterial>("UI/ScratchMask");
        mMat = image->material;
    }
    mTexture = std::make_shared<engine::Texture2D>();
    // With repeat on, bilinear sampling at the mask's border would blend in the opposite edge.
    mTexture->repeat = false;
    mTexture->bilinear = true;
    mTexture->SetPixels(kMaskSize, kMaskSize,
                        std::vector<std::uint32_t>(static_cast<size_t>(kMaskSize) * kMaskSize, 0xFFFFFFFFu));
    if (mMat) mMat->SetVector("_MaskTex", {static_cast<float>(mTexture->id()), 0, 0, 0});
    if (mTargetTexture) mUtilColor = mTargetTexture->pixels();
    mEventTrigger = gameObject()->GetComponent<engine::EventTrigger>();
    if (!mEventTrigger) mEventTrigger = gameObject()->AddComponent<engine::EventTrigger>();
    using Type = engine::EventTriggerType;
    mEventTrigger->triggers.push_back({Type::PointerDown, {[this](engine::PointerEventData&) { mIsDown = true; }}});
    mEventTrigger->triggers.push_back({Type::PointerUp, {[this](engine::PointerEventData&) { mIsDown = false; }}});
    mEventTrigger->triggers.push_back({Type::Drag, {[this](engine::PointerEventData& e) {
                                           if (!mIsDown) return;
                                           startPos = e.position;
                                           ClearAt(e.position);
                                       }}});
}

// With the mask gone, a late ClearAt returns at its first check.
void ScreenClearPostEffect::OnDestroy() { mTexture.reset(); }

// Scales the point to the mask, centres the brush on it and shifts it inward at the borders so
// that the whole block stays inside. On a 1080 x 1920 screen, (540, 960) with a 100 x 100 brush
// gives the centre (512, 512) and the corner (462, 462); (0, 0) gives the corner (0, 0).
std::pair<int, int> ScreenClearPostEffect::BrushCorner(engine::Vector2 p, engine::Vector2 screen, int brushWidth,
                                                       int brushHeight) {
    const int cx = static_cast<int>(std::floor(p.x * kMaskSize / std::max(screen.x, 1.0f)));
    const int cy = static_cast<int>(std::floor(p.y * kMaskSize / std::max(screen.y, 1.0f)));
    const int x0 = std::clamp(cx - brushWidth / 2, 0, std::max(kMaskSize - brushWidth, 0));
    const int y0 = std::clamp(cy - brushHeight / 2, 0, std::max(kMaskSize - brushHeight, 0));
    return {x0, y0};
}

void ScreenClearPostEffect::ClearAt(engine::Vector2 screenPoint) {
    if (!mTexture || !mTargetTexture || mUtilColor.empty() || gameObject()->IsDestroyed()) return;
    const int bw = std::min(mTargetTexture->width(), kMaskSize);
    const int bh = std::min(mTargetTexture->height(), kMaskSize);
    if (bw <= 0 || bh <= 0) return;
    const auto [x0, y0] = BrushCorner(screenPoint, engine::Screen::size(), bw, bh);
    // Mask rows are stored top first: the block whose lower edge is y0 starts at this row.
    const int top = kMaskSize - (y0 + bh);
    std::vector<std::uint32_t> block = mTexture->GetPixels(x0, top, bw, bh);
    // Rows of mUtilColor keep the texture's full width even when bw was cropped to the mask size,
    // so they need their own stride.
    const int brushStride = mTargetTexture->width();
    for (int row = 0; row < bh; ++row) {
        for (int col = 0; col < bw; ++col) {
            std::uint32_t& mask = block[static_cast<size_t>(row) * bw + col];
            const std::uint32_t brush = mUtilColor[static_cast<size_t>(row) * brushStride + col];
            // Must come before the multiply. A brush alpha below 255 leaves the mask alpha below
            // 255, so the same pixel cannot count again.
            if (Alpha(mask) == 255 && Alpha(brush) < 255) ++mClearColorNum;
            mask = Multiply(brush, mask);
        }
    }
    mTexture->SetPixels(x0, top, bw, bh, block);
    mTexture->Apply();
    // 0.3 * 1024 * 1024 is 314572.8, so the count has to reach 314573.
    if (Cleared(mClearColorNum)) engine::GameObject::Destroy(gameObject());
}
