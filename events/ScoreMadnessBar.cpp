/*
 * Draws the event's progress from numbers the bar keeps itself and, on request, animates them up
 * to the saved state. InitBar copies the saved level, score and target into the bar and InitVisual
 * paints those copies, so the gap between copies and saved data is what a refresh has to play.
 * CheckSelfData starts BarRefresh::Run, which fills within the stage, passes one stage or passes
 * several. Its routines hold the bar by weak reference and look it up again after waiting, as it
 * may be destroyed between frames.
 */
#include "events/ScoreMadnessBar.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "data/records/ClientManager.h"
#include "effects/HelperFlyIcon.h"
#include "effects/HelperItemGetAnim.h"
#include "effects/HelperPopWnd.h"
#include "effects/HelperTips.h"
#include "effects/HelperVisuals.h"
#include "engine/audio/AudioManager.h"
#include "engine/events/Messenger.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "events/ActivityManager.h"
#include "events/ScoreEventView.h"
#include "framework/ui/UIManager.h"

using namespace ScoreEventView;

// ---- reward icon ----

void ActivityRewardIcon::Bind() {
    engine::Transform* t = transform();
    rewardBoxObj = Node(t, "Box");
    singleRewardObj = Node(t, "Single");
    rewardBoxImg = Child<engine::Image>(t, "Box/Img");
    rewardImg = Child<engine::Image>(t, "Single/Img");
    rewardNumTmp = Child<engine::Text>(t, "Single/Num");
    animator = gameObject()->GetComponent<engine::StateAnimator>();
}

void ActivityRewardIcon::OnInit(int level) {
    // OnInit can be called before Awake has run, for instance from a bar that is being set up; a
    // missing rewardImg serves as the sign that the children were not looked up yet.
    if (!rewardImg) Bind();
    const ScoreMadnessManager& design = ActivityManager::ScoreMadnessFlag();
    const auto& rewards = design.GetRewardsByLevel(level);
    const auto& sprites = design.GetRewardSpritesByLevel(level);
    // A level without rewards or pictures leaves the icon as it was, and front() below relies on
    // neither list being empty.
    if (rewards.empty() || sprites.empty()) return;
    const bool box = rewards.size() > 1;
    SetActive(rewardBoxObj.Get(), box);
    SetActive(singleRewardObj.Get(), !box);
    if (box) {
        SetIcon(rewardBoxImg.Get(), sprites.front(), false);
    } else {
        SetIcon(rewardImg.Get(), sprites.front(), false);
        SetText(rewardNumTmp.Get(), CountText(rewards.front()));
    }
}

engine::Vector3 ActivityRewardIcon::GetRewardPos() const {
    if (engine::Image* img = rewardImg.Get()) return img->transform()->position();
    return transform()->position();
}

void ActivityRewardIcon::Trigger(const char* name) {
    if (engine::StateAnimator* a = animator.Get()) a->SetTrigger(name);
}

// ---- bar ----

void ScoreMadnessBar::Bind() {
    // Awake, InitBar and InitVisual all call this, and whichever comes first does the lookup. The
    // flag is set even if children are missing, so later calls do not search again; users of the
    // references test them for null.
    if (bound_) return;
    bound_ = true;
    engine::Transform* t = transform();
    processBarBg = dynamic_cast<engine::RectTransform*>(t->Find("Bar"));
    processBar = dynamic_cast<engine::RectTransform*>(t->Find("Bar/Fill"));
    processTmp = Child<engine::Text>(t, "Bar/Text");
    activityIcon = Child<ActivityRewardIcon>(t, "RewardIcon");
    pointsTrans = t->Find("Points");
    pointsAnim = Child<engine::StateAnimator>(t, "Points");
    rewardEffectFather = t->Find("EffectFather");
}

