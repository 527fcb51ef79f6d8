/*
 * Draws a month calendar from the saved wins and lets a developer pick days and step through
 * months. The constructor sets current_ and runs Init, which binds the buttons, creates the day
 * cells and leaves the window hidden. Picks and month steps go through refreshDay, which stores
 * the new date in current_ and redraws the grid; refreshPanel separately updates the totals below
 * it. The cells are created once and reused for each month, so a cell's day depends on current_
 * and not on its name.
 */
#include "devtools/TestDailyChallengeWnd.h"

#ifdef MARLUNE_DEVTOOLS

#include <memory>

#include "data/records/ClientManager.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/template/Template.h"
#include "engine/time/CalendarClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/helpers/HelperTime.h"
#include "screens/PanelButtons.h"

namespace {
constexpr const char* kOwner = "TestDailyChallengeWnd";
// Six rows are needed at worst: a 31-day month that starts on a Sunday has 6 blanks before it and
// takes 37 cells.
constexpr int kCells = 42;  // six weeks of seven days
constexpr float kCell = 110, kGap = 10;

const engine::Color kWon{0.95f, 0.69f, 0.2f, 1}, kDay{0.91f, 0.93f, 0.96f, 1}, kPicked{0.35f, 0.62f, 0.9f, 1};

// Builds one day button with its text child. The name "day" plus index is how InitPanel and
// DrawCalendar find the cell again, so the three must agree.
engine::GameObject* Cell(engine::Transform* parent, int index) {
    auto rect = std::make_unique<engine::RectTransform>();
    engine::RectTransform* r = rect.get();
    engine::GameObject* go = engine::GameObject::Create("day" + std::to_string(index), parent, std::move(rect));
    r->SetAnchorMin({0.5f, 1});
    r->SetAnchorMax({0.5f, 1});
    r->SetSizeDelta({kCell, kCell - 10});
    // Column 3 sits on the parent's centre line. Index 9 is row 1, column 2: x = (2 - 3) * 120 =
    // -120, y = -110 - 55 = -165. Cells are 100 high on a 110 pitch, which leaves the same gap of
    // 10 between rows as between columns.
    const int row = index / 7, column = index % 7;
    r->SetAnchoredPosition(
        {static_cast<float>(column - 3) * (kCell + kGap), -static_cast<float>(row) * kCell - kCell / 2});
    auto* image = go->AddComponent<engine::Image>();
    image->sprite = {"UI/Common", "white"};
    go->AddComponent<engine::Button>();
    auto label = std::make_unique<engine::RectTransform>();
    engine::RectTransform* lr = label.get();
    engine::GameObject* text = engine::GameObject::Create("Text", go->transform(), std::move(label));
    // Anchors on opposite corners with no extra size stretch the label over the whole cell.
    lr->SetAnchorMin({0, 0});
    lr->SetAnchorMax({1, 1});
    lr->SetSizeDelta({0, 0});
    auto* t = text->AddComponent<engine::Text>();
    t->fontSize = 40;
    t->bold = true;
    t->color = {0.09f, 0.2f, 0.3f, 1};
    t->raycastTarget = false;
    return go;
}
}  // namespace

engine::Transform* TestDailyChallengeWnd::Create(engine::Transform* parent) {
    engine::GameObject* go = engine::Template::Instantiate(kTemplate, parent);
    if (!go) {
        engine::Log::Error("TestDailyChallengeWnd: the template ", kTemplate, " could not be made");
        return nullptr;
    }
    return go->transform();
}

TestDailyChallengeWnd::TestDailyChallengeWnd(engine::Transform* window) : mTrans(window) {
    const auto now = engine::CalendarClock::Fields(Helper::Now());
    // Set before Init and whether or not there is a window, so Current() holds a real date from
    // the start.
    current_ =
        Date{std::chrono::year{now.year}, std::chrono::month{unsigned(now.month)}, std::chrono::day{unsigned(now.day)}};
    if (window) Init();
}

// The order matters at the end: the cells must exist before InitPanel looks them up to attach
// their click handlers. Calling Init again would create a second set of cells.
void TestDailyChallengeWnd::Init() {
    engine::Transform* root = mTrans.Get();
    const std::string cal = "Window/FlatCalendar/";
    PanelButtons::Bind(root, kOwner, "Window/btnClose", [this] { Hide(); });
    PanelButtons::Bind(root, kOwner, cal + "Header/btnPrev", [this] { StepMonth(-1); });
    PanelButtons::Bind(root, kOwner, cal + "Header/btnNext", [this] { StepMonth(1); });
    PanelButtons::Bind(root, kOwner, cal + "Footer/btnChallenge", [this] { OnBtnChallenge(); });
    if (engine::GameObject* fill = PanelButtons::Node(root, kOwner, cal + "Footer/progressValue"))
        progressValue = fill->GetComponent<engine::Image>();
    txtMaxDay = PanelButtons::TextAt(root, cal + "Footer/imgIcon3/Text");
    txtAmount = PanelButtons::TextAt(root, cal + "Footer/txtAmount");
    txtMonth = PanelButtons::TextAt(root, cal + "Header/txtMonth");
    if (engine::GameObject* days = PanelButtons::Node(root, kOwner, cal + "Days")) {
        days_ = days->transform();
        for (int i = 0; i < kCells; ++i) Cell(days->transform(), i);
    }
    InitPanel();
    Hide();
}

