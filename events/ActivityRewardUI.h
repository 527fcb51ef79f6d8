// The score event's stage reward window (type ActivityGiftRewardUI): the rewards of the
// stages passed but not yet shown, then each reward card flying to its counter on the
// home screen. The rewards were granted when the stages were passed; the window only
// shows them and empties the pending list (saved when it opens). Opened with
// [isAnim] or [isAnim, completion]: with isAnim the reward (or the gift box of several)
// flies in from the home bar's reward icon. The completion runs once after it closes;
// opened with nothing pending it closes at once and still runs it.
// Template: "Content/Center/Box" with "PrefabPos0" (the box's place), "PrefabFather"
// (the cards' parent), "ChestPart" (the gift box, GiftBoxInActivityUI) and "Title"; the continue
// button "Content/BtnContinue". Cards are "UIPrefab/Activity/RewardItem", laid out on
// rows of up to four.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/tables/ScoreMadnessManager.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/UIBase.h"

// One reward card: "Content/Reward" (picture), "Content/Ribbon" with "Content/Ribbon/Text",
// "Content/RibbonBack", "Content/NoRibbonTxt", "Content/Eff_act".
class ActivityRewardItem : public engine::CloneableComponent<ActivityRewardItem> {
public:
    ActivityRewardModel mModel;
    const ActivityRewardModel& Model() const { return mModel; }
    void OnInit(const ActivityRewardModel& model, const std::string& sprite, bool isSingle);
    void SetFloatAction() { Trigger("Loop"); }
    void SetFlyArrive() { Trigger("Get"); }
    void SetFirstIn();
    void SetEffectActive(bool on);

private:
    void Trigger(const char* name);
};

// The window's gift box in four pictures: its body "Content/box1/img1", lid
// "Content/box2/lid_1/img", the lid's shade on the body "Content/box3/img3" and the bow on
// the lid "Content/box2/lid_2/img". The lid and bow ("Content/box2") lift off when it opens.
class GiftBoxInActivityUI : public engine::CloneableComponent<GiftBoxInActivityUI> {
public:
    engine::WeakRef<engine::Image> img1, lid1, img3, lid2;

    // Finds the four pictures (once, when the window is made).
    void Init();
    // The pictures of the box named by a stage's first sprite ("icon_gift_lv2" or
    // "icon_gift_lv4"); any other name leaves the box as it is.
    void SetSprite(const std::string& boxName);
    // The box pops in, jumps and opens its lid over the frame clock; ResetPose closes it.
    void PlayIn();
    void Jump();
    void Open();
    void ResetPose();
    bool WantsUpdate() const override { return false; }

private:
    bool posed_ = false;
    engine::Vector3 lidPos_{};
};

class ActivityRewardUI : public engine::CloneableComponent<ActivityRewardUI, UIBase> {
public:
    static constexpr float tweenDua = 0.5f;
    static constexpr float intervalTime = 0.1f;

    engine::WeakRef<engine::Transform> boxTrans, prefabBoxPos, prefabFather;
    engine::WeakRef<engine::GameObject> btnContinue, giftBox;
    engine::WeakRef<GiftBoxInActivityUI> giftBoxView;
    engine::WeakRef<engine::StateAnimator> titleAnim;

    std::vector<ActivityRewardModel> rewards;
    std::vector<std::string> sprites;
    std::vector<engine::WeakRef<ActivityRewardItem>> rewardItems;
    bool isAnim = true;
    bool isBox = false;
    std::function<void()> afterHideCb;

    void OnInit() override;
    using UIBase::OnBeforeShow;
    using UIBase::OnShow;
    void OnBeforeShow(const Params& params) override;
    void OnShow(const Params& params) override;
    void OnAfterHide() override;
    bool OnBack() override;

    void OnInitData();
    void OnBgBtnClick();
    // The continue button is showing (the cards are in place).
    bool ContinueShown() const { return continueShown_; }

    // Where card i of n stands, in the box's local space.
    static engine::Vector3 SlotPosition(int i, int n);

private:
    void ShowSingleReward();
    void ShowRewardsGroup();
    void OpenBox(bool animated);
    void OpenBgBtn();
    void PlayRecieveAnim();
    ActivityRewardItem* MakeCard(const ActivityRewardModel& model, const std::string& sprite, bool isSingle);
    void Trigger(const char* name);

    bool continueShown_ = false;
    bool leaving_ = false;
    int arrived_ = 0;
};
