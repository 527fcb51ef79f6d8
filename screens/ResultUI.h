// The result screen after a won deal (type Result). So far: booking the designed
// deal's win when it shows (statistics, the next deal of the order, the completed-
// deal counters and the time and move coin prizes through the player's state), the
// won deal's numbers ("Content/txtScore", "Content/txtMoves", "Content/txtTime",
// "Content/txtCoins"), and a full-screen "btnContinue" that waits for the player's
// tap; leaving goes back to the home screen, whose start button deals the next deal.
#pragma once

#include "framework/ui/UIBase.h"

class ResultUI : public engine::CloneableComponent<ResultUI, UIBase> {
public:
    int lastCoins = 0;  // the coins the last result credited
    int lastScore = 0, lastMoves = 0, lastSeconds = 0;

    void OnInit() override;
    using UIBase::OnShow;  // keeps the overloads with parameters visible
    void OnShow() override;
    void OnAfterHide() override;
    bool OnBack() override;
    // The tap that leaves the result screen.
    void Continue();
    // The video offer ("btnWatchAD"): a finished rewarded video multiplies the won coins.
    void OnBtnWatchAD();
    int isWatchAD = 0;  // 1: offered, 2: paid

private:
    void SetText(const char* path, const std::string& value);
};