void TestDailyChallengeWnd::InitPanel() {
    engine::Transform* days = days_.Get();
    if (!days) return;
    // A day cell picks its day of the month shown.
    for (int i = 0; i < kCells; ++i) {
        engine::Transform* cell = days->Find("day" + std::to_string(i));
        auto* button = cell ? cell->gameObject()->GetComponent<engine::Button>() : nullptr;
        if (!button) continue;
        // The date is worked out at click time from current_, so the handler stays right after the
        // month changes and needs no rebinding.
        button->onClick.AddListener([this, i] {
            using namespace std::chrono;
            // The ISO weekday runs from Monday 1 to Sunday 7, so this is the number of blank cells
            // before the 1st. For a month starting on a Wednesday it is 2: cell 2 is day 1, and
            // cell 0 gives -1 and is ignored.
            const int first = weekday{year_month_day{current_.year(), current_.month(), day{1}}}.iso_encoding() - 1;
            const int d = i - first + 1;
            if (d >= 1 && d <= DaysOf(current_))
                refreshDay(year_month_day{current_.year(), current_.month(), day{unsigned(d)}});
        });
    }
}

// Opens on current_, which is the construction date until a pick or a month step changes it. Both
// refreshes are needed, as refreshDay does not touch the totals.
void TestDailyChallengeWnd::Show() {
    PanelButtons::SetActive(mTrans.Get() ? mTrans.Get()->gameObject() : nullptr, true);
    refreshDay(current_);
    refreshPanel(current_);
}

void TestDailyChallengeWnd::Hide() {
    PanelButtons::SetActive(mTrans.Get() ? mTrans.Get()->gameObject() : nullptr, false);
}

bool TestDailyChallengeWnd::IsOpen() const {
    const engine::Transform* t = mTrans.Get();
    return t && t->gameObject()->activeSelf();
}

// Looks up by month number alone; a month without an entry counts as no wins.
int TestDailyChallengeWnd::WonDays(unsigned month) {
    const auto* days = ClientManager::Instance().mUserData.CurMonthCups.Find(static_cast<int>(month));
    return days ? static_cast<int>(days->size()) : 0;
}

int TestDailyChallengeWnd::DaysOf(Date date) {
    using namespace std::chrono;
    // The calendar type resolves the last day, leap years included: February 2024 gives 29.
    return static_cast<int>(unsigned(year_month_day_last{date.year(), month_day_last{date.month()}}.day()));
}

std::string TestDailyChallengeWnd::MonthTitle(Date date) {
    static const char* const names[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
    // Months count from 1 and the table from 0, so the date must hold a month from 1 to 12.
    return std::string(names[unsigned(date.month()) - 1]) + " " + std::to_string(int(date.year()));
}

// Count and bar come from the same two numbers: 6 wins in a 30-day month fill 0.2 of the bar. The
// casts keep the division from being cut to a whole number.
void TestDailyChallengeWnd::refreshPanel(Date date) {
    const int won = WonDays(unsigned(date.month()));
    const int days = DaysOf(date);
    if (engine::Text* t = txtAmount.Get()) t->text = std::to_string(won);
    if (engine::Image* fill = progressValue.Get())
        fill->fillAmount = static_cast<float>(won) / static_cast<float>(days);
    if (engine::Text* t = txtMaxDay.Get()) t->text = std::to_string(days);
}

void TestDailyChallengeWnd::refreshDay(Date date) {
    // Must come before DrawCalendar, which takes month and picked day from current_.
    current_ = date;
    // Asked, as the game's calendar asks; the window shows the answer on the day's cell.
    (void)ClientManager::Instance().CheckDailyChallenge(int(unsigned(date.month())), int(unsigned(date.day())));
    DrawCalendar();
}

void TestDailyChallengeWnd::refreshMonth(Date date) {
    refreshDay(date);
    refreshPanel(date);
}

void TestDailyChallengeWnd::OnBtnChallenge() { engine::Log::Info("OnBtnChallenge"); }

void TestDailyChallengeWnd::StepMonth(int months) {
    using namespace std::chrono;
    // Adding months to a year_month carries into the year: December 2024 plus one is January 2025.
    // The day restarts at 1 because the old one, such as the 31st, may not exist in the new month.
    const year_month ym = year_month{current_.year(), current_.month()} + std::chrono::months{months};
    refreshMonth(year_month_day{ym.year(), ym.month(), day{1}});
}

void TestDailyChallengeWnd::DrawCalendar() {
    using namespace std::chrono;
    if (engine::Text* t = txtMonth.Get()) t->text = MonthTitle(current_);
    engine::Transform* days = days_.Get();
    if (!days) return;
    // The same cell-to-day mapping as in InitPanel's click handler; change both together, or a
    // click would pick a different day from the one shown.
    const int first = weekday{year_month_day{current_.year(), current_.month(), day{1}}}.iso_encoding() - 1;
    const int count = DaysOf(current_);
    const ClientManager& client = ClientManager::Instance();
    for (int i = 0; i < kCells; ++i) {
        engine::Transform* cell = days->Find("day" + std::to_string(i));
        if (!cell) continue;
        const int d = i - first + 1;
        const bool inMonth = d >= 1 && d <= count;
        // Switched both ways on each draw, since a cell blank in one month can hold a day in the
        // next.
        cell->gameObject()->SetActive(inMonth);
        if (!inMonth) continue;
        const bool won = client.CheckDailyChallenge(int(unsigned(current_.month())), d);
        // The picked day's colour wins over the won colour, so a won day shows as won only once
        // another day is picked.
        if (auto* image = cell->gameObject()->GetComponent<engine::Image>())
            image->color = d == int(unsigned(current_.day())) ? kPicked : (won ? kWon : kDay);
        if (engine::Text* t = PanelButtons::TextAt(cell, "Text")) t->text = std::to_string(d);
    }
}

#endif
