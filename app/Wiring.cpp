#include "app/Wiring.h"

#include "aquarium/BehaviorManager.h"
#include "effects/HelperPopWnd.h"
#include "effects/HelperTips.h"
#include "engine/net/Http.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "framework/GameController.h"
#include "framework/HelperScreen.h"
#include "framework/ui/UIManager.h"
#include "home/HomeFuncBarUI.h"
#include "home/HomeUI.h"
#include "screens/GameUI.h"
#include "screens/GuideController.h"
#include "screens/ResultAnimManager.h"
#include "screens/UIAutoComplete.h"
#include "services/AdSdk.h"
#include "services/TAEvent.h"
#include "solitaire/control/GameScreenParts.h"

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
    // The home fades of a tank switch work on the two home panels' objects and their
    // canvas groups (when they carry one); the panels have no intro animators yet.
    Helper::homeFadeParts = [] {
        Helper::HomeFadeParts parts;
        UIManager& manager = UIManager::Instance();
        if (HomeUI* home = manager.homeUI.Get()) {
            parts.homeUI = home->gameObject();
            parts.homeCanvasGroup = home->GetComponent<engine::CanvasGroup>();
        }
        if (HomeFuncBarUI* bar = manager.homeFuncBarUI.Get()) {
            parts.funcBar = bar->gameObject();
            parts.canvasGroup = bar->GetComponent<engine::CanvasGroup>();
        }
        return parts;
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

// The card game's calls into the game screen.
void WireGameScreen() {
    GameScreenHooks& hooks = GameScreenHooks::Get();
    hooks.makeAutoComplete = [](engine::GameObject* go) -> AutoCompletePrompt* {
        return go->AddComponent<UIAutoComplete>();
    };
    hooks.initResultAnim = [] { ResultAnimManager::Instance().Init(); };
    hooks.playResultAnim = [] {
        if (GameUI* ui = UIManager::Instance().gameUI.Get()) ui->mIsCanOpenPause = false;
        ResultAnimManager::Instance().PlayResultAnim();
    };
    hooks.resultAnimPlaying = [] { return ResultAnimManager::Instance().mIsResultAnimPlay; };
    hooks.doingGuide = [] { return GuideController::Instance().doingGuide; };
    hooks.gamePanel = []() -> engine::Transform* {
        GameUI* ui = UIManager::Instance().gameUI.Get();
        return ui ? ui->transform() : nullptr;
    };
}

}  // namespace

// Run-time textures named by an http(s) address are fetched by the engine's HTTP
// client (off the main thread; the request completes on it).
void WireTextureFetch() {
    auto fetch = [](const std::string& url, engine::TextureRequest::Done done) {
        engine::Http::Get(url, [done = std::move(done)](engine::HttpResponse r) {
            if (!r.ok) {
                done(r.error.empty() ? "status " + std::to_string(r.status) : r.error, {});
                return;
            }
            done({}, std::vector<std::uint8_t>(r.body.begin(), r.body.end()));
        });
    };
    engine::TextureRequest::SetFetcher("http", fetch);
    engine::TextureRequest::SetFetcher("https", fetch);
}

void WireFramework() {
    WirePanels();
    WireController();
    WireGameScreen();
    WireTextureFetch();
    Helper::coinIcon = []() -> engine::Transform* {
        HomeFuncBarUI* bar = UIManager::Instance().homeFuncBarUI.Get();
        return bar ? bar->imgCoin.Get() : nullptr;
    };
}
