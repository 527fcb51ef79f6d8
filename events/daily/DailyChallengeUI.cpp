/*
 * Runs the calendar panel: OnInit collects the template's nodes and builds the day cells, and
 * later calls redraw them for the month shown. cur_page indexes the sorted month keys;
 * SetDateFromKey turns it into cur_Date, and UpdateShowDate then loads that month from
 * ClientManager, lays out the grid and selects a day. A selection goes through the cell's toggle
 * into OnDayToggle, which updates the marker and the challenge button. That button starts the deal
 * or, for an OutOfDate day, offers a video whose reward changes the store first and the panel
 * after it.
 */
#include "events/daily/DailyChallengeUI.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "data/GameEvent.h"
#include "data/records/ClientManager.h"
#include "effects/HelperTips.h"
#include "engine/audio/AudioManager.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/Template.h"
#include "engine/tween/Tween.h"
#include "events/daily/ChallengeRewardEffect.h"
#include "events/daily/DailyChallengeHelpUI.h"
#include "events/daily/DailyChallengeHooks.h"
#include "framework/GameController.h"
#include "framework/ui/UIManager.h"
#include "screens/PanelButtons.h"
#include "services/AdSdk.h"
#include "services/TAEvent.h"

using Assets::Scripts::Utilities::Event::GameEvent;

namespace {

constexpr const char* kOwner = "DailyChallengeUI";
constexpr const char* kBg = "Content/Center/Box/Bg";
// Entry 0 is empty so that month numbers 1 to 12 index the array directly.
const char* const kMonthNameArr[13] = {"",     "January", "February",  "March",   "April",    "May",     "June",
                                       "July", "August",  "September", "October", "November", "December"};

engine::GameObject* Node(engine::Transform* root, const std::string& path) {
    return PanelButtons::Node(root, kOwner, path);
}
engine::Transform* TransformAt(engine::Transform* root, const std::string& path) {
    engine::GameObject* go = Node(root, path);
    return go ? go->transform() : nullptr;
}
template <class T>
T* ComponentAt(engine::Transform* root, const std::string& path) {
    engine::GameObject* go = Node(root, path);
    return go ? go->GetComponent<T>() : nullptr;
}
void SetActive(const engine::WeakRef<engine::GameObject>& go, bool on) { PanelButtons::SetActive(go.Get(), on); }
bool ActiveSelf(const engine::WeakRef<engine::GameObject>& go) { return go && go->activeSelf(); }

// A calendar date is built from whole days, so the time of day is floored off first.
std::chrono::year_month_day DateParts(DateTime t) {
    return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(t)};
}
int YearOf(DateTime t) { return static_cast<int>(DateParts(t).year()); }
int MonthOf(DateTime t) { return static_cast<int>(static_cast<unsigned>(DateParts(t).month())); }
int DayOf(DateTime t) { return static_cast<int>(static_cast<unsigned>(DateParts(t).day())); }

}  // namespace

void DailyChallengeUI::RegisterComponents() {
    engine::ComponentRegistry::Register<DailyChallengeUI>("DailyChallengeUI");
    engine::ComponentRegistry::Register<ChallengeRewardEffect>("ChallengeRewardEffect");
    engine::ComponentRegistry::Register<DailyChallengeHelpUI>("DailyChallengeHelpUI");
}

void DailyChallengeUI::Open() {
    UIManager& ui = UIManager::Instance();
    // Created first, so that the first show's selection of today reaches the panel.
    if (!ui.GetUI(UIPanelType::DailyChallenge, true)) {
        engine::Log::Error(kOwner, ": the calendar panel cannot be made");
        return;
    }
    ui.Show(UIPanelType::DailyChallenge);
}