void ScoreMadnessBar::Awake() {
    Bind();
    engine::WeakRef<ScoreMadnessBar> self(this);
    engine::Messenger::AddListener<bool>(
        ClearScoreMadnessProgress,
        [self](bool zero) {
            if (ScoreMadnessBar* bar = self.Get()) bar->InitVisual(zero);
        },
        this);
}

void ScoreMadnessBar::OnDestroy() {
    // Matches the owner passed to AddListener in Awake, so the messenger drops this bar's
    // listener.
    engine::Messenger::RemoveOwner(this);
    // A refresh cut short by the bar going away still lets the reward queue go on.
    if (refreshing_) {
        refreshing_ = false;
        ActivityManager::ReleaseRewardQueue();
        Helper::HideTouchMask();
    }
}

void ScoreMadnessBar::InitBar() {
    Bind();
    const ScoreMadnessData& data = ClientManager::Instance().mScoreMadnessData;
    _mScore = data.curScoreMadnessLevelScore;
    _mLevel = data.curScoreMadnessLevel;
    _mUpper = data.curScoreMadnessLevelScoreUpper;
    // A target of 0 would divide by zero, so it counts as no progress.
    _mProgress = _mUpper > 0 ? static_cast<float>(std::clamp(_mScore / _mUpper, 0.0, 1.0)) : 0.f;
    InitVisual(false);
}

float ScoreMadnessBar::ShownWidth(float p) const {
    const engine::RectTransform* bg = processBarBg.Get();
    const float W = bg ? bg->rect().width : 0;
    if (p <= 0) return 0;
    if (p >= 1) return W;
    // The fill starts at 80 and leaves another 80 free until the stage is complete. With W = 600,
    // half progress gives 0.5 * 440 + 80 = 300, and a fraction just under 1 gives about 520 before
    // p = 1 jumps to 600.
    return p * (W - 160) + 80;
}

float ScoreMadnessBar::FillWidth(double v, double u, bool full) const {
    const engine::RectTransform* bg = processBarBg.Get();
    const float W = bg ? bg->rect().width : 0;
    // A target of 0 or less has nothing to measure against: an empty bar.
    if (!(u > 0)) return 0;
    const double f = std::clamp(v / u, 0.0, 1.0);
    // With W = 600, 50 points of 200 give 150 when full is set and 0.25 * 440 + 80 = 190
    // otherwise. Unlike ShownWidth, 0 points without full still give 80.
    return static_cast<float>(full ? f * W : f * (W - 160) + 80);
}

void ScoreMadnessBar::ShowNumbers(double v, double u, bool full) {
    // During a fill v takes fractional values; rounding down keeps the text counting in whole
    // points and shows the target no earlier than it is reached.
    SetText(processTmp.Get(), Number(std::floor(v)) + " / " + Number(u));
    if (engine::RectTransform* fill = processBar.Get())
        fill->SetSizeDelta({FillWidth(v, u, full), fill->sizeDelta().y});
}

void ScoreMadnessBar::InitVisual(bool zero) {
    Bind();
    engine::RectTransform* fill = processBar.Get();
    // Emptying the bar touches the picture alone: _mScore and _mProgress keep their values, so a
    // later call with false paints them again.
    if (zero) {
        SetText(processTmp.Get(), "0 / " + Number(_mUpper));
        if (fill) fill->SetSizeDelta({0, fill->sizeDelta().y});
    } else {
        SetText(processTmp.Get(), Number(_mScore) + " / " + Number(_mUpper));
        if (fill) fill->SetSizeDelta({ShownWidth(_mProgress), fill->sizeDelta().y});
    }
    if (ActivityRewardIcon* icon = activityIcon.Get()) icon->OnInit(_mLevel);
}

void ScoreMadnessBar::GetPointsAnim() {
    if (engine::StateAnimator* a = pointsAnim.Get()) a->SetTrigger("Get");
}

engine::Vector3 ScoreMadnessBar::GetPointPos() const {
    if (engine::Transform* t = pointsTrans.Get()) return t->position();
    return transform()->position();
}

