// The speech-bubble tip that hides itself: timer seconds after it is enabled (with
// auto-hide on) it plays its animator's "BubblePart_out" state and turns inactive
// once that has played to its end; without the hide animation it vanishes at once.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "engine/ui/StateAnimator.h"

class TipsItem : public engine::Component {
public:
    engine::WeakRef<engine::StateAnimator> anim;
    bool mIsStartTimer = false;
    bool mIsAutoHide = true;
    float timer = 1.5f;
    std::function<void()> disEnableAction;
    bool mIsHideAnim = true;
    std::string id;

    bool IsHideAnim() const { return mIsHideAnim; }
    void SetIsHideAnim(bool v) { mIsHideAnim = v; }
    const std::string& ID() const { return id; }

    ~TipsItem() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void PlayAnim();
    void Hide() { PlayAnim(); }
    void ResetTimer();
    void SetTimer(float targetTimer);
    void SetAutoHide(bool isAuto);
    void ReStart();

private:
    void OnHideTimer(float) { PlayAnim(); }
    void CancelTimer();
    void StartTimer();
};