void DailyChallengeUI::OnInit() {
    engine::Transform* root = transform();
    engine::WeakRef<DailyChallengeUI> self(this);
    // Click handlers hold the panel weakly, so a click that arrives after it is gone does nothing.
    auto on = [self](void (DailyChallengeUI::*m)()) {
        return [self, m] {
            if (auto* p = self.Get()) (p->*m)();
        };
    };
    const std::string bg = kBg;
    centerGroup_ = ComponentAt<engine::CanvasGroup>(root, "Content/Center");
    maskImg_ = ComponentAt<engine::Image>(root, "Content/mask");
    bg_ = TransformAt(root, bg);
    effectNode_ = TransformAt(root, bg + "/EffectShowTran");
    btnClose_ = Node(root, "Content/Center/Box/BtnClose");
    btnHelper_ = Node(root, "Content/Center/Box/BtnHelper");
    PanelButtons::Bind(root, kOwner, "Content/Center/Box/BtnClose", on(&DailyChallengeUI::OnBtnCloseClick));
    PanelButtons::Bind(root, kOwner, "Content/Center/Box/BtnHelper", on(&DailyChallengeUI::OnBtnHelperClick));

    const std::string nav = bg + "/nav";
    dateLabel_ = ComponentAt<engine::Text>(root, nav + "/DateLabel");
    preOn_ = Node(root, nav + "/PreBtn/On");
    preOff_ = Node(root, nav + "/PreBtn/Off");
    nextOn_ = Node(root, nav + "/NextBtn/On");
    nextOff_ = Node(root, nav + "/NextBtn/Off");
    PanelButtons::Bind(root, kOwner, nav + "/PreBtn/On", on(&DailyChallengeUI::OnClickPrePageBtn));
    PanelButtons::Bind(root, kOwner, nav + "/NextBtn/On", on(&DailyChallengeUI::OnClickNextPageBtn));
    gradesNode_ = TransformAt(root, nav + "/grades");
    // Kept in child order: UpdateShow turns on the child whose index equals the grade, so the
    // template's order matters.
    grades_.clear();
    if (engine::Transform* g = gradesNode_.Get())
        for (int i = 0; i < g->childCount(); ++i) grades_.emplace_back(g->GetChild(i)->gameObject());

    const std::string date = bg + "/DateContent";
    main_ = TransformAt(root, date + "/main");
    weekBar_ = TransformAt(root, date + "/DayofWeekBar");
    selPlay_ = Node(root, date + "/SelectedPlay");
    selUnlock_ = Node(root, date + "/SelectedUnlock");
    selFinish_ = Node(root, date + "/SelectedFinish");
    // The entry guard switches touches of the grid and the navigation off for a moment.
    auto guard = [](engine::Transform* t) -> engine::CanvasGroup* {
        if (!t) return nullptr;
        // Uses the group the template has and adds one only where it is missing.
        auto* g = t->gameObject()->GetComponent<engine::CanvasGroup>();
        return g ? g : t->gameObject()->AddComponent<engine::CanvasGroup>();
    };
    guardDate_ = guard(TransformAt(root, date));
    guardNav_ = guard(TransformAt(root, nav));

    const std::string slider = bg + "/footer/SliderPanel";
    monthNameBottom_ = ComponentAt<engine::Text>(root, slider + "/MonthNameBottom");
    monthCount_ = ComponentAt<engine::Text>(root, slider + "/EachMonthCount/Text");
    monthCountParent_ = TransformAt(root, slider + "/EachMonthCount");
    crownAnimator_ = ComponentAt<engine::StateAnimator>(root, slider + "/EachMonthCount");
    // The counter's animation stays off until the result sequence lands a crown on it.
    if (auto* a = crownAnimator_.Get()) a->SetEnabled(false);
    total_ = ComponentAt<engine::Text>(root, slider + "/Sum");
    // The sprites are indexed by RewardType: the crown at 0, then silver, gold and diamond at 1 to
    // 3. The result sequence takes the flying images from here.
    if (auto* icon = ComponentAt<engine::Image>(root, slider + "/Sum/icon")) medalSprites_[0] = icon->sprite;
    const char* rewardIcons[3] = {"icon_silver", "icon_gold", "icon_diamond"};
    bottomRewardIcons_.clear();
    for (int i = 0; i < 3; ++i) {
        const std::string path = slider + "/BottomRewardIcon/" + rewardIcons[i];
        if (auto* icon = ComponentAt<engine::Image>(root, path)) medalSprites_[i + 1] = icon->sprite;
        // Added even when the node is missing, so that each icon keeps its index.
        bottomRewardIcons_.emplace_back(TransformAt(root, path));
    }
    diamondLabel_ = ComponentAt<engine::Text>(root, slider + "/BottomRewardIcon/icon_diamond/Text");
    const char* barNames[3] = {"Slider", "Slider1", "Slider2"};
    for (int i = 0; i < 3; ++i) bars_[i] = ComponentAt<engine::Image>(root, slider + "/" + barNames[i] + "/Fill");
    challengeBtnTrans_ = Node(root, slider + "/ChallengeBtnTrans");
    const std::string btn = slider + "/ChallengeBtnTrans/ChallengeBtn";
    btnAnim_ = ComponentAt<engine::StateAnimator>(root, btn);
    PanelButtons::Bind(root, kOwner, btn + "/Click", on(&DailyChallengeUI::OnClickChallengeBtn));
    faceUnlock_ = Node(root, btn + "/Click/Unlock");
    facePlay_ = Node(root, btn + "/Click/Play");
    faceSolved_ = Node(root, btn + "/Click/Solved");

    flyIcon_ = ComponentAt<engine::Image>(root, bg + "/EffectShowTran/flyIcon");
    if (auto* f = flyIcon_.Get()) f->gameObject()->SetActive(false);
    if (auto* m = maskImg_.Get()) {
        m->color.a = 0;
        m->gameObject()->SetActive(false);
    }

    // The 31 cells, ids 0 to 30.
    dayItems.clear();
    if (engine::Transform* grid = main_.Get()) {
        for (int i = 0; i < 31; ++i) {
            engine::GameObject* cell = engine::Template::Instantiate(kCellTemplate, grid);
            // A failed cell ends the loop and leaves fewer than 31 items, which is why ids are
            // checked against dayItems.size() elsewhere.
            if (!cell) {
                engine::Log::Error(kOwner, ": the day cell \"", kCellTemplate, "\" cannot be made");
                break;
            }
            cell->SetName("day" + std::to_string(i + 1));
            auto item = std::make_shared<DayItem>(cell);
            item->Init([self](DayItem& d, bool isOn) {
                if (auto* p = self.Get()) p->OnDayToggle(d, isOn);
            });
            item->InitDay(i);
            dayItems.push_back(std::move(item));
        }
    }

    // The order matters: InitRecentMonth works from nowDate and may change the months held, and
    // RebuildKeys lists them afterwards.
    nowDate = SaveTime::Now();
    InitRecentMonth();
    RebuildKeys();
    sumGrades = ClientManager::Instance().mDailyChallengeData.sum;
}

