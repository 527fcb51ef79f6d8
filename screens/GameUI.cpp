#include "screens/GameUI.h"

#include "engine/events/Messenger.h"
#include "framework/GameController.h"
#include "framework/ui/UIManager.h"

void GameUI::OnInit() { resultAnimTrans = transform()->Find("Content/ResultAnim"); }

void GameUI::OnShow() {
    engine::Messenger::Broadcast("GameUIShow");
    GameController& gc = GameController::Instance();
    gc.mSceneState = eSceneState::game;
    gc.IsGaming = true;
    gc.IsGame = true;
    gc.PlayGameBgm(0);
}

void GameUI::OnHide() { GameController::Instance().IsGaming = false; }

bool GameUI::GetIsCanOpenPause() const {
    // The no-more-moves rescue and the won deal join this test with the deal controller.
    return GameController::Instance().IsGaming && mIsCanOpenPause && UIManager::Instance().OnlyGameUI();
}
