#include "app/Wiring.h"

#include "aquarium/BehaviorManager.h"
#include "effects/HelperPopWnd.h"
#include "framework/GameController.h"
#include "framework/HelperScreen.h"
#include "framework/ui/UIManager.h"
#include "home/HomeFuncBarUI.h"
#include "home/HomeUI.h"
#include "screens/GameUI.h"
#include "services/AdSdk.h"
#include "services/TAEvent.h"

namespace {

void WirePanels() {
    UIManager::Hooks& hooks = UIManager::hooks;
    hooks.panelMade = [](UIPanelType ui, UIBase* panel) {
        UIManager& manager = UIManager::Instance();
        if (ui == UIPanelType::Game) manager.gameUI = dynamic_cast<GameUI*>(panel);
        if (ui == UIPanelType::HomeFuncBar) manager.homeFuncBarUI = dynamic_cast<HomeFuncBarUI*>(panel);
        if (ui == UIPanelType::Home) manager.homeUI = dynamic_cast<HomeUI*>(panel);
    };
    // The tank takes its home state before the home panels show.
    hooks.enteringHome = [] { BehaviorManager::Instance().SetState(1001, {}); };
    hooks.enteredHome = [] {
        Helper::AutoOpenStartPopWnd();
        if (HomeFuncBarUI* bar = UIManager::Instance().homeFuncBarUI.Get()) bar->CheckLevelUpBehavior();
    };
}

void WireController() {
    GameController::Hooks& hooks = GameController::hooks;
    hooks.resultAnimTrans = []() -> engine::Transform* {
        GameUI* game = UIManager::Instance().gameUI.Get();
        return game ? game->resultAnimTrans.Get() : nullptr;
    };
    hooks.canOpenPause = [] {
        GameUI* game = UIManager::Instance().gameUI.Get();
        return game && game->GetIsCanOpenPause();
    };
    hooks.hideBanner = [] { AdSdk::HideBanner(); };
    hooks.bannerHideEvent = [](const std::string& source) { QuorlyGame::TAEvent::SendBannerHideEvent(source); };
}

}  // namespace

void WireFramework() {
    WirePanels();
    WireController();
    Helper::coinIcon = []() -> engine::Transform* {
        HomeFuncBarUI* bar = UIManager::Instance().homeFuncBarUI.Get();
        return bar ? bar->imgCoin.Get() : nullptr;
    };
}
