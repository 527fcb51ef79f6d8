#include "screens/PauseUI.h"

#include "engine/events/Messenger.h"
#include "engine/ui/Button.h"
#include "framework/GameController.h"
#include "framework/ui/UIManager.h"

void PauseUI::OnInit() {
    if (engine::Transform* t = transform()->Find("Content/btnClose")) {
        if (auto* b = t->gameObject()->GetComponent<engine::Button>())
            b->onClick.AddListener([] { UIManager::Instance().Hide(UIPanelType::Pause); });
    }
}

void PauseUI::OnShow() {
    GameController& gc = GameController::Instance();
    gc.mIsShowPauseWnd = true;
    if (gc.IsGaming) {
        UIManager::Instance().HideAllWnd(UIPanelType::Game);
        engine::Messenger::Broadcast("pause_game");
    }
}

void PauseUI::OnAfterHide() { GameController::Instance().mIsShowPauseWnd = false; }