void DailyChallengeUI::OnDestroy() {
    engine::Tween::Kill(this);
    UIBase::OnDestroy();
}

// Returns whether the months held have changed, so that OnShow rebuilds the keys only then. The
// data is saved in both cases.
bool DailyChallengeUI::InitRecentMonth() {
    ClientManager& client = ClientManager::Instance();
    const bool changed = DailyChallengeCalendar::InitRecentMonth(client.mDailyChallengeData, nowDate);
    client.SaveDailyChallengeData();
    return changed;
}

// Pages follow the text order of the keys. OnShow, FindFirstUnFinish and StartTodayChallenge take
// the last page for the current month, so the keys must sort by date.
void DailyChallengeUI::RebuildKeys() {
    keys.clear();
    for (const auto& [key, month] : ClientManager::Instance().mDailyChallengeData.dayData) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
}

void DailyChallengeUI::SetDateFromKey() {
    if (keys.empty()) return;
    // The page may point past the end after the keys were rebuilt, so it is clamped before use. A
    // key that cannot be read leaves cur_Date unchanged.
    cur_page = std::clamp(cur_page, 0, PageCount() - 1);
    if (auto t = DailyChallengeData::StrToTime(keys[static_cast<std::size_t>(cur_page)], 1)) cur_Date = *t;
}

std::string DailyChallengeUI::ShownKey() const {
    if (cur_page < 0 || cur_page >= PageCount()) return {};
    return keys[static_cast<std::size_t>(cur_page)];
}

void DailyChallengeUI::OnShow() {
    SetActive(btnClose_, true);
    SetActive(btnHelper_, true);
    DailyChallengeHooks::Get().hideFuncBar();
    // The panel outlives a single show, so the date is read again: the day or month may have
    // changed since the last one.
    nowDate = SaveTime::Now();
    if (InitRecentMonth()) RebuildKeys();
    ChallengeCloseReason = eChallengeCloseReason::other_btn;
    // Started before the date is drawn, so that the button animation that comes with the selection
    // finds the guard on and waits.
    EntryGuard();
    DailyChallengeHooks::Get().dailyChallengeTop(true);
    GameController::Instance().ShowGaussianBlur();
    // Opens on the newest month, and the -1 below leaves the choice of the day to
    // FindFirstUnFinish.
    cur_page = PageCount() - 1;
    SetDateFromKey();
    UpdateShowDate(-1);
}

