// The rules window (type HowToPlay): how a deal of solitaire is played, as a row of pages
// stepped through with two arrows ("Content/btnArrowLeft", "Content/btnArrowRight"), a
// dot per page ("Content/pots/Dot<i>" with its "On" and "Off" images), the close button
// "Content/btnClose" and PLAY "Content/btnPlay". The pages are the children of
// "Content/Pages"; the one shown fades in. Each show starts on the first page.
//
// Opened by the player from the game screen's help button (type 1: closing it resumes
// the deal), by itself in the first deal (type 0), or from the settings panel (type 2:
// the settings panel comes back when it is closed and keeps the deal paused). PLAY
// leaves without bringing the settings back: in a deal it gives the deal back, at home
// it starts the next deal. When it has hidden it tells the tutorials ("HowToPlayUIHide");
// in the first deal the game screen then shows its help button. The last page speaks of
// hint and undo only where deals offer them ("Body", else "BodyFirstDeal").
//
// The first close of the install, when the tutorials answer the hide with
// "MoveHowToPlayUIToHelperBtn", shrinks the box ("Content") into the game screen's
// help button (the close state "CloseMove") to show where the rules are found again;
// the box is put back after that hide.
//
// A drag across the box turns the pages too: released at least kSwipeUnits (canvas
// units) left of where it went down it goes a page forward, right of it a page back.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIBase.h"

class HowToPlayUI : public engine::CloneableComponent<HowToPlayUI, UIBase> {
public:
    enum class CloseReason { CLOSE = 0, PLAY = 1 };
    static constexpr int kFromSettings = 2;
    static constexpr float kFadeSeconds = 0.3f;
    int type = 0;
    CloseReason closeReason = CloseReason::CLOSE;
    int curPage = 0;
    std::vector<engine::WeakRef<engine::GameObject>> pages;
    // Per dot: the image shown on the current page's dot, and the one on the others.
    std::vector<std::pair<engine::WeakRef<engine::GameObject>, engine::WeakRef<engine::GameObject>>> pots;
    engine::WeakRef<engine::GameObject> btnArrowLeft, btnArrowRight;
    engine::WeakRef<engine::RectTransform> boxRect;
    engine::Vector3 initPosition{};
    engine::Vector3 initScale{1, 1, 1};
    // The flight into the help button; the close state "CloseMove" lasts a little longer.
    float moveToHelperButtonTime = 0.5f;
    static constexpr float kFlightEndScale = 0.12f;
    bool showHelperButton = false;

    void OnInit() override;
    using UIBase::OnShow;
    void OnShow() override;
    void OnHide() override;
    void OnAfterHide() override;
    void OnEnable() override;
    void OnDisable() override;
    // Turns the coming close into a flight into the game screen's help button.
    void MoveToHelperBtn();
    // Moves the box's pivot to (x, y) without moving the box on screen.
    void ChangePivotPosition(float x, float y);
    bool OnBack() override;
    void OnBtnCloseClick();
    void OnBtnPlayClick();
    void OnBtnArrowLeftClick() { ChangePage(-1); }
    void OnBtnArrowRightClick() { ChangePage(1); }
    // One page back (−1) or forward (+1), fading the new page in; stays inside the row.
    void ChangePage(int step);
    static constexpr float kSwipeUnits = 80.0f;
    // The end of a drag across the box: `dx` canvas units from where it went down.
    void OnSwipe(float dx);
    // The arrows and dots for the current page.
    void UpdateShow();
    int PageCount() const { return static_cast<int>(pages.size()); }

private:
    void ShowPage(int page, bool fade);
};
