// The pause panel (type Pause). While it shows it keeps GameController's pause-window
// flag and, opened during a deal, leaves only the game screen and pauses the deal
// ("pause_game": the clock stops and the deal is saved). Its buttons:
// "Content/btnContinue" goes back to the deal; "Content/btnRestart" deals the same
// deal again and "Content/btnNewDeal" the next one, each booking the deal left as a
// lost game. The chosen action runs once the panel has closed. The back key is Continue.
#pragma once

#include <string>

#include "framework/ui/UIBase.h"

class PauseUI : public engine::CloneableComponent<PauseUI, UIBase> {
public:
    // What runs after the panel has closed: "" (back to the deal), "restart" or "newDeal".
    std::string action;

    void OnInit() override;
    using UIBase::OnShow;  // keeps the overloads with parameters visible
    void OnShow() override;
    void OnHide() override;
    void OnAfterHide() override;
    bool OnBack() override;
    // Writes "PauseWnd PAUSE_GAME" to the log and pauses the deal.
    void TimeOut();
    void OnBtnContinueClick();
    void OnBtnRestartClick();
    void OnBtnNewDealClick();
};
