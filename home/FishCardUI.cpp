#include "home/FishCardUI.h"

#include "framework/GameController.h"
#include "framework/ui/UIManager.h"
#include "home/HomeFuncBarUI.h"
#include "screens/PanelButtons.h"

namespace {
// The fish panel is a tab of the bottom bar: leaving it is the bar's back button,
// which closes the tab and brings the start button back.
void LeaveTab() {
    UIManager& ui = UIManager::Instance();
    HomeFuncBarUI* bar = ui.homeFuncBarUI.Get();
    if (bar && !bar->IsMainWnd()) bar->OnBtnHomeClick(0);
    else ui.Hide(UIPanelType::FishCard);
}
}  // namespace

void FishCardUI::OnInit() {
    // The tab blurs the tank instead of dimming the screen, so the bars stay in reach.
    autoShowMask = false;
    PanelButtons::Bind(transform(), "FishCardUI", "Content/Center/Box/btnClose", [] { LeaveTab(); });
}

void FishCardUI::OnShow() { GameController::Instance().ShowGaussianBlur(); }

void FishCardUI::OnHide() { GameController::Instance().HideGaussianBlur(); }

bool FishCardUI::OnBack() {
    LeaveTab();
    return true;
}
