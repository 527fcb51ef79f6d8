// The fish-food purchase panel (type BuyFishFood), opened by the feed button when no fish
// food is left: one pack for coins ("Content/Center/Box/BuyPart"), or, while the daily
// free-food quota allows, no food is left and a video is ready, also one pack for a
// rewarded video ("Content/Center/Box/VideoPart"). The pack's size and price come from
// the user configuration's food cost. Close: "Content/Center/Box/btnClose" or back.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Seam.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/UIBase.h"

class BuyFishFoodUI : public engine::CloneableComponent<BuyFishFoodUI, UIBase> {
public:
    // Opens the coin shop for a reason; false when there is none to open.
    static inline engine::Seam<bool(const std::string& reason)> showCoinStore{"BuyFishFoodUI.showCoinStore"};

    engine::WeakRef<engine::GameObject> videoPart, buyPart;
    int fishFoodNum = 0;   // food in one pack
    int fishFoodCost = 0;  // its coin price

    void OnInit() override;
    using UIBase::OnShow;
    void OnShow() override;
    bool OnBack() override;
    void ShowPart();
    void OnBtnBuyClick();
    void OnBtnVideoClick();
    void OnBtnCloseClick();
    // The free pack's reward once its video was watched.
    void GrantVideoPack();
};
