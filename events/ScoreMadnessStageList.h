// The score event's stage list (type ScoreSpecific): its bar, the countdown, a scrolling
// list of every configured stage with its rewards (rows built from the design, one per
// stage), scrolled so that the current stage sits in the middle; a tap on a stage not yet
// collected opens a bubble with its rewards, and the next touch closes it. The help
// button swaps the list for the poster. Template: "Content/Bar", "Content/btnClose",
// "Content/btnHelp", "Content/List" (the visible area) with "Content/List/Content" (the
// rows, named "Row<i>"), "Content/Center" (the bubble's parent). Rows are "UIPrefab/Activity/ScoreStageRow",
// the bubble "UIPrefab/Activity/BubbleBox_Gift".
#pragma once

#include <string>
#include <vector>

#include "data/tables/ScoreMadnessManager.h"
#include "engine/core/Object.h"
#include "framework/ui/UIBase.h"

class ScoreMadnessSpecific;

// One stage row: "Index" (with "Index/Text"), "Label" (the stage's points), "Process" with "Process/Fill" (the
// connector to the next row), "Reward" with "Reward/Item" ("Img", "Num") and "Reward/Box" ("Img"), "Lock",
// "AlreadyGet", "Mask", "Light", and the tappable "Bubble".
class ScoreMadnessSpecificItem : public engine::CloneableComponent<ScoreMadnessSpecificItem> {
public:
    bool isAlreadyGet = false;
    int mIndex = 0;
    std::vector<ActivityRewardModel> mRewards;
    std::vector<std::string> mSprites;

    int ItemIndex() const { return mIndex; }
    const std::vector<ActivityRewardModel>& Rewards() const { return mRewards; }
    const std::vector<std::string>& Sprites() const { return mSprites; }
    void OnInit(int index, ScoreMadnessSpecific* list, const std::vector<ActivityRewardModel>& rewards,
                const std::vector<std::string>& sprites);
    engine::Vector3 RewardPos() const;
};

// The reward bubble: "Up" and "Down" halves (one is shown), each with "Rewards" (slots
// "Slot0".."Slot3", each with "Img", "Text" and "+"), "Describe" ("Text") and "Special".
class ActivityBubbleBox : public engine::CloneableComponent<ActivityBubbleBox> {
public:
    void OnInit(const std::vector<ActivityRewardModel>& rewards, const std::vector<std::string>& sprites, bool isUp);
    static void FillHalf(engine::Transform* half, const std::vector<ActivityRewardModel>& rewards,
                         const std::vector<std::string>& sprites);
};

class ScoreMadnessSpecific : public engine::CloneableComponent<ScoreMadnessSpecific, UIBase> {
public:
    static constexpr float kRowHeight = 230;

    std::vector<engine::WeakRef<ScoreMadnessSpecificItem>> mRewardItems;
    engine::WeakRef<engine::GameObject> mBubbleBox;

    void OnInit() override;
    using UIBase::OnShow;
    void OnShow() override;
    void OnHide() override;
    bool OnBack() override;
    void Update() override;

    const std::vector<engine::WeakRef<ScoreMadnessSpecificItem>>& RewardItems() const { return mRewardItems; }
    void OnInitViewList();
    void OnRowTapped(int index);
    void ShowBubble(engine::Vector3 position, const std::vector<ActivityRewardModel>& rewards,
                    const std::vector<std::string>& sprites, bool isUp);
    void HideBubbleBox();
    // The list's scroll offset that centres row `current` (clamped at both ends).
    static float CentredOffset(int current, int rows, float viewHeight);

private:
    bool touchStarted_ = false;
};