engine::Vector3 ScoreMadnessBar::GetTargetPos() const {
    if (ActivityRewardIcon* icon = activityIcon.Get()) return icon->GetRewardPos();
    return transform()->position();
}

void ScoreMadnessBar::PlayBageEffect() {
    if (engine::Transform* t = pointsTrans.Get())
        Helper::CreateEffect("UIPrefab/Activity/Icon_Badge_Effect", t, t->position(), 2.f, false);
}

void ScoreMadnessBar::PlayRewardEffect() {
    if (engine::Transform* t = rewardEffectFather.Get())
        Helper::CreateEffect("UIPrefab/Activity/Icon_Reward_Effect", t, t->position(), 2.5f, false);
}

// ---- the refresh ----

struct BarRefresh {
    using Bar = engine::WeakRef<ScoreMadnessBar>;

    // Runs the fill from `from` to `to` against target `upper`; false when the bar went away.
    static engine::Task<bool> Fill(Bar bar, double from, double to, double upper, bool full) {
        ScoreMadnessBar* b = bar.Get();
        if (!b) co_return false;
        // The share of the target being covered sets the duration. With the default times, 100 to
        // 200 of 200 is a share of 0.5 and takes 0.375 s, while 20 points of 200 would take 0.075
        // s and are raised to the minimum of 0.3 s.
        const double fraction = upper > 0 ? std::fabs(to - from) / upper : 0;
        const double duration =
            std::max<double>(b->progressBarMinTime, b->progressBarBaseTime * std::min(fraction, 1.0));
        double t = 0;
        while (t < duration) {
            co_await engine::Wait::NextFrame();
            // The pointer from before the wait may be dangling by now, so it is fetched anew
            // before anything is drawn.
            b = bar.Get();
            if (!b) co_return false;
            t += engine::Time::deltaTime();
            // Capping k at 1 makes the last frame show exactly `to`, however long that frame was.
            // Halfway through the time the eased value is about 0.29, so the fill starts slowly
            // and speeds up.
            const double k = std::min(1.0, t / duration);
            const double eased = k >= 1 ? 1 : 1 - std::cos(k * 3.14159265358979323846 / 2);  // ease-in sine
            b->ShowNumbers(from + (to - from) * eased, upper, full);
            engine::AudioManager::Get().PlaySound("ProgressBarGoes");
        }
        co_return true;
    }

    static engine::Task<bool> Wait(Bar bar, double seconds) {
        co_await engine::Wait::Seconds(seconds);
        // The result says whether the bar still exists, which is why callers fetch their pointer
        // again after a true answer.
        co_return bar.Get() != nullptr;
    }

    static std::function<void()> Once(std::function<void()> fn) {
        // The flag is shared by all copies of the returned function. The window and the caller
        // each hold one, and whichever runs first uses up the single call, so the queue is not
        // released twice through this callback.
        auto ran = std::make_shared<bool>(false);
        return [fn = std::move(fn), ran] {
            if (*ran) return;
            *ran = true;
            fn();
        };
    }

    // The end of every path: the reward queue goes on.
    static void Done(Bar bar, bool releaseMask) {
        // Clearing the flag lets CheckSelfData accept the next refresh; the queue is released even
        // if the bar no longer exists.
        if (ScoreMadnessBar* b = bar.Get()) b->refreshing_ = false;
        ActivityManager::ReleaseRewardQueue();
        if (releaseMask) Helper::HideTouchMask();
    }
    static void Abandoned() {
        // The ending for a bar that vanished during a wait: there is no flag left to clear, but
        // the queue and the mask must not stay held.
        ActivityManager::ReleaseRewardQueue();
        Helper::HideTouchMask();
    }

