#include "screens/ResultUI.h"

#include "data/ClientManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routine/Routine.h"
#include "framework/GameController.h"
#include "solitaire/GameManager.h"
#include "solitaire/GamePlayControl.h"

namespace {
engine::Routine ContinueLater(ResultUI* self) {
    co_await engine::Wait::Seconds(ResultUI::kContinueSeconds);
    self->Continue();
}
}  // namespace

ResultUI::~ResultUI() { engine::Routines::StopOwner(this); }

void ResultUI::Show() {
    using Assets::Scripts::Game::Logic::GameManager;
    auto& ctrl = SolitaireMarlune::GamePlayControl::Instance();
    isShowing = true;
    lastCoins = 0;
    if (ctrl.prepareSetWin) {
        // The win is booked in one commit of the store: the cleared deal, the statistics,
        // the level, the coins and the counters land together or not at all, so a kill at
        // any moment leaves the deal either still to win or won once.
        engine::PlayerPrefs::Transaction booking;
        ctrl.SetWinData(true);
        ctrl.prepareSetWin = false;
        auto& gm = GameManager::Instance();
        lastCoins = gm.GetTimePrizeCoin() + gm.GetMovePrizeCoin();
        auto& client = ClientManager::Instance();
        client.AddCoin(lastCoins, "win");
        client.mUserData.completeDeals += 1;
        client.SaveUserData();
        client.mGameEventData.completeDeals += 1;
        client.SaveGameEventData();
    }
    engine::Routines::StopOwner(this);
    engine::Routines::Start(this, ContinueLater(this));
}

void ResultUI::Continue() {
    isShowing = false;
    GameController& gc = GameController::Instance();
    gc.mSceneState = eSceneState::game;
    gc.IsGaming = true;
    SolitaireMarlune::GamePlayControl::Instance().StartNewGame();
}
