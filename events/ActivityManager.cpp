/*
 * Keeps the weekly score event in step with the clock, the saved state in ClientManager and the
 * bar on the home screen. InitActivities registers the landing listener and then lets
 * InitScoreMadness start, continue or end the event and queue a pop-up entry whose action is
 * CheckScoreMadnessInHome. Points take two steps: AddActivityScore hands them to ClientManager at
 * once, while the bar catches up later, when the flown points land and ItemGetAnimFinish arrives.
 * HomeBar looks the bar up afresh on each call and may return null, so its callers test the
 * result.
 */
#include "events/ActivityManager.h"

#include <chrono>
#include <cmath>
#include <limits>

#include "data/CommonEvent.h"
#include "data/records/ClientManager.h"
#include "effects/HelperFlyIcon.h"
#include "effects/HelperPopWnd.h"
#include "engine/core/GameObject.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/template/Template.h"
#include "engine/ui/Button.h"
#include "events/AdditionalPropManager.h"
#include "events/ScoreEventDate.h"
#include "events/ScoreMadnessBar.h"
#include "framework/ScheduleManager.h"
#include "framework/helpers/HelperTime.h"
#include "framework/ui/UIManager.h"

namespace {

using Assets::Scripts::Utilities::Event::CommonEvent;

constexpr const char* kEntryName = "ScoreMadnessEntry";
constexpr const char* kEntryTemplate = "UIPrefab/Activity/ScoreMadnessEntry";

// A scheduler that does not exist yet counts as not finished, so InitScoreMadness then treats the
// call as part of game start.
bool StartUpFinished() {
    ScheduleManager* s = ScheduleManager::Instance();
    return s && s->Inited();
}

// The action must see to its own end: CheckScoreMadnessInHome either finishes the pop-up entry
// itself or opens the poster and leaves the entry pending.
Helper::PopWndMsg HomeCheckEntry() {
    return {UIPanelType::ScoreMadnessPoster, [] { ActivityManager::Instance().CheckScoreMadnessInHome(); }, 1};
}

// This week's end day and hour of the window: the saved end of an event started now.
std::string ThisWeeksEnd(const ActivityDateLimit& t) {
    using namespace std::chrono;
    // Day 1 is Monday itself, hence the minus one: an EndWeekDay of 7 with an EndClock of 20 adds
    // six days and twenty hours to that Monday.
    const Helper::DateTime monday = Helper::MondayOf(Helper::Now());
    return ScoreEventDate::Write(monday + days(t.EndWeekDay - 1) + hours(t.EndClock));
}

}  // namespace

bool ActivityManager::DesignReady() { return ScoreMadnessFlag().CheckDataComplete(); }

std::optional<Helper::DateTime> ActivityManager::SavedEnd() {
    return ScoreEventDate::Read(ClientManager::Instance().mScoreMadnessData.curScoreMadnessDate);
}

engine::Task<bool> ActivityManager::InitActivities() {
    Listen();
    AdditionalPropManager::Ensure();
    InitScoreMadness();
    co_return true;
}

void ActivityManager::Listen() {
    // InitActivities runs again on level-ups; the flag keeps the listener from being registered a
    // second time.
    if (listening_) return;
    listening_ = true;
    // The won points land on the home bar: its point animation, then its refresh.
    engine::Messenger::AddListener<ItemType, int>(
        CommonEvent::ItemGetAnimFinish,
        [](ItemType type, int) {
            // A double-score card landed on the start button: the banked minutes start.
            if (type == ItemType::doublescore) AdditionalPropManager::AddDoubleScoreTime();
            // Other item types stop here, the double-score card included once its minutes have
            // been handed over.
            if (type != ItemType::scoreMadnessPoints) return;
            if (ScoreMadnessBar* bar = HomeBar(false)) {
                bar->GetPointsAnim();
                bar->PlayBageEffect();
            }
            // Asked for even without a bar, because UpScoreMadnessPointInHome is then what
            // releases the reward queue.
            ActivityManager::Instance().UpScoreMadnessPointInHome();
        },
        this);
}

