// The home overlay panel (type Home). So far: its show sets the home scene state and
// starts the home music; the feed button "Content/btnFeed" shows only once there
// is a fish to feed and the feeding tutorial is done. Its show and hide are announced
// ("HomeUIShow", "HomeUIHide"): the coins dropped into the tank live only while it is up.
// Rewards handed to it fly to the home counters one after another through the fly-icon
// queue.
#pragma once

#include <vector>

#include "data/ItemGetAnimInfo.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIBase.h"

class HomeUI : public engine::CloneableComponent<HomeUI, UIBase> {
public:
    using UIBase::OnShow;  // keeps the overloads with parameters visible
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

    // The caged fish's unlock button "Content/btnUnlockFish" (its child "Collider" is
    // the spotlight's target during the caged-fish tutorial): frees the next caged fish
    // when enough keys are saved.
    engine::WeakRef<engine::Button> btnUnlockFish;
    // Shows the keys in hand against the next caged fish's price (hidden when none is left).
    void RefreshUnlockFish();
    void OnBtnUnlockFishClick();
    // Refreshes the feed button (shown once fish and the feeding tutorial allow it).
    void OnFishFeed();
    // Queues one reward flight per request, aimed at its home counter, 0.2 s from now,
    // and starts the head flight.
    void PrepareItemFly(const std::vector<ItemGetAnimInfo>& infos) override;
    // Where a reward of `type` lands on the home screen.
    engine::Vector3 FlyTarget(ItemType type) const;

    bool flyItemAnim = false;  // reward flights were queued by this panel

private:
    // The caged-fish tutorial: the unlock button under the spotlight.
    void OnUnlockFishGuide();
    bool unlockGuideOn_ = false;
};
