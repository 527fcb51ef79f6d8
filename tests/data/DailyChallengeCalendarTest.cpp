// The calendar's ageing from visit to visit, driven by the injectable calendar clock:
// a simulated month into the turn of a year (played, missed and video-unlocked days,
// each visit after a restart through the saved text), a clock moved back, a leap day,
// zone changes, month shapes, the default day, grades and medals.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "data/codec/RecordJson.h"
#include "data/records/DailyChallengeCalendar.h"
#include "engine/time/CalendarClock.h"

namespace {

using Cal = DailyChallengeCalendar;
using S = DayStateEnum;
using namespace std::chrono;

// The clock at a UTC instant, with a zone offset in hours.
void SetClock(int y, int m, int d, int hour, int offsetHours = 0) {
    const sys_days day{year{y} / month{static_cast<unsigned>(m)} / d};
    engine::CalendarClock::SetFixed(day + hours{hour}, offsetHours * 3600);
}

class CalendarAgeing : public ::testing::Test {
protected:
    void TearDown() override { engine::CalendarClock::UseSystem(); }

    // A visit: the record comes back from its saved text (a restart), ages to the clock's now.
    bool Visit() {
        std::string error;
        DailyChallengeData back;
        const std::string text = RecordJson::Write(data, JsonForm::ObjectMapping);
        EXPECT_TRUE(RecordJson::Read(text, back, JsonForm::ObjectMapping, error)) << error;
        data = back;
        return Cal::InitRecentMonth(data, SaveTime::Now());
    }
    S State(const std::string& key, int dayNumber) {
        auto* m = data.GetMonthData(key);
        EXPECT_NE(m, nullptr) << key;
        return m ? m->dayStateList.at(static_cast<std::size_t>(dayNumber - 1)).stateEnum : S::UnFinish;
    }
    void Win(const std::string& key, int dayNumber) {
        ChallengeParam p;
        p.id = key;
        p.day = dayNumber - 1;
        ASSERT_TRUE(data.ChallengeSuceess(p));
    }
    void UnlockByVideo(const std::string& key, int dayNumber) {
        data.GetMonthData(key)->needUpdate = true;
        ASSERT_TRUE(data.ChangeDayState(key, static_cast<int>(S::Normal), dayNumber - 1));
    }
    std::vector<std::string> Keys() const {
        std::vector<std::string> k;
        for (const auto& [key, m] : data.dayData) k.push_back(key);
        std::sort(k.begin(), k.end());
        return k;
    }

