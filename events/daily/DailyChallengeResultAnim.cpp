// The calendar's sequence after a won daily deal that was not solved before: the
// day's crown, its flight into the month counter, the bar, a medal at exactly the
// 10th, 20th and last day of the month, then the result screen.
#include <algorithm>
#include <any>
#include <memory>

#include "data/records/ClientManager.h"
#include "effects/HelperVisuals.h"
#include "engine/audio/AudioManager.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "events/daily/ChallengeRewardEffect.h"
#include "events/daily/DailyChallengeHooks.h"
#include "events/daily/DailyChallengeUI.h"
#include "framework/GameController.h"
#include "framework/ViewNormal.h"
#include "framework/ui/UIManager.h"
#include "screens/PanelButtons.h"

namespace {

// Indexed by RewardType to complete the medal effect's name: 2 gives "effects_challenge_gold". The
// medal branch needs at least 1, so it does not use entry 0.
constexpr const char* kMedalNames[4] = {"Crown", "silver", "gold", "diamond"};
constexpr float kMedalFlightSeconds = 0.8f;

// A flag a tween's end sets, for a routine to poll frame by frame (waits with captures
// are kept out of the co_await expressions).
using Done = std::shared_ptr<bool>;
// Shared between the tween's callback and the waiting routine, so the flag stays valid whichever
// of them ends first.
Done NewDone() { return std::make_shared<bool>(false); }
std::function<void()> SetDone(const Done& d) {
    return [d] { *d = true; };
}

void FadeImage(engine::Image* image, float to, float seconds, const void* owner) {
    if (!image) return;
    engine::WeakRef<engine::Image> ref(image);
    engine::Tween::To([ref] { return ref ? ref->color.a : 0.0f; },
                      [ref](float a) {
                          if (ref) ref->color.a = a;
                      },
                      to, seconds)
        .SetTarget(owner)
        .SetLink([ref] { return static_cast<bool>(ref); });
}

void Release(const engine::WeakRef<ViewNormal>& view) {
    if (ViewNormal* v = view.Get()) v->Release();
}

}  // namespace

// Without a group there is nothing to fade, so done runs at once. Both callers depend on it:
// OnShow starts the result sequence from it and the sequence's end polls a flag it sets.
void DailyChallengeUI::FadeGroup(float to, float seconds, std::function<void()> done) {
    engine::WeakRef<engine::CanvasGroup> g = centerGroup_;
    if (!g) {
        if (done) done();
        return;
    }
    engine::Tween::To([g] { return g ? g->alpha : 1.0f; },
                      [g](float a) {
                          if (g) g->alpha = a;
                      },
                      to, seconds)
        .SetTarget(this)
        .OnComplete(std::move(done));
}

// The show with parameters plays the win. A first parameter of true sets GMInter, which gives a
// silver medal when none is due and leaves out the result screen; a missing parameter or another
// type counts as false.
void DailyChallengeUI::OnShow(const Params& params) {
    GMInter = !params.empty() && params[0].type() == typeid(bool) && std::any_cast<bool>(params[0]);
    PanelButtons::SetActive(btnClose_.Get(), false);
    PanelButtons::SetActive(btnHelper_.Get(), false);
    // With this reason OnBack ignores the back key and OnAfterHide does not bring the function
    // bars back.
    ChallengeCloseReason = eChallengeCloseReason::reward;
    DailyChallengeHooks::Get().dailyChallengeTop(false);
    GameController::Instance().ShowGaussianBlur();
    PanelButtons::SetActive(challengeBtnTrans_.Get(), false);
    lastRewardShown = -1;
    crownEffectTimedOut = false;

    // The page and day the deal was started from. A panel that has not shown them since
    // the start of this run (the deal was resumed after a restart) draws them as they
    // were before the win.
    const ChallengeParam& param = ClientManager::Instance().GetChallengeParam();
    if (ShownKey() != param.id || cur_selectedId != param.day) {
        const auto it = std::find(keys.begin(), keys.end(), param.id);
        if (it != keys.end()) {
            // The page has to be set first: SetDateFromKey derives cur_Date from it, and
            // UpdateShowDate needs both to name the same month.
            cur_page = static_cast<int>(it - keys.begin());
            SetDateFromKey();
            UpdateShowDate(param.day);
            if (param.day >= 0 && param.day < static_cast<int>(dayItems.size()))
                dayItems[static_cast<std::size_t>(param.day)]->SetDayState(static_cast<DayStateEnum>(param.state));
            // UpdateShowDate has just loaded sums that count the win, so one is taken off each: a
            // stored 10 is drawn as 9. UpdateShow has to follow, because the first drawing used
            // the full sums. UpdateDayShow brings the stored ones back once the crown has landed.
            eachMonthSum = std::max(0, eachMonthSum - 1);
            sumGrades = std::max(0, sumGrades - 1);
            UpdateShow(true);
            UpdateSelectedState();
        } else {
            engine::Log::Warning("DailyChallengeUI: the won day's month ", param.id, " is not in the calendar");
        }
    }

    if (auto* m = maskImg_.Get()) {
        m->color.a = 0;
        m->gameObject()->SetActive(true);
    }
    if (auto* g = centerGroup_.Get()) g->alpha = 0;
    resultAnimState = eDailyResultAnim::Wait;
    engine::WeakRef<DailyChallengeUI> self(this);
    FadeGroup(1, 0.5f, [self] {
        DailyChallengeUI* p = self.Get();
        if (!p) return;
        p->resultAnimState = eDailyResultAnim::FadeInPlaying;
        // Ends a sequence left from an earlier show; two at once would move the same nodes and
        // both hide the panel.
        engine::Routines::StopTag(p, "result");
        engine::Routines::Start(p, p->ResultSequence(), "result");
    });
}

