// A button's companion: a press sound, animator triggers on touch and click, and a
// guard against double taps (after a click the button stays non-interactable for
// btnClickWaitTime seconds; -1 or less turns the guard off).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StateAnimator.h"

class ButtonItem : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    std::string PressSoundName;
    float btnClickWaitTime = 1;
    engine::UIEvent onBtnPointerDown;
    engine::WeakRef<engine::StateAnimator> animator;
    engine::WeakRef<engine::Button> mButton;
    bool mCanTouch = true;

    ~ButtonItem() override;
    void Awake() override;
    void OnBtnClick();
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void SetInteractable(bool touch);
    engine::Task<bool> SetTouch(bool touch);
    void BtnClickWaitTimer(float);
    bool WantsUpdate() const override { return false; }
};