    DailyChallengeData data;
};

TEST_F(CalendarAgeing, SimulatedMonthIntoTheNextYear) {
    // First open ever, 29 November 2026: that month and the two before it.
    SetClock(2026, 11, 29, 9);
    EXPECT_TRUE(Visit());
    EXPECT_EQ(Keys(), (std::vector<std::string>{"2026-09-", "2026-10-", "2026-11-"}));
    EXPECT_EQ(data.GetMonthData("2026-09-")->dayStateList.size(), 30u);
    EXPECT_EQ(State("2026-10-", 31), S::OutOfDate);
    EXPECT_EQ(State("2026-11-", 28), S::OutOfDate);
    EXPECT_EQ(State("2026-11-", 29), S::Normal);
    EXPECT_EQ(State("2026-11-", 30), S::Lock);
    Win("2026-11-", 29);
    // The date of the visit is stored in the culture-invariant form.
    EXPECT_EQ(RecordJson::ToJson(data, JsonForm::ObjectMapping)["signData"], "11/29/2026 09:00:00");

    // Later the same day: nothing changes.
    SetClock(2026, 11, 29, 22);
    const DailyChallengeData before = data;
    EXPECT_FALSE(Visit());
    EXPECT_TRUE(data == before);

    // The next day: today playable, yesterday keeps its crown; a missed day is unlocked
    // by video and left unplayed, another one is unlocked and solved.
    SetClock(2026, 11, 30, 8);
    EXPECT_TRUE(Visit());
    EXPECT_EQ(State("2026-11-", 29), S::Finish);
    EXPECT_EQ(State("2026-11-", 30), S::Normal);
    UnlockByVideo("2026-11-", 5);
    UnlockByVideo("2026-11-", 6);
    Win("2026-11-", 6);
    Win("2026-11-", 30);

    // Across the month end: the unplayed unlocked day is missed again; December opens.
    SetClock(2026, 12, 1, 7);
    EXPECT_TRUE(Visit());
    EXPECT_EQ(State("2026-11-", 5), S::OutOfDate);
    EXPECT_EQ(State("2026-11-", 6), S::Finish);
    EXPECT_EQ(State("2026-11-", 30), S::Finish);
    EXPECT_EQ(State("2026-12-", 1), S::Normal);
    EXPECT_EQ(State("2026-12-", 2), S::Lock);
    EXPECT_EQ(data.GetMonthData("2026-11-")->sum, 3);
    EXPECT_EQ(data.sum, 3);

    // Day 1 missed; back on 2 January 2027 after a month away: December is all missed,
    // January is a page of its own, the solves stay.
    SetClock(2027, 1, 2, 12);
    EXPECT_TRUE(Visit());
    EXPECT_EQ(Keys(), (std::vector<std::string>{"2026-09-", "2026-10-", "2026-11-", "2026-12-", "2027-01-"}));
    for (int d : {1, 2, 31}) EXPECT_EQ(State("2026-12-", d), S::OutOfDate) << d;
    EXPECT_EQ(State("2027-01-", 1), S::OutOfDate);
    EXPECT_EQ(State("2027-01-", 2), S::Normal);
    EXPECT_EQ(State("2027-01-", 3), S::Lock);
    EXPECT_EQ(data.sum, 3);

    // Months away: every month between is a page, all missed.
    SetClock(2027, 4, 10, 12);
    EXPECT_TRUE(Visit());
    EXPECT_EQ(Keys().size(), 8u);
    EXPECT_EQ(State("2027-02-", 28), S::OutOfDate);
    EXPECT_EQ(data.GetMonthData("2027-02-")->dayStateList.size(), 28u);
    EXPECT_EQ(State("2027-04-", 10), S::Normal);
    EXPECT_EQ(data.sum, 3);
}

TEST_F(CalendarAgeing, ClockMovedBack) {
    SetClock(2026, 12, 20, 10);
    Visit();
    UnlockByVideo("2026-12-", 3);
    Win("2026-12-", 3);
    Win("2026-12-", 20);
    data.GetMonthData("2026-12-")->dayStateList[19].levelID = 77;
    SetClock(2027, 1, 5, 10);
    Visit();
    Win("2027-01-", 5);
    ASSERT_EQ(data.sum, 3);

    // Back within a month: the later days are future again, their deals and solves gone.
    SetClock(2027, 1, 3, 10);
    EXPECT_TRUE(Visit());
    EXPECT_EQ(State("2027-01-", 3), S::Normal);
    EXPECT_EQ(State("2027-01-", 5), S::Lock);
    EXPECT_EQ(data.GetMonthData("2027-01-")->sum, 0);
    EXPECT_EQ(data.sum, 2);

    // Back across the year end: January leaves the record with its solves.
    SetClock(2026, 12, 10, 10);
    EXPECT_TRUE(Visit());
    EXPECT_FALSE(data.HaveDayDataKey("2027-01-"));
    EXPECT_EQ(State("2026-12-", 3), S::Finish);
    EXPECT_EQ(State("2026-12-", 10), S::Normal);
    EXPECT_EQ(State("2026-12-", 20), S::Lock);
    EXPECT_EQ(data.GetMonthData("2026-12-")->dayStateList[19].levelID, 0);
    EXPECT_EQ(data.GetMonthData("2026-12-")->sum, 1);
    EXPECT_EQ(data.sum, 1);

    // And forward again: an ordinary new day.
    SetClock(2026, 12, 11, 10);
    EXPECT_TRUE(Visit());
    EXPECT_EQ(State("2026-12-", 10), S::OutOfDate);
    EXPECT_EQ(State("2026-12-", 11), S::Normal);
}

TEST_F(CalendarAgeing, LeapDayAndZoneChanges) {
    // 28 February 2028, 23:30 local at UTC+0.
    engine::CalendarClock::SetFixed(sys_days{year{2028} / 2 / 28} + hours{23} + minutes{30}, 0);
    Visit();
    EXPECT_EQ(data.GetMonthData("2028-02-")->dayStateList.size(), 29u);
    EXPECT_EQ(State("2028-02-", 29), S::Lock);

    // A zone change that keeps the local date changes nothing.
    engine::CalendarClock::SetUtcOffset(-3600);
    EXPECT_FALSE(Visit());

    // One that moves the local date on is a new day: the leap day.
    engine::CalendarClock::SetUtcOffset(3600);
    EXPECT_TRUE(Visit());
    EXPECT_EQ(State("2028-02-", 28), S::OutOfDate);
    EXPECT_EQ(State("2028-02-", 29), S::Normal);
    Win("2028-02-", 29);

    // Flying back west over midnight again makes the leap day a future day once more.
    engine::CalendarClock::SetUtcOffset(-3600);
    EXPECT_TRUE(Visit());
    EXPECT_EQ(State("2028-02-", 28), S::Normal);
    EXPECT_EQ(State("2028-02-", 29), S::Lock);
    EXPECT_EQ(data.sum, 0);

    // Into March a day and a bit later.
    SetClock(2028, 3, 1, 12);
    EXPECT_TRUE(Visit());
    EXPECT_EQ(State("2028-02-", 29), S::OutOfDate);
    EXPECT_EQ(State("2028-03-", 1), S::Normal);
}

TEST_F(CalendarAgeing, LostLastVisitDateKeepsMonthsAndSolves) {
    SetClock(2026, 12, 5, 10);
    Visit();
    UnlockByVideo("2026-11-", 9);
    Win("2026-11-", 9);
    Win("2026-12-", 5);
    data.signData = SaveTime::Zero();  // a record whose date was lost
    SetClock(2026, 12, 6, 10);
    EXPECT_TRUE(Visit());
    EXPECT_EQ(Keys(), (std::vector<std::string>{"2026-10-", "2026-11-", "2026-12-"}));
    EXPECT_EQ(State("2026-11-", 9), S::Finish);
    EXPECT_EQ(State("2026-12-", 5), S::Finish);
    EXPECT_EQ(State("2026-12-", 6), S::Normal);
    EXPECT_EQ(data.sum, 2);
}

TEST(CalendarMonth, ShapesGradesMedalsAndDefaultDay) {
    struct Shape {
        int y, m, dayOfWeek, days;
    } shapes[] = {{2026, 8, 6, 31},   // starts on a Saturday: six rows
                  {2026, 11, 0, 30},  // starts on a Sunday
                  {2028, 2, 2, 29},
                  {2027, 2, 1, 28},
                  {2027, 0, 2, 31}};
    for (const auto& s : shapes) {
        auto got = Cal::GetMonthMsg(s.y, s.m);
        ASSERT_TRUE(got) << s.y << "-" << s.m;
        EXPECT_EQ(got->dayOfWeek, s.dayOfWeek) << s.y << "-" << s.m;
        EXPECT_EQ(got->haveDays, s.days) << s.y << "-" << s.m;
    }
    const auto aug = *Cal::GetMonthMsg(2026, 8);
    EXPECT_EQ((aug.dayOfWeek + aug.haveDays + 6) / 7, 6);
    EXPECT_FALSE(Cal::GetMonthMsg(0, 5));
    EXPECT_FALSE(Cal::GetMonthMsg(-1, 5));

    struct Sum {
        int solved, days;
        Cal::Grade grade;
        int medal;
    } sums[] = {{0, 31, Cal::Grade::Normal, -1},  {9, 31, Cal::Grade::Normal, -1},  {10, 31, Cal::Grade::Silver, 1},
                {11, 31, Cal::Grade::Silver, -1}, {20, 31, Cal::Grade::Gold, 2},    {21, 31, Cal::Grade::Gold, -1},
                {30, 31, Cal::Grade::Gold, -1},   {31, 31, Cal::Grade::Diamond, 3}, {27, 28, Cal::Grade::Gold, -1},
                {28, 28, Cal::Grade::Diamond, 3}, {29, 29, Cal::Grade::Diamond, 3}, {30, 30, Cal::Grade::Diamond, 3}};
    for (const auto& s : sums) {
        EXPECT_EQ(Cal::GradeFor(s.solved, s.days), s.grade) << s.solved << "/" << s.days;
        EXPECT_EQ(Cal::MedalFor(s.solved, s.days), s.medal) << s.solved << "/" << s.days;
    }

    DailyChallengeData::MonthData month;
    for (S s : {S::Finish, S::OutOfDate, S::Finish, S::Normal, S::Finish, S::Lock})
        month.dayStateList.push_back({s, 0});
    bool all = true;
    EXPECT_EQ(Cal::FindFirstUnFinish(month, 5, all), 3);
    EXPECT_FALSE(all);
    EXPECT_EQ(Cal::FindFirstUnFinish(month, 2, all), 1);
    for (auto& d : month.dayStateList) d.stateEnum = S::Finish;
    EXPECT_EQ(Cal::FindFirstUnFinish(month, 4, all), 4);
    EXPECT_TRUE(all);
}

}  // namespace
