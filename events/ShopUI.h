// The shop panel (type Shop): a coin counter over the product tiles, opened with an
// entry reason ("shop_btn" from the home bar, "buy_prop_coin_btn" from the in-game prop
// panel, "death_coin_btn" from the no-more-moves rescue, "fish_food_jump", "coin_btn").
// The close button shows for every reason but "shop_btn"; the back key closes the panel
// for all of them. Once closed, the panel goes back where the player came from. Bought
// coins fly into the counter after the success dialog.
#pragma once

#include "engine/core/Seam.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "events/FreeItem.h"
#include "events/ShopItemUI.h"
#include "framework/ui/UIBase.h"

class CoinBar;

namespace SolitaireMarlune {

class ShopUI : public engine::CloneableComponent<ShopUI, UIBase> {
public:
    static constexpr float timerAnimIn = 0.05f;

    // Opens the shop with an entry reason (the home bar's store button passes "shop_btn").
    static bool Open(const std::string& reason);
    // Closed after the fish-food dialog sent a player short of coins here: the home
    // screen's bars show their main top and bottom bar again.
    static inline engine::Seam<void()> backToBars{"ShopUI.backToBars"};
    // The home screen's top bar in its shop state while the shop shows (on), and back
    // out of it when the shop hides (off).
    static inline engine::Seam<void(bool on)> shopTop{"ShopUI.shopTop"};
    // Registers the template components of the shop and the purchase dialogs.
    static void RegisterComponents();

    engine::WeakRef<engine::GameObject> btnClose;
    engine::WeakRef<engine::Transform> scrollContent;
    engine::WeakRef<CoinBar> coinBar;
    engine::WeakRef<engine::Transform> coinIcon;
    std::vector<std::shared_ptr<ShopItemUI>> shopItems;
    std::shared_ptr<FreeItem> freeItem;
    bool isBuyItem = false;
    std::string mType;
    int coinNum = 0;

    const std::string& type() const { return mType; }
    void OnInit() override;
    using UIBase::OnShow;
    void OnShow(const Params& params) override;
    void OnShow() override;
    void OnHide() override;
    void OnAfterHide() override;
    bool OnBack() override;
    void OnEnableListeners();
    void OnBtnCloseClick();
    void UpdateItemInfo();
    void UpdateItemUI();
    void PrepareItemFly(const std::vector<ItemGetAnimInfo>& infos) override;
    void GetItemAnim(ItemType type, int num) override;
    void OnDisable() override;
    void OnBuy(const std::string& platformID);
    // The list's vertical scrolling on or off (held still during the free-coins lesson).
    void SetScrollDrag(bool on);
    void Update() override;

private:
    engine::Routine ShowAnimator();
};

}  // namespace SolitaireMarlune

using SolitaireMarlune::ShopUI;
