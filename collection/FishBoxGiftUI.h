// The gift-box panel (type FishBoxGift): opens the pending gift box. Its rewards pop out
// of the box one after another to the points of the group "Content/Center/Box/PosPart/pos"
// + count and breathe; "Content/BtnContinue" works once every reward has reached its
// point. Continue flies each reward to where the player finds it (coins to the coin
// counter, props to the start button, decorations and tanks to the tank-list button); a
// new decoration of the tank on screen vanishes in place and is put into the tank. The
// panel closes when every reward it made is done. The rewards were granted when the box
// was earned; the panel only shows them.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "collection/FishBoxMananger.h"
#include "engine/core/Object.h"
#include "engine/core/Seam.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/StateAnimator.h"
#include "framework/ui/UIBase.h"

// Where the home bars' buttons are (the start button, the tank-list button); an
// unplugged or empty answer sends the item off the bottom of the screen.
struct FishBoxGiftHooks {
    engine::Seam<std::optional<engine::Vector3>()> startButtonPos{"FishBoxGiftUI.hooks.startButtonPos"};
    engine::Seam<std::optional<engine::Vector3>()> tankListPos{"FishBoxGiftUI.hooks.tankListPos"};
};

class FishBoxGiftUI : public engine::CloneableComponent<FishBoxGiftUI, UIBase> {
public:
    static inline FishBoxGiftHooks hooks;

    engine::WeakRef<engine::StateAnimator> animator;
    engine::WeakRef<engine::Transform> posPart;
    engine::WeakRef<engine::Transform> prefabPos;
    engine::WeakRef<engine::Button> btnContinue;
    std::vector<engine::WeakRef<engine::GameObject>> boxRewardList;
    std::vector<FishBoxItem> fishBoxItems;
    bool destroyFlag = false;
    int finishedCount = 0;
    std::vector<int> newBuildingIDs;  // rewarded decorations of the tank on screen
    int index = 0;                    // rewards that have reached their resting point
    float openChestTime = 0.3f, internalTime = 0.1f, internalTimePlayAnim = 0.2f, time = 0.5f;
    std::vector<float> itemsFlyDelayTime{0.0f, 0.15f, 0.3f};

    void OnInit() override;
    using UIBase::OnShow;
    void OnShow() override;
    void OnHide() override;
    void OnAfterHide() override;
    bool OnBack() override;
    void OnBtnContinueClick();

    // True once every reward has popped out, until continue is pressed.
    bool CanContinue() const { return popOutDone_ && !closing_; }

private:
    engine::Routine Open(std::uint64_t show);
    void Breathe(int k);
    void ItemDone(ItemType type, int num);
    void Finish();
    std::uint64_t show_ = 0;  // counts shows, so a routine of an earlier show stops
    bool popOutDone_ = false;
    bool closing_ = false;
    bool finished_ = false;
};
