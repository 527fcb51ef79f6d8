// The home overlay panel (type Home). So far: its show sets the home scene state and
// starts the home music (and, on the way back from a deal, calls the school back to
// the centre); the feed button "Content/btnFeed" shows only once there is a fish to
// feed and the feeding tutorial is done, and a tap on it spends one portion of fish
// food and drops it into the tank while at least one fish is not full. Its show and
// hide are announced ("HomeUIShow", "HomeUIHide"): the coins dropped into the tank
// live only while it is up. Rewards handed to it fly to the home counters one after
// another through the fly-icon queue.
#pragma once

#include <algorithm>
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
    // A tap on the caged fish: with enough keys the unlock tip opens (closing by itself
    // after kUnlockTipSeconds), else the earn-key help; under the caged-fish lesson's
    // spotlight the tap frees the fish at once.
    void OnBtnUnlockFishClick();
    // The unlock tip "Content/UnlockTip" over the button: its button "btnUnlock" shows
    // the keys the fish costs. Each showing restarts it; only the newest showing's
    // automatic close hides it, and none after the Unlock press.
    static constexpr float kUnlockTipSeconds = 3.0f;
    int lastShowTipID = 0;
    bool offAutoHide = false;
    void ShowUnlockTip(bool autoClose);
    void HideUnlockTip();
    bool UnlockTipShown() const;
    // The tip's Unlock: checks the keys again, then spends them and saves the freed fish in
    // one commit; the keys fly from the top bar into the lock, the bar sweeps closed and
    // the cage opens ("UnlockFish"). Nothing is spent when the check fails.
    void OnUnlockFishBtnClick();
    // `num` keys fly from the top bar's key into the bar's lock (at most kMaxFlyingKeys
    // icons, kKeyInterval apart); after the last one the bar closes and the cage opens.
    static constexpr int kMaxFlyingKeys = 5;
    // The bar's closing: a highlight sweeps over it (kUnlockSweepSeconds), then it shrinks
    // away (kKeyBarCloseSeconds); each key that reaches the lock makes its icon jump.
    static constexpr float kKeyInterval = 0.06f, kKeyFlightSeconds = 0.5f, kUnlockSweepSeconds = 0.7f;
    static constexpr float kKeyBarCloseSeconds = 0.25f, kKeyLandScale = 1.3f, kKeyLandSeconds = 0.15f;
    void UseKeyAnim(int num);
    // A won key has landed: the bar grows by `num` (kKeyBarGrowSeconds); a bar that fills,
    // or a key landing on a full bar, opens the tip once the pop-ups and flights are over.
    static constexpr float kKeyBarGrowSeconds = 0.2f;
    void AddKeyProgress(int num);
    // Draws the bar for `shown` keys against the caged fish's price.
    void DrawKeyBar(int shown, bool animate);
    int ShownKeys() const { return shownKeys_; }
    // Refreshes the feed button (shown once fish and the feeding tutorial allow it).
    void OnFishFeed();
    void ShowFeedButton();
    engine::Transform* GetFeedBtnTrans() const { return btnFeed.Get(); }
    // The feed button: with food in stock and a fish that is not full, spends one
    // portion and has the director drop it; without food it opens the fish-food panel,
    // with every fish full the feed-refused panel.
    void OnBtnFeedClick();
    // The fish-food count "StateIcon/Num" on the feed button, or its "+" badge
    // "StateIcon/Plus" without food. Reward flights count their food in as they land.
    void UpdateFishFood();
    void RefreshFishFoodUI(int num);
    void SetFishFoodShown(int num);
    void AddFoodInFlight(int num) { foodInFlight_ += std::max(0, num); }
    int ShownFishFood() const { return shownFishFood_; }
    // The feed tip "Content/FeedTips", shown when the last portion has been fed: its
    // button "btnBuy" buys kFeedTipPack portions for the fish-food price (coins and food
    // saved together) and bursts them into the feed button; short of coins, it opens the
    // coin shop. It closes by itself after kFeedTipSeconds.
    static constexpr int kFeedTipPack = 5;
    static constexpr float kFeedTipSeconds = 3.0f;
    static int FishFoodPrice();
    void ShowFeedTip();
    void HideFeedTip();
    bool FeedTipShown() const;
    int FeedTipId() const { return feedTipId_; }
    void OnBtnFeedTipsClick();
    // Queues one reward flight per request, aimed at its home counter, 0.2 s from now,
    // and starts the head flight.
    void PrepareItemFly(const std::vector<ItemGetAnimInfo>& infos) override;
    // Where a reward of `type` lands on the home screen.
    engine::Vector3 FlyTarget(ItemType type) const;

    bool flyItemAnim = false;  // reward flights were queued by this panel

private:
    // Finds the unlock button and listens for the caged-fish tutorial.
    void InitUnlockFish();
    void InitUnlockTip();
    void InitFeedTip();
    engine::WeakRef<engine::GameObject> feedTips;
    int feedTipId_ = 0;
    // A tip that is shrinking away: no longer shown, takes no press.
    bool feedTipClosing_ = false, unlockTipClosing_ = false;
    int shownFishFood_ = 0;
    // Keys and fish food already saved whose icons are still on their way here.
    int keysInFlight_ = 0, foodInFlight_ = 0;
    void ArmAutoUnlockTip();
    bool CanUnlockNow() const;
    engine::WeakRef<engine::GameObject> unlockTip;
    int shownKeys_ = 0;
    bool unlocking_ = false;
    char autoTipOwner_ = 0;  // owner of the one-shot "PopUIFinished" listener
    // The caged-fish tutorial: the unlock button under the spotlight.
    void OnUnlockFishGuide();
    // Ends the caged-fish tutorial's spotlight: the button back in place, the screen free.
    void EndUnlockGuide();
    bool unlockGuideOn_ = false;
    bool initLockFish_ = false;         // the cage was told to show its first fish
    int unlockFishClickMemeIndex_ = 0;  // the caged fish's next emoji on a tap with too few keys
    bool earnKeyHelpPending_ = false;
};
