// The loading screen over the first scene while start-up runs: a title and a progress
// bar driven only by messages. "LoadingUIInit" moves the bar to a random first stop
// (50 % to 60 %); "LoadingUILoad" fills it in 1 s, then "LoadingUICompleted" goes
// out, the exit state "UILoading2_out" plays and the screen is destroyed 0.3 s later.
// The full bar is 1230 units wide; its fill "Content/ProgressPart/valueMask/value" is
// anchored at its left edge, so its width is the progress.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StateAnimator.h"

namespace Assets::Scripts::Loading::UI {

class LoadingUI : public engine::CloneableComponent<LoadingUI> {
public:
    static constexpr float kFullWidth = 1230;
    engine::WeakRef<engine::RectTransform> progressValueRect;
    engine::WeakRef<engine::StateAnimator> animator;
    engine::WeakRef<engine::RectTransform> logoRect;
    engine::WeakRef<engine::RectTransform> ProgressPartRect;

    void Init();
    void Load();
    void StartAnim();
    void AdaptScreen();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void TweenWidth(float width);
};

}  // namespace Assets::Scripts::Loading::UI

using Assets::Scripts::Loading::UI::LoadingUI;
