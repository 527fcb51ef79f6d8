// The shop's catalogue in shop order and the grant of a paid purchase: when
// "purchase_success" names an order still at status 2, the product's contents go to the
// player and the order becomes status 3, all in one store commit, so a run killed at
// any point grants the purchase exactly once. A receipt without an order, an order
// already granted and an order whose product is not in the catalogue are logged and
// grant nothing (the last stays at status 2).
#pragma once

#include <string>
#include <vector>

#include "data/tables/ShopInfo.h"
#include "engine/singleton/Singleton.h"

namespace SolitaireMarlune {

class ShopManager : public engine::Singleton<ShopManager> {
public:
    using ShopItemBase = Assets::Scripts::Shop::Data::ShopItemBase;
    using ShopItemContent = Assets::Scripts::Shop::Data::ShopItemContent;

    ~ShopManager();
    // Builds the product list and listens to "purchase_success" for the rest of the run.
    void Init();
    void OnPurchaseSuccess(const std::string& receipt);
    // The contents of a product in grant order (none for a time-limited bag).
    static std::vector<ShopItemContent> Contents(const ShopItemBase& item);

    std::vector<const ShopItemBase*> ShopItems;
    const ShopItemBase* buyShopItem = nullptr;

private:
    void UpdateRealData();
    static void UpdateDataByItemContent(const ShopItemContent& content);
    bool listening_ = false;
};

}  // namespace SolitaireMarlune

using SolitaireMarlune::ShopManager;
