// The sprite and mesh caustics.
#include "effects/Caustics.h"
#include "effects/WaterCauticsPostEffect.h"
#include "data/records/DataStatistics.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "framework/GameController.h"

namespace {
// The world sprite shader shows the material's main texture: the caustic frame
// is set under its own name and shown as the main texture.
void ShowFrame(engine::Material* m, const char* property, const engine::SpriteRef& frame) {
    // The same frame goes to two slots, the named property and the main texture, so both change
    // together and neither keeps an older frame.
    m->SetTexture(property, frame);
    m->SetMainTexture(frame);
}
}  // namespace

void WaterCauticsPostEffect::Start() {
    auto* r = gameObject()->GetComponent<engine::Renderer>();
    // Stays null without a renderer; Update then still turns the index but sets no texture.
    mMat = r ? r->material() : nullptr;
}

void WaterCauticsPostEffect::Update() {
    // Returning before the timer moves freezes the animation from the second round on while a game
    // is running; it resumes later with the same frame and elapsed time.
    if (GameController::Instance().IsGaming && SolitaireMarlune::DataStatistics::Instance().roundOrder() > 1) return;
    // The time is tested before this update's share is added. With mPlayTimer 0.1 and updates of
    // 0.04 s the timer reads 0.04, 0.08, 0.12, so the frame changes on every third update.
    if (mTimer >= mPlayTimer) {
        if (mMat && mIndex >= 0 && mIndex < static_cast<int>(CauticsTexs.size()))
            ShowFrame(mMat, "_CauticsTexBottom", CauticsTexs[static_cast<size_t>(mIndex)]);
        mTimer = 0;
        // Wraps at the number of frames, so a shorter list never indexes past its end.
        ++mIndex;
        if (mIndex >= static_cast<int>(CauticsTexs.size())) mIndex = 0;
    }
    mTimer += engine::Time::deltaTime();
}

void Caustics::Start() {
    auto* r = gameObject()->GetComponent<engine::Renderer>();
    mMaterial = r ? r->material() : nullptr;
    // Shows a frame at once instead of after the first step; with fps at 0 or below it is the only
    // one shown.
    NextFrame();
    frameTimer_ = 0;
    engine::Transform* parent = gameObject()->transform()->parent();
    if (mMaterial && parent) {
        const float y = parent->position().y;
        mMaterial->SetFloat("_WaterLevel", y);
        // The fade ends maxCausticDepth below the surface: a parent at y 3 with a depth of 5 gives
        // -2.
        mMaterial->SetFloat("_DepthFade", y - maxCausticDepth);
        waterLevel = y;
    }
}

void Caustics::NextFrame() {
    if (!mMaterial || frames.empty()) return;
    // Brings the index back into range in case the list became shorter since the last call; the
    // empty check above keeps the modulo from dividing by zero.
    frameIndex %= static_cast<int>(frames.size());
    ShowFrame(mMaterial, "_Texture", frames[static_cast<size_t>(frameIndex)]);
    frameIndex = (frameIndex + 1) % static_cast<int>(frames.size());
}

void Caustics::Update() {
    if (fps > 0) {
        frameTimer_ += engine::Time::deltaTime();
        const float step = 1.0f / fps;
        if (frameTimer_ >= step) {
            // Keeps the remainder so the average rate holds: at 10 fps a timer of 0.13 leaves
            // 0.03. One update advances at most one frame.
            frameTimer_ -= step;
            NextFrame();
        }
    }
    if (!mMaterial) return;
    engine::Transform* parent = gameObject()->transform()->parent();
    float reference = 0;
    // A parent's height takes precedence for the fade; waterLevel stands in only when there is no
    // parent and the override is on.
    if (parent) reference = parent->position().y;
    else if (overrideWaterLevel) reference = waterLevel;
    else return;
    mMaterial->SetFloat("_DepthFade", reference - maxCausticDepth);
    if (overrideWaterLevel) {
        mMaterial->SetFloat("_WaterLevel", waterLevel);
    } else if (parent && parent->position().y != waterLevel) {
        // The stored level doubles as the last value sent, so the material is written only when
        // the parent's height has changed.
        waterLevel = parent->position().y;
        mMaterial->SetFloat("_WaterLevel", waterLevel);
    }
}
