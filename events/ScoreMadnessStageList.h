// The score event's stage list (type ScoreSpecific): its bar, the countdown, a scrolling
// list of every configured stage with its rewards (rows built from the design, one per
// stage), scrolled so that the current stage sits in the middle. The panel reads the
// pointer itself (TouchBase): a tap (released within 3 pixels of its press) on a stage not
// yet collected opens a bubble with its rewards; a drag of the list opens nothing; the next
// touch, or one outside the list, closes the bubble. The help
// button swaps the list for the poster. Template: "Content/Bar", "Content/btnClose",
// "Content/btnHelp", "Content/List" (the visible area) with "Content/List/Content" (the
// rows, named "Row<i>"), "Content/Center" (the bubble's parent). Rows are "UIPrefab/Activity/ScoreStageRow",
// the bubble "UIPrefab/Activity/BubbleBox_Gift".
#pragma once

#include <string>
#include <vector>

#include "data/tables/ScoreMadnessManager.h"
#include "engine/core/Object.h"
#include "events/TouchBase.h"
#include "framework/ui/UIBase.h"

class ScoreMadnessSpecific;
namespace engine {
class RectTransform;
}

// One stage row: "Index" (with "Index/Text"), "Label" (the stage's points), "Process" with "Process/Fill" (the
// connector to the next row), "Reward" with "Reward/Item" ("Img", "Num") and "Reward/Box" ("Img"), "Lock",
// "AlreadyGet", "Mask", "Light", and the tappable area "Bubble".
class ScoreMadnessSpecificItem : public engine::CloneableComponent<ScoreMadnessSpecificItem> {
public:
    bool isAlreadyGet = false;
    int mIndex = 0;
    std::vector<ActivityRewardModel> mRewards;
    std::vector<std::string> mSprites;
    // The list the row stands in (its parent's owner).
    ScoreMadnessSpecific* mSpecfic = nullptr;

    int ItemIndex() const { return mIndex; }
    const std::vector<ActivityRewardModel>& Rewards() const { return mRewards; }
    const std::vector<std::string>& Sprites() const { return mSprites; }
    void OnInit(int index, ScoreMadnessSpecific* list, const std::vector<ActivityRewardModel>& rewards,
                const std::vector<std::string>& sprites);
    engine::Vector3 RewardPos() const;
    // The row's position in the list's content.
    engine::Vector3 Pos() const;
    // The screen point lies on the row's tappable area and the row is not collected.
    bool CheckSelfBubbleClick(engine::Vector2 screen) const;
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
    void OnTouched(int index, TouchBase::TouchBaseType type, engine::Vector3 position);
    // A row below the middle of the list opens its bubble above it.
    bool CheckIsUp(engine::Vector3 rowPos) const;
    void ShowBubble(engine::Vector3 position, const std::vector<ActivityRewardModel>& rewards,
                    const std::vector<std::string>& sprites, bool isUp);
    void HideBubbleBox();
    // The list's scroll offset that centres row `current` (clamped at both ends).
    static float CentredOffset(int current, int rows, float viewHeight);

    // Whether a screen point lies on `rect` as it is drawn now.
    static bool ContainsScreenPoint(const engine::RectTransform* rect, engine::Vector2 screen);

private:
    engine::WeakRef<TouchBase> mTouchBase;
    engine::Vector2 touchTag_{};
};
