/*
 * Connects the collection, feeding and shop panels to the home bar through static hooks, so those
 * panels can call the bar without holding it. WireGame registers the components first and sets the
 * hooks afterwards, before the first scene creates any object. The hooks therefore look the bar up
 * when they are called, and those that act on it do nothing while it is missing.
 */
#include "app/CollectionWiring.h"
#include "app/HomeBarParts.h"

#include <optional>
#include <string>

#include "collection/BubbleTipsWnd.h"
#include "collection/FishBoxGiftUI.h"
#include "collection/FishtankHelperUI.h"
#include "collection/FishTankSwitchUI.h"
#include "collection/FishtankUI.h"
#include "effects/HelperTips.h"
#include "engine/platform/Log.h"
#include "engine/template/ComponentRegistry.h"
#include "events/ShopUI.h"
#include "framework/ui/UIManager.h"
#include "home/BuyFishFoodUI.h"
#include "home/FeedFailUI.h"
#include "home/FishCardUI.h"
#include "home/HomeFuncBarUI.h"

// The string is the type name by which a template asks for the component, so renaming one here
// means renaming it in the templates. RegisterUIComponents calls this once, behind its own guard.
void RegisterCollectionPanels() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<FishBoxGiftUI>("FishBoxGiftUI");
    ComponentRegistry::Register<BuyFishFoodUI>("BuyFishFoodUI");
    ComponentRegistry::Register<FeedFailUI>("FeedFailUI");
    ComponentRegistry::Register<FishCardUI>("FishCardUI");
    ComponentRegistry::Register<FishtankUI>("FishtankUI");
    ComponentRegistry::Register<FishTankSwitchUI>("FishTankSwitchUI");
    ComponentRegistry::Register<FishtankHelperUI>("FishtankHelperUI");
    ComponentRegistry::Register<BubbleTipsWnd>("BubbleTipsWnd");
}

namespace {

// Null while no bar exists. Fetch it anew on each call and don't keep the pointer, as the manager
// holds the bar only by a reference that can run empty.
HomeFuncBarUI* Bar() { return UIManager::Instance().homeFuncBarUI.Get(); }

// Where one of the bar's buttons stands; empty while the bar or the button is missing.
auto BarButtonPos(engine::WeakRef<engine::Button> HomeFuncBarUI::*button) {
    // Captures which member to read, not the button itself, because the hook is made before the
    // bar exists. Each call reads the current position, so a button that has moved is still found.
    return [button]() -> std::optional<engine::Vector3> {
        HomeFuncBarUI* bar = Bar();
        engine::Button* b = bar ? (bar->*button).Get() : nullptr;
        if (!b) return std::nullopt;
        return b->transform()->position();
    };
}

void WireBubbleTips() {
    BubbleTipsHooks& h = BubbleTipsWnd::hooks;
    h.fishButtonPos = BarButtonPos(&HomeFuncBarUI::btnFish);
    h.tankListPos = BarButtonPos(&HomeFuncBarUI::btnFishTank);
    h.showFishFullTips = [](int id) {
        if (HomeFuncBarUI* bar = Bar()) bar->ShowFishFullTips(id);
    };
    h.showRareFishTips = [](int id) {
        if (HomeFuncBarUI* bar = Bar()) bar->ShowRareFishTips(id);
    };
    h.showFishShopRedDot = [] {
        if (HomeFuncBarUI* bar = Bar()) bar->ShowFishShopRedDot();
    };
    h.setFishBubble = [](bool on, int id, bool withModel) {
        if (HomeFuncBarUI* bar = Bar()) bar->SetFishBubble(on, id, withModel);
    };
    h.setSceneBubble = [](bool on, int id, int kind) {
        // The hook carries the kind as a plain int; the cast checks nothing, so callers must pass
        // a BUBBLE_TIP value.
        if (HomeFuncBarUI* bar = Bar()) bar->SetSceneBubble(on, id, static_cast<BUBBLE_TIP>(kind));
    };
    h.showBottom = [] {
        if (HomeFuncBarUI* bar = Bar()) bar->ShowBottom(true, true);
    };
    h.guideBuyFish = [] {
        if (HomeFuncBarUI* bar = Bar()) bar->GuideBuyFish();
    };
}

}  // namespace

void WireCollection() {
    WireBubbleTips();
    // Props go to the start button; decorations and tanks to the bar's tank-list button.
    FishtankUI::backHome = [] {
        HomeFuncBarUI* bar = UIManager::Instance().homeFuncBarUI.Get();
        // On the main window already, there is nowhere to go back to, so the home click is
        // skipped.
        if (bar && !bar->IsMainWnd()) bar->OnBtnHomeClick(0);
    };
    FishBoxGiftUI::hooks.startButtonPos = HomeBarPart(&HomeFuncBarUI::btnHomeTrans);
    FishBoxGiftUI::hooks.tankListPos = BarButtonPos(&HomeFuncBarUI::btnFishTank);
    // A player short of coins for fish food goes to the coin shop, which brings the
    // bars back when it closes.
    BuyFishFoodUI::showCoinStore = [](const std::string& reason) { return ShopUI::Open(reason); };
    // Swaps the bar's top for the coin store's and back while the shop is up.
    ShopUI::shopTop = [](bool on) {
        HomeFuncBarUI* bar = UIManager::Instance().homeFuncBarUI.Get();
        if (!bar) return;
        if (on) bar->ShowCoinStoreTop();
        else bar->HideCoinStoreTop();
    };
    // Restores both halves of the bar, the main top as well as the bottom.
    ShopUI::backToBars = [] {
        if (HomeFuncBarUI* bar = UIManager::Instance().homeFuncBarUI.Get()) {
            bar->ShowMainTop();
            bar->ShowBottom(true, true);
        }
    };
}
