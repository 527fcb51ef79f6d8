// The pause window (type Pause), opened by the game controller when the player has
// left a deal alone for its idle time. While it shows it keeps GameController's
// pause-window flag (the idle timer stands still) and, opened during a deal, leaves
// only the game screen and pauses the deal ("pause_game": the clock stops and the
// deal is saved). "Content/btnContinue" goes back to the deal; "Content/btnWatchAD"
// (with its text "txtFreeCoins") grants coins for a rewarded video from the second
// deal of the deal order on, within the daily video schedule. Each show sets the video
// button from that rule. The back key is Continue.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/UIBase.h"

class PauseUI : public engine::CloneableComponent<PauseUI, UIBase> {
public:
    engine::WeakRef<engine::GameObject> btnContinue, btnWatchAD;
    engine::WeakRef<engine::Text> txtFreeCoins;

    void OnInit() override;
    using UIBase::OnShow;  // keeps the overloads with parameters visible
    void OnShow() override;
    void OnHide() override;
    void OnAfterHide() override;
    bool OnBack() override;
    // Writes "PauseWnd PAUSE_GAME" to the log and pauses the deal.
    void TimeOut();
    // Shows the video button when the daily schedule offers it now, hides it otherwise.
    void ShowBtnAD();
    void OnBtnContinueClick();
    void OnBtnWatchADClick();

    // The coins one video grants.
    static int RewardCoins();
};