void DailyChallengeUI::EntryGuard() {
    // Stops a guard still running from an earlier show, which would otherwise lift the block too
    // soon.
    engine::Routines::StopTag(this, "guard");
    engine::Routines::Start(this, EntryGuardRoutine(), "guard");
}

engine::Routine DailyChallengeUI::EntryGuardRoutine() {
    // Besides touches, this flag holds back the button's animation in BtnStateRoutine.
    inAnimFinish = false;
    for (auto* g : {guardDate_.Get(), guardNav_.Get()})
        if (g) g->blocksRaycasts = g->interactable = false;
    co_await engine::Wait::Seconds(kEntryGuardSeconds);
    for (auto* g : {guardDate_.Get(), guardNav_.Get()})
        if (g) g->blocksRaycasts = g->interactable = true;
    inAnimFinish = true;
}

void DailyChallengeUI::OnHide() {
    DailyChallengeHooks::Get().dailyChallengeTop(false);
    GameController::Instance().HideGaussianBlur();
}

void DailyChallengeUI::OnAfterHide() {
    // The result sequence ends with the group faded to 0 and the challenge button hidden, so both
    // are restored for the next show.
    if (auto* g = centerGroup_.Get()) g->alpha = 1;
    SetActive(challengeBtnTrans_, true);
    // Play leads into a deal and reward to the result, so the function bars come back only after a
    // plain close.
    if (ChallengeCloseReason != eChallengeCloseReason::other_btn) return;
    DailyChallengeHooks::Get().showFuncBar();
    QuorlyGame::TAEvent::SendDailyChallengeCloseEvent("other_btn");
}

bool DailyChallengeUI::OnBack() {
    // The result sequence runs to its end; the calendar itself closes like its button.
    if (resultAnimState == eDailyResultAnim::None && ChallengeCloseReason != eChallengeCloseReason::reward)
        OnBtnCloseClick();
    return true;
}

void DailyChallengeUI::OnBtnCloseClick() { UIManager::Instance().Hide(UIPanelType::DailyChallenge); }

void DailyChallengeUI::OnBtnHelperClick() {
    UIManager& ui = UIManager::Instance();
    if (ui.GetUI(UIPanelType::DailyChallengeHelp, true)) ui.Show(UIPanelType::DailyChallengeHelp);
}

// Gives each cell its stored state. Cells without an entry in the stored month are not touched,
// and a month that is not held counts as a sum of 0.
void DailyChallengeUI::LoadFromData(const std::string& key) {
    DailyChallengeData& data = ClientManager::Instance().mDailyChallengeData;
    const DailyChallengeData::MonthData* month = data.GetMonthData(key);
    for (auto& item : dayItems) {
        const auto i = static_cast<std::size_t>(item->Id());
        if (month && i < month->dayStateList.size()) item->InitDayState(month->dayStateList[i].stateEnum);
    }
    eachMonthSum = month ? month->sum : 0;
    sumGrades = data.sum;
}

