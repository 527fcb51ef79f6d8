#include "home/FishCardUI.h"

#include "framework/GameController.h"
#include "framework/ui/UIManager.h"
#include "screens/PanelButtons.h"

void FishCardUI::OnInit() {
    PanelButtons::Bind(transform(), "FishCardUI", "Content/Center/Box/btnClose",
                       [] { UIManager::Instance().Hide(UIPanelType::FishCard); });
}

void FishCardUI::OnShow() { GameController::Instance().ShowGaussianBlur(); }

void FishCardUI::OnHide() { GameController::Instance().HideGaussianBlur(); }

bool FishCardUI::OnBack() {
    UIManager::Instance().Hide(UIPanelType::FishCard);
    return true;
}
