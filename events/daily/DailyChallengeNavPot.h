// One page dot of a pager: the images "On" (the current page) and "Off".
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class DailyChallengeNavPot {
public:
    explicit DailyChallengeNavPot(engine::GameObject* dot);
    void ShowPot();
    void HidePot();
    bool IsOn() const { return on_ && on_->activeSelf(); }

private:
    engine::WeakRef<engine::GameObject> on_, off_;
};
