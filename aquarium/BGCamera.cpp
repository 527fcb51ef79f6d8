/*
 * Zooms the tank background between its rest scale and the game scale and times the panels to
 * those tweens. Adpat has to run first, since it stores the mInitScale that both zooms are
 * computed from. Each zoom kills the tween still running on the transform, so two never pull at it
 * together.
 */
#include "aquarium/BGCamera.h"

#include "aquarium/BehaviorManager.h"
#include "engine/render/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "framework/GameController.h"
#include "framework/HelperScreen.h"
#include "framework/ui/UIManager.h"

using engine::Vector3;

// With an assumed design ratio of 2, a 1000 x 1600 screen has 1.6 and grows x and y by 1000 x 2 /
// 1600 = 1.25.
Vector3 BGCamera::RestScale(Vector3 current, float width, float height) {
    Vector3 rest{1, 1, 1};
    if (width > 0 && height / width < Helper::SceneDesignRatio)
        rest = current * (width * Helper::SceneDesignRatio / height);
    rest.z = current.z;
    return rest;
}

void BGCamera::Adpat() {
    engine::Transform* t = transform();
    // On a wide screen the factor multiplies the present scale, so a second call would apply it
    // again.
    mInitScale = RestScale(t->localScale(), static_cast<float>(engine::Screen::width()),
                           static_cast<float>(engine::Screen::height()));
    t->SetLocalScale(mInitScale);
}

void BGCamera::LoadGame() {
    // The 1 keeps ExitCenter from calling the stopGamingMove hook.
    BehaviorManager::Instance().SetState(BehaviorManager::State::exitCenter, {1});
    engine::Transform* t = transform();
    engine::DOKill(t);
    engine::DOScale(t, {mInitScale.x * kGameZoom, mInitScale.y * kGameZoom, mInitScale.z}, startTimer)
        .SetEase(startCurve);
    (void)ShowGameAfterZoom(startTimer + 0.15f);
}

engine::Task<void> BGCamera::ShowGameAfterZoom(float seconds) {
    // With the default startTimer this waits 0.6 s, so the panel follows 0.15 s after the zoom's
    // end.
    co_await engine::Wait::Seconds(seconds);
    UIManager::Instance().Show(UIPanelType::Game);
}

engine::Task<void> BGCamera::LoadMainAnim(int ui) {
    engine::Transform* t = transform();
    engine::DOKill(t);
    // The zoom ends exactly at the rest scale whatever the ease's last value.
    engine::DOScale(t, mInitScale, endTimer)
        .SetEase(endCurve)
        .OnComplete([ref = engine::WeakRef<engine::Transform>(t), rest = mInitScale] {
            if (engine::Transform* bg = ref.Get()) bg->SetLocalScale(rest);
        });
    if (engine::GameObject* part = GameController::Instance().architecturePart.Get()) {
        engine::DOKill(part->transform());
        engine::DOScale(part->transform(), Vector3{1, 1, 1}, endTimer).SetEase(endCurve);
    }
    // The component may be destroyed during the wait, so it is held weakly and tested afterwards.
    engine::WeakRef<BGCamera> self(this);
    co_await engine::Wait::Seconds(endTimer);
    if (!self) co_return;
    if (ui != static_cast<int>(UIPanelType::Result)) {
        UIManager::Instance().HideGameToMainWnd();
        if (ui == static_cast<int>(UIPanelType::GameMenu)) BehaviorManager::Instance().ToFishBehavior();
    }
}

engine::Task<void> BGCamera::LoadMain(int ui) {
    co_await LoadMainAnim(ui);
    // For the result screen the home panels come with its own button.
}
