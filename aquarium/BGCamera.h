// The tank background's fit and zoom. At start-up the background is fitted to the
// screen: on a screen wider than the tank art's design shape it grows by
// width x SceneDesignRatio / height (its depth scale kept), on a taller one it rests
// at 1. When a deal starts the school is sent away and the background grows by 6 %
// before the game panel shows; when the player comes back it shrinks to its rest
// scale again. The zoom's durations and eases are the scene's settings.
#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/math/Math.h"
#include "framework/IBGCamera.h"

class BGCamera : public engine::CloneableComponent<BGCamera, IBGCamera> {
public:
    engine::Vector3 mInitScale{1, 1, 1};
    engine::AnimationCurve startCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::AnimationCurve endCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float startTimer = 0.45f;
    float endTimer = 0.45f;

    // The background's zoom while a deal is played.
    static constexpr float kGameZoom = 1.06f;

    void Adpat() override;
    void LoadGame() override;
    engine::Task<void> LoadMain(int ui) override;
    engine::Task<void> LoadMainAnim(int ui);

    // The rest scale for a background at `current` on a screen of `width` x `height`.
    static engine::Vector3 RestScale(engine::Vector3 current, float width, float height);

private:
    engine::Task<void> ShowGameAfterZoom(float seconds);
};