// Expects cur_page and cur_Date to name the same month already. pos is a day id from 0, or -1 to
// have one chosen.
void DailyChallengeUI::UpdateShowDate(int pos) {
    LoadFromData(ShownKey());
    auto shape = GetMonthMsg(YearOf(cur_Date), MonthOf(cur_Date));
    if (!shape) {
        engine::Log::Warning("月份初始化失败！ (", ShownKey(), ")");
        return;
    }
    monthItem = *shape;
    // The last bar covers the days past the 20th: 11 in a month of 31 days, 8 in one of 28. The
    // floor of 1 keeps SetBar from dividing by zero. It has to be set before UpdateShow fills the
    // bars.
    barMax_[2] = static_cast<float>(std::max(1, monthItem.haveDays - 20));
    if (auto* t = diamondLabel_.Get()) t->text = std::to_string(monthItem.haveDays);
    UpdateShow(true);

    // Day 1 under the weekday of the 1st, then row by row.
    engine::Transform* grid = main_.Get();
    auto* gridRect = grid ? dynamic_cast<engine::RectTransform*>(grid) : nullptr;
    const float gridH = gridRect ? gridRect->rect().height : 0.0f;
    // Columns run from 0 to 6. If the 1st falls in column 3, ids 0 to 3 fill columns 3 to 6 and id
    // 4 starts row 1 at column 0.
    int column = monthItem.dayOfWeek, row = 0;
    for (auto& item : dayItems) {
        engine::GameObject* cell = item->gameObject();
        if (!cell) continue;
        const bool shown = item->Id() < monthItem.haveDays;
        // Ids start at 0, so a month of 30 days hides just the cell with id 30.
        cell->SetActive(shown);
        if (!shown) continue;
        engine::RectTransform* rt = item->Rt();
        const float h = rt ? rt->rect().height : 0.0f;
        float x = 0;
        // The x comes from the weekday label, converted into the grid's space, so the columns stay
        // under their labels wherever the bar is laid out.
        if (engine::Transform* bar = weekBar_.Get(); bar && column < bar->childCount())
            x = grid->InverseTransformPoint(bar->GetChild(column)->position()).x;
        // Measured down from the grid's upper edge, half its height above the middle, to the
        // cell's centre. With a grid of 600, margin 10, padding 5 and cells of 80, row 1 lies at
        // 300 - (10 + 85 + 40) = 165.
        const float y = gridH / 2 - (marginY + static_cast<float>(row) * (paddingY + h) + h / 2);
        cell->transform()->SetLocalPosition({x, y, 0});
        if (++column > 6) {
            column = 0;
            ++row;
        }
    }
    // Comes last because the selection marker copies the position of its cell, which has just been
    // moved.
    AutoLocation(monthItem.haveDays, pos);
}

int DailyChallengeUI::FindFirstUnFinish(int monthDays) {
    // In the current month, days after today are no candidates: on the 14th the last id is 13. In
    // an earlier month of 30 days it is 29.
    const int lastCandidate = cur_page == PageCount() - 1 ? DayOf(nowDate) - 1 : monthDays - 1;
    const auto* month = ClientManager::Instance().mDailyChallengeData.GetMonthData(ShownKey());
    // For a month that is not held, the last candidate is taken and the month counts as all
    // finished.
    if (!month) {
        AllFinshed = true;
        return std::max(0, lastCandidate);
    }
    return DailyChallengeCalendar::FindFirstUnFinish(*month, lastCandidate, AllFinshed);
}

void DailyChallengeUI::SetToggle(int id, bool on, bool notify) {
    if (id < 0 || id >= static_cast<int>(dayItems.size())) return;
    engine::Toggle* t = dayItems[static_cast<std::size_t>(id)]->Toggle();
    if (!t) return;
    // Tells OnDayToggle that the change comes from code and not from a tap, so it plays no sound
    // and lets the selected day be switched off.
    programmatic_ = true;
    t->SetIsOn(on, notify);
    programmatic_ = false;
}

void DailyChallengeUI::AutoLocation(int monthDays, int pos) {
    // Notifies, so that the cell selected before gets its faces back. They show the new month's
    // state, which LoadFromData has already set.
    SetToggle(cur_selectedId, false, true);
    if (pos == -1) pos = FindFirstUnFinish(monthDays);
    if (pos < 0 || pos >= static_cast<int>(dayItems.size())) return;
    // Switched off silently first: a toggle that is already on might report no change, and
    // OnDayToggle has to run for the new month even when the day id stays the same.
    SetToggle(pos, false, false);
    SetToggle(pos, true, true);
}

void DailyChallengeUI::OnDayToggle(DayItem& item, bool isOn) {
    if (!isOn) {
        // A tap on the selected day keeps it selected, as a toggle group does.
        if (!programmatic_ && item.Id() == cur_selectedId) {
            // Set back without notifying, or this handler would run again for a selection that has
            // not changed.
            SetToggle(item.Id(), true, false);
            return;
        }
        // Brings back the faces that HideFaces took away when the day was selected.
        item.InitDayState(item.DayState());
        return;
    }
    // Asked before the SetToggle below, which leaves programmatic_ false when it returns.
    if (!programmatic_) engine::AudioManager::Get().PlaySound("TapBtn");
    // Done while cur_selectedId still names the old day, so that two days are not on together.
    if (cur_selectedId != item.Id()) SetToggle(cur_selectedId, false, true);
    // The marker placed over the cell stands in for its faces while the day is selected.
    item.HideFaces();
    cur_selectedId = item.Id();
    UpdateBtnState();
}

