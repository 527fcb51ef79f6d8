// The daily-challenge panels' calls into the home screen (part of WireFramework).
#include "app/Wiring.h"
#include "engine/platform/Log.h"
#include "events/daily/DailyChallengeHelpUI.h"
#include "events/daily/DailyChallengeHooks.h"
#include "events/daily/DailyChallengeUI.h"
#include "framework/GameController.h"
#include "framework/ui/UIManager.h"
#include "home/HomeFuncBarUI.h"

void WireDailyChallenge() {
    DailyChallengeUI::RegisterComponents();
    DailyChallengeHooks& hooks = DailyChallengeHooks::Get();
    // The bars' start path with the level type of the deal.
    hooks.playCard = [](QuorlyGame::Define::LevelType type) {
        if (HomeFuncBarUI* bar = UIManager::Instance().homeFuncBarUI.Get()) {
            bar->PlayCard(type);
            return;
        }
        GameController::Instance().mLevelType = type;
        UIManager::Instance().Show(UIPanelType::Game);
    };
    hooks.showFuncBar = [] {
        UIManager& ui = UIManager::Instance();
        ui.Show(UIPanelType::HomeFuncBar);
        if (HomeFuncBarUI* bar = ui.homeFuncBarUI.Get()) bar->ShowBottom(true, true);
    };
    hooks.hideFuncBar = [] {
        UIManager& ui = UIManager::Instance();
        if (ui.GetUI(UIPanelType::HomeFuncBar, false)) ui.Hide(UIPanelType::HomeFuncBar);
    };
    // The calendar's own top bar: coins only, the panel buttons hidden.
    hooks.dailyChallengeTop = [](bool on) {
        HomeFuncBarUI* bar = UIManager::Instance().homeFuncBarUI.Get();
        if (!bar) return;
        if (on) bar->ShowDailyChallengeTop();
        else bar->ShowMainTop();
    };
}
