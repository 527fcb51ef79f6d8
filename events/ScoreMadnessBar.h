// The score event's progress bar: the points collected over the current stage's target,
// a points icon at its start (where won points land) and the current stage's reward
// icon at its end. Children by path: "Bar" (the background, its width the full width),
// "Bar/Fill", "Bar/Text", "Points" (with its animator), "RewardIcon" (ActivityRewardIcon)
// and "EffectFather". The home entry's bar also plays the animated refresh after a win:
// the fill runs up to the new points, passed stages empty and refill it, the reward
// icon switches and the stage reward window opens. Every way the refresh ends lets the
// reward queue go on (the result screen held it for this refresh).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StateAnimator.h"

// The reward picture of a stage: a gift box for several rewards, else the reward's picture
// with its count. Children: "Box" with "Box/Img", "Single" with "Single/Img" and "Single/Num".
class ActivityRewardIcon : public engine::CloneableComponent<ActivityRewardIcon> {
public:
    engine::WeakRef<engine::GameObject> rewardBoxObj, singleRewardObj;
    engine::WeakRef<engine::Image> rewardBoxImg, rewardImg;
    engine::WeakRef<engine::Text> rewardNumTmp;
    engine::WeakRef<engine::StateAnimator> animator;

    void Awake() override { Bind(); }
    void Bind();
    void OnInit(int level);
    void NewTargetArriveAnim() { Trigger("Get"); }
    void PointsFullAnimMultiple() { Trigger("Out"); }
    void RewardSwitchAnim() { Trigger("In"); }
    engine::Vector3 GetRewardPos() const;

private:
    void Trigger(const char* name);
};

class ScoreMadnessBar : public engine::CloneableComponent<ScoreMadnessBar> {
public:
    static constexpr const char* ClearScoreMadnessProgress = "ClearScoreMadnessProgress";

    engine::WeakRef<engine::RectTransform> processBar, processBarBg;
    engine::WeakRef<engine::Text> processTmp;
    engine::WeakRef<ActivityRewardIcon> activityIcon;
    engine::WeakRef<engine::Transform> pointsTrans, rewardEffectFather;
    engine::WeakRef<engine::StateAnimator> pointsAnim;

    double _mScore = 0, _mUpper = 0;
    int _mLevel = 0;
    float _mProgress = 0;
    int _upLevelCount = 0;

    float progressBarBaseTime = 0.75f;
    float progressBarMinTime = 0.3f;

    void Awake() override;
    void OnDestroy() override;

    void InitBar();
    void InitVisual(bool zero);
    // The animated refresh from what the bar shows to the saved state.
    void CheckSelfData(bool isAnim);
    void UpScore(bool isAnim) {
        _upLevelCount = 0;
        CheckSelfData(isAnim);
    }
    bool Refreshing() const { return refreshing_; }

    void GetPointsAnim();
    engine::Vector3 GetPointPos() const;
    engine::Vector3 GetTargetPos() const;
    void PlayBageEffect();
    void PlayRewardEffect();

    // The fill's width for points v of target u: `full` maps v/u onto the whole width
    // (a stage being completed), otherwise a partly filled bar is never under 80 wide.
    float FillWidth(double v, double u, bool full) const;
    // The shown state's width for fraction p.
    float ShownWidth(float p) const;
    void ShowNumbers(double v, double u, bool full);

private:
    friend struct BarRefresh;
    void Bind();
    bool refreshing_ = false;
    bool bound_ = false;
};
