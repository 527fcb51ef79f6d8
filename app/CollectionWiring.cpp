#include "app/CollectionWiring.h"
#include "app/HomeBarParts.h"

#include <optional>
#include <string>

#include "collection/FishBoxGiftUI.h"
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

void RegisterCollectionPanels() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<FishBoxGiftUI>("FishBoxGiftUI");
    ComponentRegistry::Register<BuyFishFoodUI>("BuyFishFoodUI");
    ComponentRegistry::Register<FeedFailUI>("FeedFailUI");
    ComponentRegistry::Register<FishCardUI>("FishCardUI");
    ComponentRegistry::Register<FishtankUI>("FishtankUI");
    ComponentRegistry::Register<FishTankSwitchUI>("FishTankSwitchUI");
}

void WireCollection() {
    // Props go to the start button; decorations and tanks to the bar's tank-list place
    // (the key image until the bar has a tank-list button).
    FishtankUI::backHome = [] {
        HomeFuncBarUI* bar = UIManager::Instance().homeFuncBarUI.Get();
        if (bar && !bar->IsMainWnd()) bar->OnBtnHomeClick(0);
    };
    FishBoxGiftUI::hooks.startButtonPos = HomeBarPart(&HomeFuncBarUI::btnHomeTrans);
    FishBoxGiftUI::hooks.tankListPos = HomeBarPart(&HomeFuncBarUI::keyImg);
    // A player short of coins for fish food goes to the coin shop, which brings the
    // bars back when it closes.
    BuyFishFoodUI::showCoinStore = [](const std::string& reason) { return ShopUI::Open(reason); };
    ShopUI::shopTop = [](bool on) {
        HomeFuncBarUI* bar = UIManager::Instance().homeFuncBarUI.Get();
        if (!bar) return;
        if (on) bar->ShowCoinStoreTop();
        else bar->HideCoinStoreTop();
    };
    ShopUI::backToBars = [] {
        if (HomeFuncBarUI* bar = UIManager::Instance().homeFuncBarUI.Get()) {
            bar->ShowMainTop();
            bar->ShowBottom(true, true);
        }
    };
}
