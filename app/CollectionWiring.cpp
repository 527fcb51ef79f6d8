#include "app/CollectionWiring.h"

#include <optional>
#include <string>

#include "collection/FishBoxGiftUI.h"
#include "collection/FishTankSwitchUI.h"
#include "collection/FishtankUI.h"
#include "effects/HelperTips.h"
#include "engine/platform/Log.h"
#include "engine/template/ComponentRegistry.h"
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
    auto barPart = [](engine::WeakRef<engine::Transform> HomeFuncBarUI::*part) {
        return [part]() -> std::optional<engine::Vector3> {
            HomeFuncBarUI* bar = UIManager::Instance().homeFuncBarUI.Get();
            engine::Transform* t = bar ? (bar->*part).Get() : nullptr;
            if (!t) return std::nullopt;
            return t->position();
        };
    };
    // Props go to the start button; decorations and tanks to the bar's tank-list place
    // (the key image until the bar has a tank-list button).
    FishBoxGiftUI::hooks.startButtonPos = barPart(&HomeFuncBarUI::btnHomeTrans);
    FishBoxGiftUI::hooks.tankListPos = barPart(&HomeFuncBarUI::keyImg);
    // Not in the game yet: the coin shop.
    BuyFishFoodUI::showCoinStore = [](const std::string& reason) {
        engine::Log::Info("No coin shop in this build (asked for by " + reason + ")");
        return false;
    };
}
