#include "home/HomeUI.h"

#include "framework/GameController.h"

void HomeUI::OnShow() {
    GameController& gc = GameController::Instance();
    gc.mSceneState = eSceneState::main;
    gc.IsGaming = false;
    gc.IsGame = false;
    gc.PlayHomeBgm(0);
}