void DailyChallengeUI::UpdateShow(bool updateRewardPic) {
    const bool last = cur_page >= PageCount() - 1, first = cur_page <= 0;
    SetActive(nextOn_, !last);
    SetActive(nextOff_, last);
    SetActive(preOn_, !first);
    SetActive(preOff_, first);
    const int month = MonthOf(cur_Date);
    const std::string name = month >= 1 && month <= 12 ? kMonthNameArr[month] : "";
    if (auto* t = dateLabel_.Get()) t->text = "<size=75>" + name + "</size>  " + std::to_string(YearOf(cur_Date));
    if (auto* t = monthNameBottom_.Get()) t->text = name;
    if (auto* t = monthCount_.Get()) t->text = std::to_string(eachMonthSum) + "/" + std::to_string(monthItem.haveDays);
    if (auto* t = total_.Get()) t->text = "Total:" + std::to_string(sumGrades);
    if (auto* b = bars_[0].Get()) b->gameObject()->SetActive(eachMonthSum > 0);
    // The result sequence passes false through UpdateDayShow: the counts change at once, while the
    // bars and the badge keep their old look for the animation.
    if (!updateRewardPic) return;
    // Each bar takes its own share of the sum: 23 solved days give 10, 10 and 3. The last one ends
    // at 11, for the 31st day.
    SetBar(0, static_cast<float>(std::clamp(eachMonthSum, 0, 10)));
    SetBar(1, static_cast<float>(std::clamp(eachMonthSum - 10, 0, 10)));
    SetBar(2, static_cast<float>(std::clamp(eachMonthSum - 20, 0, 11)));
    const int grade = static_cast<int>(DailyChallengeCalendar::GradeFor(eachMonthSum, monthItem.haveDays));
    for (int i = 0; i < static_cast<int>(grades_.size()); ++i)
        SetActive(grades_[static_cast<std::size_t>(i)], i == grade);
}

// The fill is a share from 0 to 1: 5 on a bar with a maximum of 10 gives 0.5.
void DailyChallengeUI::SetBar(int bar, float value) {
    if (auto* b = bars_[bar].Get()) b->fillAmount = std::clamp(value / barMax_[bar], 0.0f, 1.0f);
}

float DailyChallengeUI::BarValue(int bar) const {
    const engine::Image* b = bars_[bar].Get();
    return b ? b->fillAmount * barMax_[bar] : 0;
}

// Has no link to the image, so the tween runs to its end and calls done even if the image is gone.
// The result sequence waits for that call.
void DailyChallengeUI::AnimateBar(int bar, float value, std::function<void()> done) {
    engine::WeakRef<engine::Image> image = bars_[bar];
    const float max = barMax_[bar];
    engine::Tween::To([image] { return image ? image->fillAmount : 0.0f; },
                      [image](float f) {
                          if (image) image->fillAmount = f;
                      },
                      std::clamp(value / max, 0.0f, 1.0f), 0.3f)
        .SetTarget(this)
        .OnComplete(std::move(done));
}

int DailyChallengeUI::ShownGrade() const {
    for (int i = 0; i < static_cast<int>(grades_.size()); ++i)
        if (ActiveSelf(grades_[static_cast<std::size_t>(i)])) return i;
    return -1;
}

DayStateEnum DailyChallengeUI::SelectedState() const {
    // With no valid selection the answer is UnFinish, which has no marker and no action on the
    // challenge button.
    if (cur_selectedId < 0 || cur_selectedId >= static_cast<int>(dayItems.size())) return DayStateEnum::UnFinish;
    return dayItems[static_cast<std::size_t>(cur_selectedId)]->DayState();
}

std::string DailyChallengeUI::ButtonFace() const {
    if (ActiveSelf(facePlay_)) return "Play";
    if (ActiveSelf(faceUnlock_)) return "Unlock";
    if (ActiveSelf(faceSolved_)) return "Solved";
    return "";
}

engine::GameObject* DailyChallengeUI::GetSelectedTrans(DayStateEnum s) const {
    switch (s) {
        case DayStateEnum::OutOfDate: return selUnlock_.Get();
        case DayStateEnum::Normal: return selPlay_.Get();
        case DayStateEnum::Finish: return selFinish_.Get();
        default: return nullptr;
    }
}

