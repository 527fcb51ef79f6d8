// The no-more-moves panel (type NoMoreMove): shown when the deal in play has no legal
// move left. It offers exactly one magic wand (free in the player's first deal, for a
// rewarded video when one is ready, otherwise for coins at a price that rises with
// each wand bought in the deal) and a close button that gives the deal up and opens
// the game menu in give-up mode. Whatever was chosen runs after the panel has closed.
//
// A granted wand keeps `isHelperMagic` set until its effect on the game screen has
// aimed, so the idle pause window does not open over it. A video wand whose video
// ends without a reward (refused, closed early, never finishing) clears it when the
// video flow ends, and the next deal clears it too.
//
// Template: "Content/Center/Box/Layout/btnFishHelpCoin" (its "btn/Coin" text is the
// price), ".../btnFishHelpAD", ".../btnFishHelpFree", "Content/Center/Box/btnClose",
// the fish figure "Content/Center/Box/char_uifish_xcy3" and the coin counter
// "Content/Center/CoinBar" (its "txtCoin" shows the balance); a canvas group on the
// panel blocks input for its first 0.4 s.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/UIBase.h"

class NoMoreMoveUI : public engine::CloneableComponent<NoMoreMoveUI, UIBase> {
public:
    static constexpr float kInputBlockSeconds = 0.4f;

    engine::WeakRef<engine::GameObject> btnFree, btnMagic, btnMagicCoin, btnClose;
    engine::WeakRef<engine::Text> coinPriceText;
    engine::WeakRef<engine::GameObject> fishFigure;
    engine::WeakRef<engine::GameObject> coinBar;
    int needCoin = 0;
    std::function<void()> mAction;
    std::function<void()> mRetryAction;
    bool isHelperMagic = false;
    bool isGiveUp = false;
    bool isCoinShop = false;
    bool isCoinBtn = false;

    // The panel the game knows (null before it has been made).
    static NoMoreMoveUI* Current();

    void OnInit() override;
    using UIBase::OnShow;  // keeps the overloads with parameters visible
    void OnShow() override;
    void OnHide() override;
    void OnAfterHide() override;
    // The back key gives the deal up, as the close button does.
    bool OnBack() override;

    void OnBtnMagicFreeClick();
    void OnBtnMagicClick();
    void OnBtnMagicCoinClick();
    void OnBtnGiveUpClick();
    void OnBtnRetryClick();
    void OnBtnCloseClick();
    void UpdateNeedCoint();
    void ShowLevelUI(bool /*isHardLevel*/) {}
    // The granted wand's effect has aimed, or a video wand ended without a reward.
    void ClearHelperMagic() { isHelperMagic = false; }

    void Update() override;

private:
    void ClearChoice();
    void RefreshCoinBar(double coins);
    void FadeFish(float to, float seconds, float delay);
    void RunWand(const char* kind);
    double openedAt_ = -1;  // the time of the panel's creation, for its input block
};
