// The game menu (type GameMenu), opened by the game screen's pause button during a
// deal: Retry deals the same deal again, Home leaves for the home screen keeping the
// deal saved, Close goes back to the deal, and New Deal deals the next one. The
// no-more-moves panel opens it in give-up mode (the deal controller's isGiveUp): the
// close button is hidden, the dead deal is discarded once the menu has closed, and
// Home leaves without a saved deal. What was chosen runs once, after the menu has
// closed.
//
// Template: "Content/Center/Box" (the menu box, sized at creation) with "btnRetry",
// "btnHome", "btnClose" (its child "Img1"), "btnNewDeal", the title "Title/Text1" and the note "txtHint".
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIBase.h"

class GameMenuUI : public engine::CloneableComponent<GameMenuUI, UIBase> {
public:
    static constexpr float kFirstDealBoxHeight = 900;
    // In the first deal (no Home button, no note about going home) the two buttons
    // sit in the middle of the shorter box's body.
    static constexpr float kFirstDealRetryY = 20;
    static constexpr float kFirstDealNewDealY = -150;
    static constexpr float kButtonDelay = 0.2f;

    engine::WeakRef<engine::GameObject> btnRetry, btnHome, btnClose, btnNewDeal;
    engine::WeakRef<engine::GameObject> btnCloseNormal, titleNormal, txtHint;
    engine::WeakRef<engine::RectTransform> rect;
    engine::Vector2 mInitSize{};
    engine::Vector2 mRetryPos{}, mNewDealPos{};
    // What runs after the menu has closed: "", "restart", "newDeal", "home" or "close".
    std::string action;

    void OnInit() override;
    using UIBase::OnShow;  // keeps the overloads with parameters visible
    void OnShow() override;
    void OnAfterHide() override;
    // The back key closes the menu as its close button does (not in give-up mode).
    bool OnBack() override;

    void OnBtnRetryClick();
    void OnBtnHomeClick();
    void OnBtnCloseClick();
    void OnBtnNewDealClick();
    void TimeOut();
    void ShowLevelUI(bool isHardLevel);
    void GiveUpPuzzle();
    void GiveUpGame(bool isGiveUp);

private:
    bool GiveUpMode() const;
    bool busy_ = false;  // a delayed button is running: later presses wait for it
};