    static engine::Routine Run(Bar bar) {
        // The saved state and the design are looked up again after every wait: a routine
        // keeps no reference to a manager across frames.
        auto data = [] { return ClientManager::Instance().mScoreMadnessData; };
        auto upper = [](int level) { return ActivityManager::ScoreMadnessFlag().GetScoreUpperByLevel(level); };
        ScoreMadnessBar* b = bar.Get();
        if (!b) co_return;
        Helper::ShowTouchMask(0, false);
        // How many stages were passed since the bar was last updated: a bar at level 3 with saved
        // level 5 gives 2. This picks one of the three sequences below.
        const int count = data().curScoreMadnessLevel - b->_mLevel;
        if (count <= 0) {
            const double target = data().curScoreMadnessLevelScore;
            // When the saved score is not higher there is nothing to play, and the code goes
            // straight to Done.
            if (b->_mScore < target) {
                if (!co_await Fill(bar, b->_mScore, target, b->_mUpper, false)) co_return Abandoned();
                b = bar.Get();
                b->_mScore = target;
                b->_mProgress = b->_mUpper > 0 ? static_cast<float>(std::min(1.0, target / b->_mUpper)) : 0.f;
            }
            co_return Done(bar, true);
        }
        if (count == 1) {
            // The stage being completed fills to its own target over the whole width, not to the
            // saved score, which already belongs to the next stage.
            if (!co_await Fill(bar, b->_mScore, b->_mUpper, b->_mUpper, true)) co_return Abandoned();
            engine::AudioManager::Get().PlaySound("018_key_in");
            b = bar.Get();
            b->_mLevel += 1;
            // The new stage's values are stored now but not painted. AfterWindow reads them later
            // to fill from 0 up to this score.
            b->_mScore = data().curScoreMadnessLevelScore;
            b->_mUpper = upper(b->_mLevel);
            b->_mProgress = 0;
            if (ActivityRewardIcon* icon = b->activityIcon.Get()) icon->NewTargetArriveAnim();
            if (!co_await Wait(bar, 0.2)) co_return Abandoned();
            b = bar.Get();
            b->PlayRewardEffect();
            // The finished stage's icon stays hidden until AfterWindow has loaded the next stage's
            // reward into it and switches it on again.
            SetActive(b->activityIcon ? b->activityIcon->gameObject() : nullptr, false);
            Helper::ShowTouchMask(0.5f, true);
            UIManager& ui = UIManager::Instance();
            // The delay is meant for this one Show and is set back to 0 right after it.
            ui.SetDelayShowMaskTime(0.1f);
            std::function<void()> after = Once([bar] { engine::Routines::Start(nullptr, AfterWindow(bar)); });
            ui.Show(UIPanelType::ActivityGiftRewardUI, UIBase::Params{true, after});
            ui.SetDelayShowMaskTime(0);
            // If the window did not open, nobody else would call the completion, and the reward
            // queue would wait forever. Once makes the direct call harmless if the window has run
            // its copy already.
            if (!WindowOpen()) after();
            co_return;
        }
        // Several stages in one sequence.
        std::vector<double> targets;
        // Holds count + 1 targets: one for each passed stage and one for the stage now in
        // progress. From level 3 to 5 these are the targets of 3, 4 and 5; the loop fills the
        // first two and targets.back() serves the last fill.
        for (int k = 0; k <= count; ++k) targets.push_back(upper(b->_mLevel + k));
        for (int k = 0; k < count; ++k) {
            // The first stage continues from the points already shown, without their fraction; the
            // following ones start from an empty bar.
            const double start = k == 0 ? std::trunc(b->_mScore) : 0;
            if (!co_await Fill(bar, start, targets[k], targets[k], true)) co_return Abandoned();
            engine::AudioManager::Get().PlaySound("018_key_in");
            b = bar.Get();
            b->_mScore = 0;
            b->_mLevel += 1;
            // Moves the bar's own level and target on before InitVisual(true) runs, so that the
            // emptied bar reads "0 / " with the next stage's target.
            b->_mUpper = upper(b->_mLevel);
            b->_mProgress = 0;
            b->PlayRewardEffect();
            if (ActivityRewardIcon* icon = b->activityIcon.Get()) icon->PointsFullAnimMultiple();
            if (!co_await Wait(bar, 0.55)) co_return Abandoned();
            b = bar.Get();
            if (ActivityRewardIcon* icon = b->activityIcon.Get()) {
                icon->RewardSwitchAnim();
                // The picture is changed together with the switch trigger, once the 0.55 s after
                // the previous trigger have passed.
                icon->OnInit(b->_mLevel);
            }
            if (!co_await Wait(bar, 0.45)) co_return Abandoned();
            b = bar.Get();
            b->InitVisual(true);
        }
        const double last = targets.back();
        const double score = data().curScoreMadnessLevelScore;
        // The remaining points of the current stage use the partial width, since this stage is not
        // complete.
        if (!co_await Fill(bar, 0, score, last, false)) co_return Abandoned();
        b = bar.Get();
        b->_mScore = score;
        b->_mProgress = last > 0 ? static_cast<float>(std::min(1.0, score / last)) : 0.f;
        if (!co_await Wait(bar, 0.3)) co_return Abandoned();
        // Done comes first, so the reward queue is released and the bar accepts a new refresh
        // before the pop-up list moves on.
        std::function<void()> after = Once([bar] {
            Done(bar, false);
            Helper::FinishPopWndWhenStartAction();
        });
        UIManager::Instance().Show(UIPanelType::ActivityGiftRewardUI, UIBase::Params{false, after});
        Helper::HideTouchMask();
        if (!WindowOpen()) after();
    }