void ActivityManager::AddActivityScore(double score) {
    // Read once, so that the amount and the flag passed on agree: with the booster running, 150
    // becomes 300 and is marked as doubled.
    const bool doubled = AdditionalPropManager::IsDoubelScoreOn();
    AddScore(doubled ? score + score : score, doubled);
}

void ActivityManager::AddScore(double score, bool isDouble) {
    ScoreMadnessManager& design = ScoreMadnessFlag();
    design.isCurrentSocreDouble = isDouble;
    // The design keeps a whole number within int: 1234.9 becomes 1234, a negative score 0, and
    // anything too large the int maximum. The limit is tested before the cast, since converting an
    // out-of-range double is undefined.
    const double whole = std::trunc(score);
    design.currentObtainedScore = whole >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                                           : static_cast<int>(std::max(0.0, whole));
    ClientManager& client = ClientManager::Instance();
    // The client receives the score with its fraction, not the whole number stored above.
    client.AddScoreMadnessScore(score);
    // Points flights home fly from the first passed stage on; before that the home bar
    // would keep showing the points of an earlier deal, so it shows the saved ones now.
    if (client.mScoreMadnessData.curScoreMadnessLevel <= 0)
        if (ScoreMadnessBar* bar = HomeBar(false); bar && !bar->Refreshing()) bar->InitBar();
}

void ActivityManager::InitScoreMadness() {
    ClientManager& client = ClientManager::Instance();
    ScoreMadnessData& data = client.mScoreMadnessData;
    const bool started = StartUpFinished();
    // This gate comes first because TimeLimit is dereferenced further down without a test of its
    // own.
    if (!DesignReady()) {
        // A design that failed to load switched the event off; a running one is ended so
        // that nothing waits on stages nobody can reach.
        engine::Log::Warning("ScoreMadness: no design loaded, the weekly score event is off");
        SettleLastActivity();
        return;
    }
    // Queued ahead of the level and window checks, so that their early returns cannot skip rewards
    // still waiting. A level-up during play does not queue them here.
    if (!started && !data.waitRecieveLevels.empty()) {
        // The reward window calls this after it has hidden; until then the start list stays on
        // this entry.
        std::function<void()> done = [] {
            ReleaseRewardQueue();
            Helper::FinishPopWndWhenStartAction(UIPanelType::ActivityGiftRewardUI);
        };
        Helper::AddPopWndWhenGameStart(
            {UIPanelType::ActivityGiftRewardUI,
             [done] {
                 // The false makes the window lay its cards out in place instead of flying them in
                 // from the home bar.
                 UIManager::Instance().Show(UIPanelType::ActivityGiftRewardUI, UIBase::Params{false, done});
             },
             1});
    }
    if (client.mUserData.levelID < SCORE_MADNESS_OPEN_LEVEL) {
        SettleLastActivity();
        return;
    }
    const ActivityDateLimit& t = *ScoreMadnessFlag().TimeLimit;
    const bool inside = Helper::JudgeNowWithinRangeByDayOfWeek(t.StartWeekDay, t.StartClock, t.EndWeekDay, t.EndClock);
    // Inside the window a running event is checked against its saved end and an idle one is
    // started; outside the window a running one is ended.
    if (inside && data.isInScoreMadness) {
        const std::optional<Helper::DateTime> end = SavedEnd();
        if (!end) {
            engine::Log::Warning("ScoreMadness: the saved end \"", data.curScoreMadnessDate,
                                 "\" cannot be read; the event is left as it is");
            return;
        }
        // An end written in an older form is rewritten in the invariant one.
        if (ScoreEventDate::Write(*end) != data.curScoreMadnessDate)
            client.SetScoreMadnessDate(ScoreEventDate::Write(*end));
        // A passed end inside an open window means the running event is left over from an earlier
        // week. It is ended before the new one starts, so that ending it cannot touch the new
        // state.
        if (Helper::Now() >= *end) {
            SettleLastActivity();
            client.StartScoreMadness(ThisWeeksEnd(t));
        }
        Helper::AddPopWndWhenGameStart(HomeCheckEntry());
    } else if (inside) {
        client.StartScoreMadness(ThisWeeksEnd(t));
        // An event that starts on a level-up, say on reaching level 12 inside the window, goes to
        // the ordinary list, as the start-up list belongs to game start.
        if (started) Helper::AddPopWnd(HomeCheckEntry());
        else Helper::AddPopWndWhenGameStart(HomeCheckEntry());
    } else {
        SettleLastActivity();
        // Queued outside the window as well: the action then hides the home entry and moves the
        // lists on.
        Helper::AddPopWndWhenGameStart(HomeCheckEntry());
    }
}

