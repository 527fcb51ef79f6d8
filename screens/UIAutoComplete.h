// The auto-complete prompt of the card table: shown when no card is face down in the
// columns, its confirm button calls the deal controller's callback (at most once per
// show), plays its "Out" and closes a second later, and hides the game screen's side
// buttons while the deal plays itself. In the first deal of the deal order a pointing
// finger shows one second after the prompt. The button and the finger are made when
// the prompt is first shown: "btnAutoComplete" (its text "Text") and "guideFinger".
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "solitaire/control/GameScreenParts.h"

class UIAutoComplete : public AutoCompletePrompt {
public:
    static constexpr float kFingerDelay = 1.0f;
    static constexpr float kCloseSeconds = 1.0f;

    bool IsShow() const override;
    void Show(bool show, std::function<void(bool)> callback) override;
    // The confirm button: the callback with true, then the prompt closes.
    void Confirm() override { OnConfirmBtn(); }
    void OnConfirmBtn();
    // As the confirm button, without analytics, and broadcasting "PlayAutoCard".
    void PlayAutoCard();
    void ShowGuideFinger();
    // The button object (null before the first show).
    engine::GameObject* button() const { return button_; }
    engine::GameObject* guideFinger() const { return finger_; }
    bool WantsUpdate() const override { return false; }

private:
    void Build();
    void ConfirmSteps();
    engine::Routine Close();
    std::function<void(bool)> callback_;
    engine::GameObject* button_ = nullptr;
    engine::GameObject* finger_ = nullptr;
};
