// The daily-challenge calendar (type DailyChallenge): one month per page as a grid of
// day cells, paging through every month the saved calendar holds, selecting a day and,
// by its state, playing its deal, replaying a solved day or unlocking a missed day with
// a rewarded video. Each plain show ages the calendar to today (DailyChallengeCalendar)
// and saves it. Shown with one boolean after a won daily deal, it plays the crown and
// medal sequence on the day the deal was started from (true: a preview that does not
// go on to the result screen), then hands over to the result screen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/records/DailyChallengeCalendar.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/StateAnimator.h"
#include "events/daily/DayItem.h"
#include "framework/ui/UIBase.h"

class ViewNormal;

enum class eChallengeCloseReason { play = 0, other_btn = 1, reward = 2 };
enum class eDailyResultAnim {
    None = 0,
    FadeInPlaying = 1,
    CrownPlaying = 2,
    RewardPlaying = 3,
    FadeOutPlaying = 4,
    Wait = 5
};
enum class eDailyResultAnimPic { Crown = 0, silver = 1, gold = 2, diamond = 3 };

class DailyChallengeUI : public engine::CloneableComponent<DailyChallengeUI, UIBase> {
public:
    static constexpr float kEntryGuardSeconds = 1.0f;
    // How long the sequence waits for the crown effect before it goes on without it.
    static constexpr float kCrownEffectWaitSeconds = 2.0f;
    static constexpr const char* kCellTemplate = "UIPrefab/DailyChallenge/day";

    // Opens the calendar (created on first use), as the home screen's button does.
    static void Open();
    static void RegisterComponents();

    // ---- calendar state ----
    DateTime nowDate{};
    std::vector<std::string> keys;
    int cur_page = 0;
    DateTime cur_Date{};
    int cur_selectedId = -1;
    DailyChallengeCalendar::MonthItem monthItem;
    int eachMonthSum = 0;
    int sumGrades = 0;
    eChallengeCloseReason ChallengeCloseReason = eChallengeCloseReason::other_btn;
    bool inAnimFinish = true;
    bool AllFinshed = false;
    float marginY = 10;
    float paddingY = 48;
    std::vector<std::shared_ptr<DayItem>> dayItems;  // made at initialisation

    // ---- result sequence ----
    eDailyResultAnim resultAnimState = eDailyResultAnim::None;
    bool GMInter = false;
    int RewardType = -1;
    // The medal the last sequence flew (-1 none): what a player saw, kept for checks.
    int lastRewardShown = -1;
    bool crownEffectTimedOut = false;
    // The crown's effect template (under the effects folder).
    std::string crownEffectName = "effects_challenge_reward";

    bool InAnimFinish() const { return inAnimFinish; }

    void OnInit() override;
    using UIBase::OnShow;
    void OnShow() override;
    void OnShow(const Params& params) override;
    void OnHide() override;
    void OnAfterHide() override;
    bool OnBack() override;
    void OnDestroy() override;

    // The calendar refresh at nowDate; true when it changed the record (saved either way).
    bool InitRecentMonth();
    std::optional<DailyChallengeCalendar::MonthItem> GetMonthMsg(int year, int month) const {
        return DailyChallengeCalendar::GetMonthMsg(year, month);
    }
    void LoadFromData(const std::string& key);
    void UpdateShowDate(int pos);
    void UpdateShow(bool updateRewardPic);
    void AutoLocation(int monthDays, int pos);
    int FindFirstUnFinish(int monthDays);
    void OnClickPrePageBtn() { ChangePage(-1); }
    void OnClickNextPageBtn() { ChangePage(1); }
    void OnClickChallengeBtn();
    void OnBtnWatchADClick();
    void OnBtnCloseClick();
    void OnBtnHelperClick();
    void ChallengePlay();
    void StartTodayChallenge();
    void UpdateBtnState();
    void UpdateSelectedState();
    engine::GameObject* GetSelectedTrans(DayStateEnum state) const;
    void UpdateDayShow(const std::string& key, int day);
    void PlayGetCrownAnim();

    // The shown month's key ("" before any), the selected day's state.
    std::string ShownKey() const;
    DayStateEnum SelectedState() const;
    // Which challenge-button face is on ("Play", "Unlock", "Solved" or "").
    std::string ButtonFace() const;
    // The shown grade badge (0 normal .. 3 diamond), -1 when none is on.
    int ShownGrade() const;
    // Fill of bar 0..2 as a value (bar max times its fill).
    float BarValue(int bar) const;
    int PageCount() const { return static_cast<int>(keys.size()); }

private:
    void ChangePage(int step);
    void OnDayToggle(DayItem& item, bool on);
    // Switches a cell's toggle from the program (not a player's tap).
    void SetToggle(int id, bool on, bool notify);
    void RebuildKeys();
    void SetDateFromKey();
    void EntryGuard();
    void SetBar(int bar, float value);
    void AnimateBar(int bar, float value, std::function<void()> done);
    void Trigger(engine::StateAnimator* anim, const char* name);
    engine::Routine BtnStateRoutine(DayStateEnum state);
    engine::Routine EntryGuardRoutine();
    engine::Routine UnlockRoutine();
    engine::Routine ResultSequence();
    void FadeGroup(float to, float seconds, std::function<void()> done);

    engine::WeakRef<engine::CanvasGroup> centerGroup_, guardDate_, guardNav_;
    engine::WeakRef<engine::Image> maskImg_;
    engine::WeakRef<engine::Transform> bg_, effectNode_, main_, weekBar_, gradesNode_, monthCountParent_;
    engine::WeakRef<engine::GameObject> btnClose_, btnHelper_, challengeBtnTrans_;
    engine::WeakRef<engine::GameObject> preOn_, preOff_, nextOn_, nextOff_;
    engine::WeakRef<engine::GameObject> selPlay_, selUnlock_, selFinish_;
    engine::WeakRef<engine::GameObject> faceUnlock_, facePlay_, faceSolved_;
    engine::WeakRef<engine::StateAnimator> btnAnim_, crownAnimator_;
    engine::WeakRef<engine::Text> dateLabel_, monthNameBottom_, monthCount_, total_, diamondLabel_;
    std::vector<engine::WeakRef<engine::GameObject>> grades_;
    std::vector<engine::WeakRef<engine::Transform>> bottomRewardIcons_;
    engine::WeakRef<engine::Image> bars_[3];
    float barMax_[3] = {10, 10, 11};
    engine::SpriteRef medalSprites_[4];
    engine::WeakRef<engine::Image> flyIcon_;
    engine::WeakRef<ViewNormal> rewardEffect_;
    bool unlockPending_ = false;
    bool programmatic_ = false;
};