void DailyChallengeUI::UpdateSelectedState() {
    // All markers are hidden before one is chosen, so at most one is left showing.
    for (auto* m : {&selPlay_, &selUnlock_, &selFinish_}) SetActive(*m, false);
    const DayStateEnum s = SelectedState();
    engine::GameObject* marker = GetSelectedTrans(s);
    // Also covers a missing selection, since UnFinish has no marker. Past this line cur_selectedId
    // is a valid index, and dayItems is read below without another check.
    if (!marker) return;
    if (s != DayStateEnum::Finish)
        if (auto* t = PanelButtons::TextAt(marker->transform(), "Content/Text"))
            t->text = std::to_string(cur_selectedId + 1);
    if (engine::GameObject* cell = dayItems[static_cast<std::size_t>(cur_selectedId)]->gameObject())
        marker->transform()->SetPosition(cell->transform()->position());
    marker->SetActive(true);
}

// Sets the trigger and, if the animator has a state of that name, also plays it at once.
void DailyChallengeUI::Trigger(engine::StateAnimator* anim, const char* name) {
    if (!anim) return;
    anim->SetTrigger(name);
    if (anim->HasState(name)) anim->Play(name);
}

// Marker, button face and button animation all follow the selected day's state, so this has to run
// after each change of the selection or of that state.
void DailyChallengeUI::UpdateBtnState() {
    UpdateSelectedState();
    const DayStateEnum s = SelectedState();
    SetActive(faceUnlock_, s == DayStateEnum::OutOfDate);
    SetActive(facePlay_, s == DayStateEnum::Normal);
    SetActive(faceSolved_, s == DayStateEnum::Finish);
    // A later refresh's triggers win over one still waiting.
    engine::Routines::StopTag(this, "btnState");
    engine::Routines::Start(this, BtnStateRoutine(s), "btnState");
}

engine::Routine DailyChallengeUI::BtnStateRoutine(DayStateEnum s) {
    if (auto* a = btnAnim_.Get()) {
        // Both triggers are cleared so that one left from the previous day cannot fire next to the
        // new one.
        a->ResetTrigger("Normal");
        a->ResetTrigger("Loop");
    }
    // While the entry guard is on, the animation waits for one guard time before it starts.
    if (!inAnimFinish) co_await engine::Wait::Seconds(kEntryGuardSeconds);
    Trigger(btnAnim_.Get(), s == DayStateEnum::Finish ? "Normal" : "Loop");
}

void DailyChallengeUI::ChangePage(int step) {
    if (keys.empty()) return;
    // At either end the clamp gives the same page again, and the call returns without redrawing:
    // page 0 with a step of -1 stays at 0.
    const int page = std::clamp(cur_page + step, 0, PageCount() - 1);
    if (page == cur_page) return;
    cur_page = page;
    SetDateFromKey();
    UpdateShowDate(-1);
    // Read after UpdateShowDate, whose search for a day sets AllFinshed for the new month. The
    // entrance plays only if that month still has something to solve.
    if (!AllFinshed) {
        if (auto* a = btnAnim_.Get()) a->ResetTrigger("In");
        Trigger(btnAnim_.Get(), "In");
    }
}

void DailyChallengeUI::OnClickChallengeBtn() {
    switch (SelectedState()) {
        // A solved day can be played again, just like an open one.
        case DayStateEnum::Finish: ChallengePlay(); break;
        case DayStateEnum::Normal: ChallengePlay(); break;
        case DayStateEnum::OutOfDate: OnBtnWatchADClick(); break;
        default: break;
    }
}

