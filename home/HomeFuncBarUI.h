// The home function bars (type HomeFuncBar). So far: the coin icon "Top/imgCoin"
// (reward flights aim at it), the coin counter on "Top" (a CoinBar counting the coin
// arrivals of the home flights into "Top/txtCoin"), and the start button
// "Bottom/btnStart", which leaves the home screen for the next deal, and the settings
// button "Top/BtnOption", which opens the settings panel; the key count "Top/txtKey"
// beside the key image counts the keys that land on it; keys, decorations
// and tanks won fly to the key image "Top/keyImg".
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/StateAnimator.h"
#include "framework/ui/UIBase.h"

class CoinBar;

class HomeFuncBarUI : public engine::CloneableComponent<HomeFuncBarUI, UIBase> {
public:
    engine::WeakRef<engine::Transform> imgCoin;
    engine::WeakRef<engine::Transform> keyImg;
    engine::WeakRef<engine::Text> txtCoin;
    engine::WeakRef<engine::Text> keyNumText;
    int keyNum = 0;  // the key count the bar shows
    engine::WeakRef<CoinBar> coinBar;
    // The start button "Bottom/btnStart" with its animator (trigger "In2") and its
    // highlight "Bottom/btnStart/effect", and the markers the guide fish swims to:
    // "Bottom/homeBtnGuideTrans", "Bottom/leaderBoardBtnGuideTrans", "Bottom/sceneBtnGuideTrans".
    engine::WeakRef<engine::Transform> btnHomeTrans;
    engine::WeakRef<engine::StateAnimator> animBtnHome;
    engine::WeakRef<engine::Transform> homeBtnGuideTrans, leaderBoardBtnGuideTrans, sceneBtnGuideTrans;
    int mFirstLevelType = -1;  // the level type of the first deal launched in this run

    void OnInit() override;
    using UIBase::OnShow;  // keeps the overloads with parameters visible
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;
    // The home button: starts a deal (goType 0 is the start button).
    void OnBtnHomeClick(int goType);
    // The settings button: opens the settings panel.
    void OnBtnSettingClick();
    // The next deal started from the bars is a normal deal.
    void SetLevelType();
    // Shows the saved key count.
    void UpdateKeyText();
    // Keys that have just landed on the key image.
    void AddKey(int num);
    // Redraws the counter with the shown coin count.
    void RefreshCoin();
    // Where coin flights aim: the coin icon.
    engine::Vector3 GetCoinPos() const;
    // Shows or hides the bottom row "Bottom" (at (0, 0) shown, (0, -320) hidden); a row
    // already there (shown: y at -20 or above; hidden: -300 or below) is left alone.
    // The row has no slide animation yet, so it moves at once either way.
    void ShowBottom(bool show, bool isAnim);
    // Asks the fish-event director for the level-up fish behaviour.
    void CheckLevelUpBehavior() {}
    // Turns the start button's highlight on or off.
    void ShowHomeEffect(bool show);

private:
    bool listening_ = false;
};
