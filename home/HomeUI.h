// The home overlay panel (type Home). So far: its show sets the home scene state and
// starts the home music (and, on the way back from a deal, calls the school back to
// the centre); the feed button "Content/btnFeed" shows only once there is a fish to
// feed and the feeding tutorial is done, and a tap on it spends one portion of fish
// food and drops it into the tank while at least one fish is not full. Its show and
// hide are announced ("HomeUIShow", "HomeUIHide"): the coins dropped into the tank
// live only while it is up. Rewards handed to it fly to the home counters one after
// another through the fly-icon queue.
#pragma once

#include <vector>

#include "data/ItemGetAnimInfo.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/StateAnimator.h"
#include "framework/ui/UIBase.h"

class HomeUI : public engine::CloneableComponent<HomeUI, UIBase> {
public:
    // Set when the feed button drops food; cleared when a portion is released.
    bool mIsFeeding = false;
    engine::WeakRef<engine::Transform> btnFeed;
    // The feed button's marker "Content/feedBtnGuide" (where the feeding tour swims to)
    // and the feed icon's animator "Content/btnFeed/icon" (trigger "activite").
    engine::WeakRef<engine::Transform> feedBtnGuide;
    engine::WeakRef<engine::StateAnimator> animBtnFeedIcon;

    void OnInit() override;
    using UIBase::OnShow;  // keeps the overloads with parameters visible
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

    // The caged fish's unlock button "Content/btnUnlockFish" (its child "Collider" is
    // the spotlight's target during the caged-fish tutorial): frees the next caged fish
    // when enough keys are saved.
    engine::WeakRef<engine::Button> btnUnlockFish;
    // Shows the keys in hand against the next caged fish's price (hidden when none is left):
    // the count "have/need" and the fill of the key bar "KeyProgress/Bar/Progress".
    void RefreshUnlockFish();
    // The fill's width for `have` keys of `need`: none without keys, the first key's width
    // growing to the full bar at `need`; a fish that needs no key shows a full bar.
    static constexpr float keyProgressMaxWidth = 303, keyProgressDefaultWidth = 31;
    static float KeyProgressWidth(int have, int need);
    void OnBtnUnlockFishClick();
    // Refreshes the feed button (shown once fish and the feeding tutorial allow it).
    void OnFishFeed();
    void ShowFeedButton();
    engine::Transform* GetFeedBtnTrans() const { return btnFeed.Get(); }
    // The feed button: with food in stock and a fish that is not full, spends one
    // portion and has the director drop it; without food it opens the fish-food panel,
    // with every fish full the feed-refused panel.
    void OnBtnFeedClick();
    // Queues one reward flight per request, aimed at its home counter, 0.2 s from now,
    // and starts the head flight.
    void PrepareItemFly(const std::vector<ItemGetAnimInfo>& infos) override;
    // Where a reward of `type` lands on the home screen.
    engine::Vector3 FlyTarget(ItemType type) const;

    bool flyItemAnim = false;  // reward flights were queued by this panel

private:
    // Finds the unlock button and listens for the caged-fish tutorial.
    void InitUnlockFish();
    // The caged-fish tutorial: the unlock button under the spotlight.
    void OnUnlockFishGuide();
    // Ends the caged-fish tutorial's spotlight: the button back in place, the screen free.
    void EndUnlockGuide();
    bool unlockGuideOn_ = false;
    bool initLockFish_ = false;         // the cage was told to show its first fish
    int unlockFishClickMemeIndex_ = 0;  // the caged fish's next emoji on a tap with too few keys
    bool earnKeyHelpPending_ = false;
};
