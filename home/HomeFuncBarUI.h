// The home function bars (type HomeFuncBar). So far: the coin icon "Top/imgCoin"
// (reward flights aim at it), the coin counter on "Top" (a CoinBar counting the coin
// arrivals of the home flights into "Top/txtCoin"), and the start button
// "Bottom/btnStart", which leaves the home screen for the next deal; keys, decorations
// and tanks won fly to the key image "Top/keyImg".
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/UIBase.h"

class CoinBar;

class HomeFuncBarUI : public engine::CloneableComponent<HomeFuncBarUI, UIBase> {
public:
    engine::WeakRef<engine::Transform> imgCoin;
    engine::WeakRef<engine::Transform> keyImg;
    engine::WeakRef<engine::Text> txtCoin;
    engine::WeakRef<CoinBar> coinBar;
    int mFirstLevelType = -1;  // the level type of the first deal launched in this run

    void OnInit() override;
    using UIBase::OnShow;  // keeps the overloads with parameters visible
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;
    // The home button: starts a deal (goType 0 is the start button).
    void OnBtnHomeClick(int goType);
    // The next deal started from the bars is a normal deal.
    void SetLevelType();
    // Redraws the counter with the shown coin count.
    void RefreshCoin();
    // Where coin flights aim: the coin icon.
    engine::Vector3 GetCoinPos() const;
    // Asks the fish-event director for the level-up fish behaviour.
    void CheckLevelUpBehavior() {}

private:
    bool listening_ = false;
};