// Needs the day's state to be Finish already: UpdateSelectedState then picks the finished marker,
// and "In" plays on that one.
void DailyChallengeUI::PlayGetCrownAnim() {
    if (engine::GameObject* old = GetSelectedTrans(DayStateEnum::Normal); old && old->activeSelf())
        Trigger(old->GetComponent<engine::StateAnimator>(), "Out");
    UpdateSelectedState();
    if (engine::GameObject* marker = GetSelectedTrans(SelectedState()))
        Trigger(marker->GetComponent<engine::StateAnimator>(), "In");
}

engine::Routine DailyChallengeUI::ResultSequence() {
    auto& audio = engine::AudioManager::Get();
    // Without a valid day only the mark on the cell is left out; the rest of the sequence still
    // runs.
    const bool haveDay = cur_selectedId >= 0 && cur_selectedId < static_cast<int>(dayItems.size());

    // The crown appears on the day.
    resultAnimState = eDailyResultAnim::Wait;
    audio.PlaySound("Crown1");
    if (haveDay) {
        DayItem& day = *dayItems[static_cast<std::size_t>(cur_selectedId)];
        day.SetDayState(DayStateEnum::Finish);
        PlayGetCrownAnim();
        if (engine::GameObject* cell = day.gameObject()) Helper::CreateEffect("eff_finishDay", cell->transform(), 1.0f);
    }
    co_await engine::Wait::Seconds(0.7f);
    FadeImage(maskImg_.Get(), 0.3f, 0.25f, this);
    audio.PlaySound("Crown2");
    ViewNormal* crown = Helper::CreateEffect(crownEffectName, effectNode_.Get(), 20.0f);
    rewardEffect_ = crown;
    if (crown && crown->visualGO())
        if (auto* fx = crown->visualGO()->GetComponent<ChallengeRewardEffect>()) fx->ChangeImg(medalSprites_[0]);
    co_await engine::Wait::Seconds(1.3f);
    resultAnimState = eDailyResultAnim::CrownPlaying;

    // The crown flies into the month counter. Without its effect (a missing template or
    // an effect released early) the sequence goes on after a short wait instead of
    // waiting for ever.
    float waited = 0;
    auto crownThere = [this] { return rewardEffect_ && rewardEffect_->visualGO(); };
    while (!crownThere() && waited < kCrownEffectWaitSeconds) {
        co_await engine::Wait::NextFrame();
        waited += engine::Time::deltaTime();
    }
    resultAnimState = eDailyResultAnim::Wait;
    FadeImage(maskImg_.Get(), 0, 0.25f, this);
    if (crownThere()) {
        engine::Transform* fx = rewardEffect_->visualTrans() ? rewardEffect_->visualTrans() : rewardEffect_->trans();
        engine::DOScale(fx, 0.31f, 0.2f).SetTarget(this);
        // Only x and y come from the counter, so the effect keeps its own depth while it flies.
        engine::Vector3 to = fx->position();
        if (engine::Transform* counter = monthCountParent_.Get()) {
            to.x = counter->position().x;
            to.y = counter->position().y;
        }
        Done moved = NewDone();
        // The poll below ends only when this flag is set. Setting it on kill also covers a flight
        // that is cut short.
        engine::DOMove(fx, to, 0.3f).SetEase(engine::Ease::InOutSine).SetTarget(this).OnKill(SetDone(moved));
        while (!*moved) co_await engine::Wait::NextFrame();
        audio.PlaySound("Crown3");
        Release(rewardEffect_);
    } else {
        crownEffectTimedOut = true;
        engine::Log::Warning("DailyChallengeUI: no crown effect after ", kCrownEffectWaitSeconds,
                             " s; the sequence goes on without it");
    }
    rewardEffect_ = nullptr;
    if (auto* a = crownAnimator_.Get()) a->SetEnabled(true);
    // Reloads eachMonthSum from the store, which the bar and the medal below are worked out from.
    // It leaves the bars as they are, so the fill can grow from its old value.
    UpdateDayShow(ShownKey(), cur_selectedId);
    {
        // The bars cover days 1 to 10, 11 to 20 and the rest, and only the one the new day falls
        // into moves. A sum of 10 fills bar 0 to 10, 11 sets bar 1 to 1 and 23 sets bar 2 to 3.
        const int bar = eachMonthSum > 20 ? 2 : eachMonthSum > 10 ? 1 : 0;
        const int value = bar == 2 ? eachMonthSum - 20 : bar == 1 ? eachMonthSum - 10 : eachMonthSum;
        Done filled = NewDone();
        AnimateBar(bar, static_cast<float>(value), SetDone(filled));
        while (!*filled) co_await engine::Wait::NextFrame();
    }
    resultAnimState = eDailyResultAnim::RewardPlaying;

    // A medal at exactly the 10th, 20th or last solved day of the month.
    resultAnimState = eDailyResultAnim::Wait;
    // An earlier medal flight leaves the icon at 2.5 times its size, so it is reset before each
    // use.
    if (auto* f = flyIcon_.Get()) f->transform()->SetLocalScale({1, 1, 1});
    RewardType = DailyChallengeCalendar::MedalFor(eachMonthSum, monthItem.haveDays);
    if (GMInter && RewardType < 0) RewardType = static_cast<int>(eDailyResultAnimPic::silver);
    engine::WeakRef<ViewNormal> medalEffect;
    if (RewardType < 1) {
        co_await engine::Wait::Seconds(0.2f);
    } else {
        engine::Image* icon = flyIcon_.Get();
        // The bottom icons start with silver at index 0, while the sprites have the crown at 0.
        // Gold, type 2, is therefore icon 1 but sprite 2.
        engine::Transform* from = bottomRewardIcons_[static_cast<std::size_t>(RewardType - 1)].Get();
        if (icon) {
            icon->sprite = medalSprites_[RewardType];
            if (from) icon->transform()->SetPosition(from->position());
        }
        co_await engine::Wait::Seconds(0.1f);
        engine::Transform* badge = gradesNode_.Get();
        const engine::Vector3 targetPos = badge ? badge->position() : engine::Vector3{};
        if (icon) {
            icon->gameObject()->SetActive(true);
            Done flown = NewDone();
            engine::DOMove(icon->transform(), targetPos, kMedalFlightSeconds)
                .SetEase(engine::Ease::InOutSine)
                .SetTarget(this)
                .OnKill(SetDone(flown));
            // The growth takes 0.8 of the flight, 0.64 of 0.8 seconds, so the icon has its full
            // size before it arrives.
            engine::DOScale(icon->transform(), 2.5f, 0.8f * kMedalFlightSeconds)
                .SetEase(engine::Ease::InQuad)
                .SetTarget(this);
            while (!*flown) co_await engine::Wait::NextFrame();
            icon->gameObject()->SetActive(false);
        }
        audio.PlaySound("WinMedals" + std::to_string(RewardType));
        // The old badge makes way for the medal effect and is switched on again after the fade.
        if (badge) badge->gameObject()->SetActive(false);
        ViewNormal* medal = Helper::CreateEffect(std::string("effects_challenge_") + kMedalNames[RewardType],
                                                 effectNode_.Get(), badge, 20.0f);
        medalEffect = medal;
        if (medal && medal->visualTrans() && medal->visualTrans()->childCount() > 0)
            if (auto* a = medal->visualTrans()->GetChild(0)->gameObject()->GetComponent<engine::StateAnimator>())
                a->Play("in");
        lastRewardShown = RewardType;
        co_await engine::Wait::Seconds(0.7f);
    }
    resultAnimState = eDailyResultAnim::FadeOutPlaying;

    // Fade out, the result screen, and the calendar closes.
    resultAnimState = eDailyResultAnim::None;
    Done faded = NewDone();
    FadeGroup(0, 0.4f, SetDone(faded));
    co_await engine::Wait::Seconds(0.2f);
    // Comes 0.2 seconds into the 0.4 second fade, so the result screen appears while the calendar
    // is still fading.
    if (!GMInter) UIManager::Instance().Show(UIPanelType::Result);
    while (!*faded) co_await engine::Wait::NextFrame();
    // The panel can be shown again, so what the sequence switched or moved is put back here. The
    // group's alpha is restored in OnAfterHide, once the panel is out of sight.
    if (auto* a = crownAnimator_.Get()) a->SetEnabled(false);
    if (auto* m = maskImg_.Get()) m->gameObject()->SetActive(false);
    Release(medalEffect);
    if (engine::Transform* badge = gradesNode_.Get()) badge->gameObject()->SetActive(true);
    if (engine::Transform* bg = bg_.Get()) bg->SetLocalPosition({0, 0, 0});
    UIManager::Instance().Hide(UIPanelType::DailyChallenge);
}