    // The reward window could not be opened (its completion would never run).
    static bool WindowOpen() {
        UIBase* w = UIManager::Instance().GetUI(UIPanelType::ActivityGiftRewardUI, false);
        return w && w->gameObject()->activeSelf();
    }

    // After the one-stage window: the next stage's reward flies in, then the new points fill.
    static engine::Routine AfterWindow(Bar bar) {
        Helper::ShowTouchMask(0, false);
        if (!co_await Wait(bar, 0.6)) co_return Abandoned();
        // The flag is held jointly by this routine and the animation's callback, so it stays valid
        // for whichever of them lives longer.
        auto landed = std::make_shared<bool>(false);
        Helper::GetNewScoreTargetAnim([bar, landed] { *landed = true; });
        // Polled frame by frame: no temporary with captures lives in the awaited expression.
        while (!*landed) co_await engine::Wait::NextFrame();
        ScoreMadnessBar* b = bar.Get();
        if (!b) co_return Abandoned();
        if (ActivityRewardIcon* icon = b->activityIcon.Get()) {
            SetActive(icon->gameObject(), true);
            // The icon is loaded for the new level before its arrival trigger, otherwise the old
            // stage's reward would appear to arrive.
            icon->OnInit(b->_mLevel);
            icon->NewTargetArriveAnim();
        }
        // The queue goes on at once; the fill below only shows the points.
        Done(bar, false);
        Helper::FinishPopWndWhenStartAction();
        // Copied out because b must not be used once the fill below has waited.
        const double score = b->_mScore, upper = b->_mUpper;
        if (score > 0 && co_await Fill(bar, 0, score, upper, false))
            if (ScoreMadnessBar* again = bar.Get())
                again->_mProgress = upper > 0 ? static_cast<float>(std::min(1.0, score / upper)) : 0.f;
    }
};

void ScoreMadnessBar::CheckSelfData(bool) {
    // A call during a running refresh returns at once, so two routines do not animate the same
    // numbers. The flag is set before the routine starts and is cleared by Done or OnDestroy.
    if (refreshing_) return;
    refreshing_ = true;
    engine::Routines::Start(nullptr, BarRefresh::Run(engine::WeakRef<ScoreMadnessBar>(this)));
}
