// The auto-complete prompt of the card table. So far: showing and hiding it with
// the callback its confirm button calls (true) before it closes; the button is a
// tappable element of the prompt object, made when the prompt is first shown.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "solitaire/control/GameScreenParts.h"

class UIAutoComplete : public AutoCompletePrompt {
public:
    bool IsShow() const override;
    void Show(bool show, std::function<void(bool)> callback) override;
    // What the confirm button does: the callback with true, then the prompt closes.
    void Confirm() override;
    // The button object (null before the first show).
    engine::GameObject* button() const { return button_; }
    bool WantsUpdate() const override { return false; }

private:
    std::function<void(bool)> callback_;
    engine::GameObject* button_ = nullptr;
};
