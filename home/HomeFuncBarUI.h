// The home function bars (type HomeFuncBar). So far: the coin icon "Top/imgCoin"
// (reward flights aim at it) and the start button "Bottom/btnStart".
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/ui/UIBase.h"

class HomeFuncBarUI : public engine::CloneableComponent<HomeFuncBarUI, UIBase> {
public:
    engine::WeakRef<engine::Transform> imgCoin;
    void OnInit() override { imgCoin = transform()->Find("Top/imgCoin"); }
    // Asks the fish-event director for the level-up fish behaviour.
    void CheckLevelUpBehavior() {}
};