void DailyChallengeUI::OnBtnWatchADClick() {
    auto& ads = QuorlySDK::AdSdk::Instance();
    // With no video at hand the player gets a tip and the day stays as it was.
    if (!ads.IsVideoReady()) {
        Helper::ShowTipsPopup("tips.hint.noad", true);
        return;
    }
    // The day is the one selected now: the reward may come frames later, after the
    // player has paged to another month or picked another day.
    const std::string key = ShownKey();
    const int day = cur_selectedId;
    GameController::Instance().mAdSituation = "daily_challenge";
    engine::WeakRef<DailyChallengeUI> self(this);
    unlockPending_ = true;
    // The store is updated even if the panel is gone by then, because that part uses only the
    // copied key and day. Only the drawing below needs the panel.
    ads.ShowRewardedVideo([self, key, day] {
        ClientManager& client = ClientManager::Instance();
        DailyChallengeData::MonthData* month = client.mDailyChallengeData.GetMonthData(key);
        if (!month) {
            engine::Log::Warning(kOwner, ": the unlocked month ", key, " is no longer held");
            return;
        }
        {
            // The unlocked day and the counted video are one commit of the store.
            engine::PlayerPrefs::Transaction commit;
            month->needUpdate = true;
            client.mDailyChallengeData.ChangeDayState(key, static_cast<int>(DayStateEnum::Normal), day);
            client.SaveDailyChallengeData();
            client.AddWatchNum();
        }
        DailyChallengeUI* panel = self.Get();
        if (!panel) return;
        panel->unlockPending_ = false;
        // If another month is on show, its cells must not take this state. The unlocked day is
        // already stored and is read by LoadFromData when the player pages back.
        if (panel->ShownKey() != key || day < 0 || day >= static_cast<int>(panel->dayItems.size())) return;
        // Set before UnlockRoutine starts, because the button's face and the marker are chosen
        // from this state.
        panel->dayItems[static_cast<std::size_t>(day)]->SetDayState(DayStateEnum::Normal);
        if (panel->cur_selectedId == day) {
            engine::Routines::StopTag(panel, "unlock");
            engine::Routines::Start(panel, panel->UnlockRoutine(), "unlock");
        } else {
            // The day is not selected, so its faces are visible and have to be drawn for the new
            // state.
            panel->dayItems[static_cast<std::size_t>(day)]->InitDayState(DayStateEnum::Normal);
        }
    });
}

engine::Routine DailyChallengeUI::UnlockRoutine() {
    Trigger(btnAnim_.Get(), "Normal");
    // The button keeps its old face during this pause. UpdateBtnState then reads the selection
    // afresh, so a day picked meanwhile gets its own face.
    co_await engine::Wait::Seconds(0.3f);
    UpdateBtnState();
    Trigger(btnAnim_.Get(), "In");
}

void DailyChallengeUI::ChallengePlay() {
    // Set before hiding, because OnAfterHide reads it and would otherwise bring the function bars
    // back on the way into the deal.
    ChallengeCloseReason = eChallengeCloseReason::play;
    UIManager::Instance().Hide(UIPanelType::DailyChallenge);
    ClientManager& client = ClientManager::Instance();
    // Stored before the deal starts: the event at the end reads it, and the show after a win uses
    // its month, day and earlier state to redraw the calendar as it was.
    client.SetDailyChallengeParam(ShownKey(), cur_selectedId, static_cast<int>(SelectedState()));
    engine::Messenger::Broadcast<std::string>(GameEvent::GameStart, "daily_challenge");
    DailyChallengeHooks::Get().playCard(QuorlyGame::Define::LevelType::DAILY);
    QuorlyGame::TAEvent::SendDailyChallengStartDealEvent(client.GetChallengeParam().isToday, client.GetChallengeDate());
}

void DailyChallengeUI::StartTodayChallenge() {
    cur_page = PageCount() - 1;
    SetDateFromKey();
    // Ids count from 0, so the 1st is day 0. The page is drawn and the day selected first, because
    // ChallengePlay takes both from the panel.
    UpdateShowDate(DayOf(nowDate) - 1);
    ChallengePlay();
}

// Copies one day's state and the sums from the store to the panel, replacing the lowered sums that
// the show after a win may have drawn. An unknown month leaves the day and its sum alone, but the
// total is still refreshed.
void DailyChallengeUI::UpdateDayShow(const std::string& key, int day) {
    DailyChallengeData& data = ClientManager::Instance().mDailyChallengeData;
    if (const auto* month = data.GetMonthData(key)) {
        if (day >= 0 && day < static_cast<int>(month->dayStateList.size()) && day < static_cast<int>(dayItems.size()))
            dayItems[static_cast<std::size_t>(day)]->SetDayState(
                month->dayStateList[static_cast<std::size_t>(day)].stateEnum);
        eachMonthSum = month->sum;
    }
    sumGrades = data.sum;
    UpdateShow(false);
}