void ActivityManager::SettleLastActivity() {
    ClientManager& client = ClientManager::Instance();
    if (client.mScoreMadnessData.isInScoreMadness) client.EndScoreMadness();
}

void ActivityManager::CheckScoreMadnessInHome() {
    const ScoreMadnessData& data = ClientManager::Instance().mScoreMadnessData;
    if (data.isInScoreMadness && DesignReady()) {
        ShowHomeEntry(true);
        if (ScoreMadnessBar* bar = HomeBar(false)) bar->InitBar();
        // At stage 0 the poster is opened and the pop-up entry stays unfinished, so the calls
        // below are skipped.
        if (data.curScoreMadnessLevel <= 0) {
            UIManager::Instance().Show(UIPanelType::ScoreMadnessPoster);
            return;
        }
    } else {
        ShowHomeEntry(false);
    }
    // The entry may have been queued in either list, so both are told that it is finished.
    Helper::FinishPopWndAction(UIPanelType::ScoreMadnessPoster);
    Helper::FinishPopWndWhenStartAction(UIPanelType::ScoreMadnessPoster);
}

void ActivityManager::UpScoreMadnessPointInHome() {
    ScoreMadnessBar* bar = HomeBar(false);
    if (!ClientManager::Instance().mScoreMadnessData.isInScoreMadness || !bar ||
        !bar->gameObject()->activeInHierarchy() || bar->Refreshing()) {
        // A refresh already under way keeps the queue held; in the other cases nothing will be
        // animated, so the queue must not wait.
        if (!bar || !bar->Refreshing()) ReleaseRewardQueue();
        return;
    }
    bar->_upLevelCount = 0;
    bar->CheckSelfData(true);
}

// Null before the UI manager exists, while there is no home panel, or when the entry is absent and
// `create` is false.
ScoreMadnessBar* ActivityManager::HomeBar(bool create) {
    if (!UIManager::isInit) return nullptr;
    UIBase* home = UIManager::Instance().GetUI(UIPanelType::Home, false);
    if (!home) return nullptr;
    engine::Transform* entry = home->transform()->Find(kEntryName);
    if (!entry && create) {
        engine::GameObject* made = engine::Template::Instantiate(kEntryTemplate, home->transform());
        if (!made) {
            engine::Log::Error("ScoreMadness: the home entry \"", kEntryTemplate, "\" cannot be made");
            return nullptr;
        }
        // The name is what the Find above searches for; without it the next creating call would
        // make a second entry.
        made->SetName(kEntryName);
        entry = made->transform();
        // A tap on the entry: the poster before the first stage is passed, the stage list after.
        if (auto* button = made->GetComponent<engine::Button>())
            button->onClick.AddListener([] {
                const bool first = ClientManager::Instance().mScoreMadnessData.curScoreMadnessLevel <= 0;
                UIManager::Instance().Show(first ? UIPanelType::ScoreMadnessPoster : UIPanelType::ScoreSpecific);
            });
    }
    return entry ? entry->gameObject()->GetComponent<ScoreMadnessBar>() : nullptr;
}

void ActivityManager::ShowHomeEntry(bool show) {
    // Showing may create the entry, while hiding one that was never made does nothing.
    ScoreMadnessBar* bar = HomeBar(show);
    if (bar) bar->gameObject()->SetActive(show);
}

void ActivityManager::ReleaseRewardQueue() { Helper::ScoreActivityCheckFlag = false; }
