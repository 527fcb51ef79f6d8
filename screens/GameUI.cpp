#include "screens/GameUI.h"

#include "engine/events/Messenger.h"
#include "framework/GameController.h"
#include "framework/ui/UIManager.h"
#include "solitaire/CardTableLayout.h"
#include "solitaire/GamePlayControl.h"

void GameUI::OnInit() {
    resultAnimTrans = transform()->Find("Content/ResultAnim");
    // The card table's controller lives on this panel; it is set up on the first show.
    if (!SolitaireMarlune::GamePlayControl::HasInstance()) {
        engine::GameObject* table = engine::GameObject::Create("GamePlayControl", transform());
        // Scaled and placed for the panel's size by its layout, which also lays the felt under it.
        table->AddComponent<SolitaireMarlune::CardTableLayout>();
        table->AddComponent<SolitaireMarlune::GamePlayControl>();
    }
}

void GameUI::OnShow() {
    engine::Messenger::Broadcast("GameUIShow");
    GameController& gc = GameController::Instance();
    gc.mSceneState = eSceneState::game;
    gc.IsGaming = true;
    gc.IsGame = true;
    gc.PlayGameBgm(0);
    // Every show resumes the saved deal or deals a new one.
    auto& ctrl = SolitaireMarlune::GamePlayControl::Instance();
    if (ctrl.cardSiteList.empty()) ctrl.Init();
    if (ctrl.ResumeGame()) engine::Messenger::Broadcast("CardTypeChange");
}

void GameUI::OnHide() { GameController::Instance().IsGaming = false; }

bool GameUI::GetIsCanOpenPause() const {
    // The no-more-moves rescue and the won deal join this test with the deal controller.
    return GameController::Instance().IsGaming && mIsCanOpenPause && UIManager::Instance().OnlyGameUI();
}
