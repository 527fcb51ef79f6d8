#include "screens/PauseUI.h"

#include <functional>

#include "data/records/ClientManager.h"
#include "data/EventDefine.h"
#include "data/GameEvent.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "framework/GameController.h"
#include "framework/ui/UIManager.h"
#include "services/TAEvent.h"
#include "solitaire/control/GamePlayControl.h"

namespace {
using Assets::Scripts::Utilities::Event::GameEvent;

void Bind(engine::Transform* root, const char* path, std::function<void()> action) {
    engine::Transform* t = root->Find(path);
    auto* b = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (!b) {
        engine::Log::Error("PauseUI: the template has no button \"", path, "\"");
        return;
    }
    b->onClick.AddListener(std::move(action));
}
}  // namespace

void PauseUI::OnInit() {
    engine::WeakRef<PauseUI> self(this);
    Bind(transform(), "Content/btnContinue", [self] {
        if (auto* p = self.Get()) p->OnBtnContinueClick();
    });
    Bind(transform(), "Content/btnRestart", [self] {
        if (auto* p = self.Get()) p->OnBtnRestartClick();
    });
    Bind(transform(), "Content/btnNewDeal", [self] {
        if (auto* p = self.Get()) p->OnBtnNewDealClick();
    });
}

void PauseUI::OnShow() {
    action.clear();
    GameController& gc = GameController::Instance();
    gc.mIsShowPauseWnd = true;
    if (gc.IsGaming) {
        UIManager::Instance().HideAllWnd(UIPanelType::Game);
        TimeOut();
    }
    QuorlyGame::TAEvent::SendWindowPopupEvent("pause");
    QuorlyGame::TAEvent::SendBannerRequestEvent("pause_wnd");
}

void PauseUI::TimeOut() {
    engine::Log::Info("PauseWnd PAUSE_GAME");
    engine::Messenger::Broadcast(QuorlyGame::EventDefine::PAUSE_GAME);
}

void PauseUI::OnHide() {
    GameController& gc = GameController::Instance();
    gc.mIsShowPauseWnd = false;
    if (gc.mSceneState == eSceneState::game) engine::Log::Info("PauseWnd CONTINUE_GAME");
}

void PauseUI::OnAfterHide() {
    GameController::Instance().mIsShowPauseWnd = false;
    auto& ctrl = SolitaireMarlune::GamePlayControl::Instance();
    auto& client = ClientManager::Instance();
    if (action == "restart") {
        ctrl.isGiveUp = false;
        ctrl.RestartGame();
        client.mGameEventData.deadTimes += 1;
        client.SaveGameEventData();
    } else if (action == "newDeal") {
        engine::Messenger::Broadcast<std::string>(GameEvent::GameStart, "menu");
        ctrl.StartNewGame();
        client.SaveGameEventData();
    } else {
        // Back to the deal: its clock runs again once a move was made, and the idle
        // routine (stopped by the pause) starts again.
        engine::Messenger::Broadcast(GameEvent::GameContinue);
        if (GameController::Instance().mSceneState == eSceneState::game)
            engine::Messenger::Broadcast(QuorlyGame::EventDefine::CONTINUE_GAME);
    }
    action.clear();
}

bool PauseUI::OnBack() {
    OnBtnContinueClick();
    return true;
}

void PauseUI::OnBtnContinueClick() {
    QuorlyGame::TAEvent::SendButtonClickEvent("pause", "close");
    action.clear();
    UIManager::Instance().Hide(UIPanelType::Pause);
}

void PauseUI::OnBtnRestartClick() {
    // The deal left behind counts as lost.
    auto& ctrl = SolitaireMarlune::GamePlayControl::Instance();
    ctrl.SetGameFail();
    QuorlyGame::TAEvent::SendButtonClickEvent("menu", "retry");
    const auto round = ctrl.GetCurrentRound();
    QuorlyGame::TAEvent::SendFailEvent(round ? round->roundId : std::string());
    action = "restart";
    UIManager::Instance().Hide(UIPanelType::Pause);
}

void PauseUI::OnBtnNewDealClick() {
    auto& ctrl = SolitaireMarlune::GamePlayControl::Instance();
    ctrl.SetGameFail();
    QuorlyGame::TAEvent::SendButtonClickEvent("menu", "new_game");
    const auto round = ctrl.GetCurrentRound();
    const std::string rid = round ? round->roundId : std::string();
    QuorlyGame::TAEvent::SendFailEvent(rid);
    QuorlyGame::TAEvent::SendGameFinishEvent(rid, "new_game");
    action = "newDeal";
    UIManager::Instance().Hide(UIPanelType::Pause);
}
